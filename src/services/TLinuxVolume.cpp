/*
 * Answers volume and user-folder queries on Linux. Mount lists come from /proc/self/mounts, space
 * figures from TVolSpace statvfs queries, and folders from the environment, the passwd entry and
 * the XDG user-dirs file. Each listed record keeps its TVolSpace in vs so Refresh can query again;
 * records from GetVolumeInfo have none. Folder getters return only an existing absolute folder,
 * else empty text.
 */
#include "services/TLinuxVolume.h"

#include <mntent.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/FileSystem.h"
#include "platform/Stream.h"
#include "platform/System.h"

namespace {

// The highest number of records ListVolumes returns.
constexpr int kMaxVolumes = 30;

std::string StripTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// An existing folder's path without a trailing "/"; the empty text otherwise.
std::string ExistingDir(const std::string& path) {
    if (path.empty() || path[0] != '/') return std::string();
    if (plat::FileType(path) != plat::FILETYPE_DIR) return std::string();
    return StripTrailingSlash(path);
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string HomeDir() {
    std::string home = Env("HOME");
    if (home.empty()) {
        // When HOME is unset or empty, the passwd entry of the real user supplies the home folder.
        if (const passwd* pw = getpwuid(getuid())) {
            if (pw->pw_dir) home = pw->pw_dir;
        }
    }
    return home;
}

// One entry of the user's folder table ($XDG_CONFIG_HOME/user-dirs.dirs), e.g. XDG_DESKTOP_DIR="$HOME/Desktop".
std::string UserDirEntry(const std::string& key) {
    const std::string home = HomeDir();
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty()) config = home + "/.config";
    // Through the platform's reader: a FIFO or device at that name is not waited on.
    const plat::StreamPtr f = plat::ReadStream(config + "/user-dirs.dirs");
    if (!f) return std::string();
    std::string found;
    while (!f->Eof()) {
        const std::string text = plat::ReadLineUTF8(*f);
        // Only lines that begin exactly with key= count; a later match overwrites an earlier one.
        if (text.rfind(key + "=", 0) != 0) continue;
        std::string value = text.substr(key.size() + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // "$HOME/Desktop" becomes home + "/Desktop". Other variables stay as literal text.
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        found = value;
    }
    return found;
}

void FillFrom(TVolume& record, const TVolSpace& space) {
    record.volumeSize = space.size();
    record.volumeFree = space.free();
    record.available = 1;
}

}  // namespace

std::shared_ptr<TLinuxVolume> TLinuxVolume::Create() {
    return std::make_shared<TLinuxVolume>();
}

int TLinuxVolume::Refresh() {
    // A record without vs keeps its figures, and the call still returns 0.
    if (!vs) return 0;
    vs->refresh();   // a failed query keeps the figures taken before
    FillFrom(*this, *vs);
    return 0;
}

std::unique_ptr<TVolumeList> TLinuxVolume::ListVolumes() {
    std::FILE* mounts = setmntent("/proc/self/mounts", "r");
    if (!mounts) return nullptr;
    auto list = std::make_unique<TVolumeList>();
    mntent entry{};
    char buffer[4096];
    // getmntent_r fills the caller's entry and buffer. The loop stops once kMaxVolumes records are
    // listed.
    while (static_cast<int>(list->size()) < kMaxVolumes && getmntent_r(mounts, &entry, buffer, sizeof buffer)) {
        auto space = TVolSpace::GetDiskSpace(entry.mnt_dir);
        if (!space) continue;   // a file system that cannot be queried has no figures to list
        auto record = Create();
        record->vs = space;
        record->volumeName = entry.mnt_dir;
        record->volumeDevice = entry.mnt_fsname;
        record->volumeType = entry.mnt_type;
        FillFrom(*record, *space);
        list->push_back(record);
    }
    endmntent(mounts);
    // Callers get null rather than an empty list.
    if (list->empty()) return nullptr;
    return list;
}

int64_t TLinuxVolume::GetVolumeFreeSpace(const std::string& path) {
    const auto space = TVolSpace::GetDiskSpace(path);
    return space ? space->free() : 0;
}

int64_t TLinuxVolume::GetVolumeSize(const std::string& path) {
    const auto space = TVolSpace::GetDiskSpace(path);
    return space ? space->size() : 0;
}

std::shared_ptr<TVolume> TLinuxVolume::GetVolumeInfo(const std::string& path) {
    auto record = Create();
    const auto space = TVolSpace::GetDiskSpace(path);
    // An unqueryable path yields a record with available 0 and empty names.
    if (!space) return record;
    FillFrom(*record, *space);
    // The mount holding the path: the longest mount point that is a prefix of its real path.
    char* real = realpath(path.c_str(), nullptr);
    // When realpath fails, the path as given is matched.
    const std::string resolved = real ? real : path;
    std::free(real);
    if (std::FILE* mounts = setmntent("/proc/self/mounts", "r")) {
        mntent entry{};
        char buffer[4096];
        size_t best = 0;
        while (getmntent_r(mounts, &entry, buffer, sizeof buffer)) {
            const std::string dir = entry.mnt_dir;
            // Checking dir + "/" keeps "/home" from matching "/homework". "/" holds every path.
            const bool holds = dir == "/" || resolved == dir || resolved.rfind(dir + "/", 0) == 0;
            if (holds && dir.size() >= best) {   // later mounts over the same point win
                best = dir.size();
                record->volumeName = dir;
                record->volumeDevice = entry.mnt_fsname;
                record->volumeType = entry.mnt_type;
            }
        }
        endmntent(mounts);
    }
    return record;
}

std::string TLinuxVolume::GetUserHomeDir() {
    return ExistingDir(HomeDir());
}

std::string TLinuxVolume::GetUserDesktopDir() {
    std::string desktop = UserDirEntry("XDG_DESKTOP_DIR");
    // A missing entry falls back to ~/Desktop, which ExistingDir still checks.
    if (desktop.empty()) desktop = HomeDir() + "/Desktop";
    return ExistingDir(desktop);
}

std::string TLinuxVolume::GetUserAppDir() {
    std::string data = Env("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored like an unset one.
    if (data.empty() || data[0] != '/') data = HomeDir() + "/.local/share";
    return ExistingDir(data);
}

std::string TLinuxVolume::GetUserDocumentsDir() {
    return ExistingDir(plat::DocumentsDir());
}

std::string TLinuxVolume::GetCustomDir(int kind) {
    // Only kind 1 gets an answer.
    if (kind != 1) return std::string();
    // The first folder of the shared data search path.
    std::string dirs = Env("XDG_DATA_DIRS");
    // An unset variable gives an empty first entry, which leads to the /usr/local/share fallback.
    const std::string first = dirs.substr(0, dirs.find(':'));
    const std::string shared = ExistingDir(first);
    return shared.empty() ? ExistingDir("/usr/local/share") : shared;
}
