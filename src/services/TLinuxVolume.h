#pragma once
// The Linux driver of the user-folder and volume services, and the record type of the volumes it lists.
#include <memory>

#include "services/TVolSpace.h"
#include "services/TVolume.h"

class TLinuxVolume : public TVolume {
public:
    std::shared_ptr<TVolSpace> vs;   // statistics source; only records from ListVolumes have one

    int Refresh() override;
    std::unique_ptr<TVolumeList> ListVolumes() override;
    int64_t GetVolumeFreeSpace(const std::string& path) override;
    int64_t GetVolumeSize(const std::string& path) override;
    std::shared_ptr<TVolume> GetVolumeInfo(const std::string& path) override;
    std::string GetUserHomeDir() override;
    std::string GetUserDesktopDir() override;
    std::string GetUserAppDir() override;
    std::string GetUserDocumentsDir() override;
    std::string GetCustomDir(int kind) override;

    static std::shared_ptr<TLinuxVolume> Create();
};
