#pragma once
// The user's special folders and the mounted file systems, answered by the platform's driver.
// Folder paths are absolute, without a trailing "/"; the empty text when the folder cannot be found.
#include <cstdint>
#include <memory>
#include <string>

#include "services/TVolume.h"

extern std::shared_ptr<TVolume> volume_driver;

void volumes_Init();   // installs the driver once

std::string GetUserHomeDir();
std::string GetUserDesktopDir();
std::string GetUserAppDir();
std::string GetUserDocumentsDir();
std::string GetCustomDir(int kind);   // 1: the folder shared by all users; else ""
std::unique_ptr<TVolumeList> ListVolumes();   // at most 30; null when none
int64_t GetVolumeFreeSpace(const std::string& path);
int64_t GetVolumeSize(const std::string& path);
std::shared_ptr<TVolume> GetVolumeInfo(const std::string& path);   // never null
