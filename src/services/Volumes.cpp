/*
 * Forwards each folder and volume query to one shared platform driver, which is created on first
 * use. Every wrapper goes through Driver(), so callers need not call volumes_Init first, and a
 * driver that is already installed is kept.
 */
#include "services/Volumes.h"

#include "services/TLinuxVolume.h"

std::shared_ptr<TVolume> volume_driver;

void volumes_Init() {
    if (volume_driver) return;
    volume_driver = TLinuxVolume::Create();
}

namespace {

// Calls volumes_Init on every use; that call returns at once when the driver already exists.
TVolume& Driver() {
    volumes_Init();
    return *volume_driver;
}

}  // namespace

std::string GetUserHomeDir() {
    return Driver().GetUserHomeDir();
}

std::string GetUserDesktopDir() {
    return Driver().GetUserDesktopDir();
}

std::string GetUserAppDir() {
    return Driver().GetUserAppDir();
}

std::string GetUserDocumentsDir() {
    return Driver().GetUserDocumentsDir();
}

std::string GetCustomDir(int kind) {
    return Driver().GetCustomDir(kind);
}

std::unique_ptr<TVolumeList> ListVolumes() {
    return Driver().ListVolumes();
}

int64_t GetVolumeFreeSpace(const std::string& path) {
    return Driver().GetVolumeFreeSpace(path);
}

int64_t GetVolumeSize(const std::string& path) {
    return Driver().GetVolumeSize(path);
}

std::shared_ptr<TVolume> GetVolumeInfo(const std::string& path) {
    return Driver().GetVolumeInfo(path);
}
