#pragma once
// The user-folder and volume driver interface, and the record of one mounted file system.
#include <cstdint>
#include <list>
#include <memory>
#include <string>

class TVolume;
using TVolumeList = std::list<std::shared_ptr<TVolume>>;

class TVolume {
public:
    virtual ~TVolume() = default;

    int available = 0;          // 1 when the sizes come from a successful statistics query
    std::string volumeName;     // mount point
    std::string volumeDevice;   // mounted source
    std::string volumeType;     // file-system type
    int64_t volumeSize = 0;     // bytes
    int64_t volumeFree = 0;     // bytes available to an unprivileged user

    virtual int Refresh() = 0;
    virtual std::unique_ptr<TVolumeList> ListVolumes() = 0;   // null when nothing is listed
    virtual int64_t GetVolumeFreeSpace(const std::string& path) = 0;
    virtual int64_t GetVolumeSize(const std::string& path) = 0;
    virtual std::shared_ptr<TVolume> GetVolumeInfo(const std::string& path) = 0;
    virtual std::string GetUserHomeDir() = 0;
    virtual std::string GetUserDesktopDir() = 0;
    virtual std::string GetUserAppDir() = 0;
    virtual std::string GetUserDocumentsDir() = 0;
    virtual std::string GetCustomDir(int kind) = 0;
};
