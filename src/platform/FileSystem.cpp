/*
 * Path helpers over POSIX calls. A name containing "::" is handed to ReadStream by FileType and
 * FileSize, and the calls that list or change the disk refuse it; other paths have backslashes
 * turned into slashes by FixPath first. WriteFileAtomic writes the bytes into a hidden temporary
 * file beside the target, syncs it and renames it over the target, so the target holds either the
 * old or the new content. RemoveStaleTempFiles deletes leftovers matching that same temporary name
 * pattern.
 */
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <random>
#include <vector>

#include "platform/Stream.h"

namespace plat {

namespace {

bool IsProtocolName(const std::string& path) {
    return path.find("::") != std::string::npos;
}

// For example, "a/b" gives "a", "/a" gives "/" and "a" gives "."; callers strip trailing slashes
// first, since "a/" would give "a".
std::string ParentOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A write may take fewer bytes than asked, so it loops until all are written; EINTR is retried,
// and any other error returns false with errno left set.
bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Creates "<prefix>XXXXXX" (six random letters and digits) for writing, with the mode a new file gets
// (0666 less the umask, applied by the kernel: the process-wide umask is never changed, which another
// thread creating a file at that moment would see).
int CreateTempFile(const std::string& prefix, std::string& name) {
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 rng{std::random_device{}()};
    // sizeof kChars counts the terminating NUL, so the top index 61 keeps the pick to the 62
    // letters and digits.
    std::uniform_int_distribution<size_t> pick(0, sizeof kChars - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix;
        for (int i = 0; i < 6; ++i) name += kChars[pick(rng)];
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name clash (EEXIST) tries another name; any other failure returns -1 with open's
        // errno.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

std::string FixPath(const std::string& path) {
    std::string out = path;
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

int FileType(const std::string& path) {
    if (IsProtocolName(path)) return ReadStream(path) ? FILETYPE_FILE : FILETYPE_NONE;
    std::string p = FixPath(path);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    struct stat st {};
    // Trailing slashes are stripped so "dir/" is found, while "/" keeps its one slash; stat
    // follows links, and anything neither a folder nor a regular file counts as none.
    if (p.empty() || ::stat(p.c_str(), &st) != 0) return FILETYPE_NONE;
    if (S_ISDIR(st.st_mode)) return FILETYPE_DIR;
    if (S_ISREG(st.st_mode)) return FILETYPE_FILE;
    return FILETYPE_NONE;
}

long long FileSize(const std::string& path) {
    if (IsProtocolName(path)) {
        StreamPtr s = ReadStream(path);
        return s ? static_cast<long long>(s->Size()) : -1;
    }
    struct stat st {};
    // -1 covers both a missing path and one that is not a regular file.
    if (::stat(FixPath(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

bool CreateDir(const std::string& path, bool recurse) {
    if (IsProtocolName(path)) return false;
    std::string p = FixPath(path);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    if (p.empty()) return false;
    if (FileType(p) == FILETYPE_DIR) return true;
    if (recurse) {
        std::string parent = ParentOf(p);
        // The parent != p test stops the recursion at "/", whose parent is itself.
        if (parent != p && FileType(parent) != FILETYPE_DIR && !CreateDir(parent, true)) return false;
    }
    if (::mkdir(p.c_str(), 0777) == 0) return true;
    // Another process may create the folder between the check and mkdir; that counts as success
    // only if a folder is what now exists.
    return errno == EEXIST && FileType(p) == FILETYPE_DIR;
}

std::vector<std::string> ReadDir(const std::string& path) {
    std::vector<std::string> names;
    if (IsProtocolName(path)) return names;
    DIR* dir = ::opendir(FixPath(path).c_str());
    // A folder that cannot be opened gives the same empty list as an empty one.
    if (!dir) return names;
    while (dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        names.push_back(std::move(name));
    }
    ::closedir(dir);
    // The system's listing order is arbitrary: sort so every run sees the same order.
    std::sort(names.begin(), names.end());
    return names;
}

bool DeleteFile(const std::string& path) {
    if (IsProtocolName(path)) return false;
    std::string p = FixPath(path);
    // FileType follows links, so a link to a regular file passes and unlink removes the link
    // itself.
    if (FileType(p) != FILETYPE_FILE) return false;
    return ::unlink(p.c_str()) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
    if (IsProtocolName(from) || IsProtocolName(to)) return false;
    return std::rename(FixPath(from).c_str(), FixPath(to).c_str()) == 0;
}

std::string CurrentDir() {
    std::vector<char> buf(4096);
    while (::getcwd(buf.data(), buf.size()) == nullptr) {
        if (errno != ERANGE) return std::string();
        // getcwd fails with ERANGE while the buffer is too small; the size doubles until it fits.
        buf.resize(buf.size() * 2);
    }
    return std::string(buf.data());
}

bool ChangeDir(const std::string& path) {
    if (IsProtocolName(path)) return false;
    return ::chdir(FixPath(path).c_str()) == 0;
}

namespace {

// ".<base>.tmp-" and the six characters mkstemp fills in.
bool IsOurTempName(const std::string& name) {
    const std::string mark = ".tmp-";
    // The minimum of 13 is the leading dot, at least one base character, ".tmp-" and six
    // characters, as in ".save.dat.tmp-Ab3x9Z".
    if (name.size() < 1 + 1 + mark.size() + 6 || name[0] != '.') return false;
    const size_t at = name.size() - 6 - mark.size();
    if (name.compare(at, mark.size(), mark) != 0) return false;
    for (size_t i = name.size() - 6; i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

}  // namespace

int RemoveStaleTempFiles(const std::string& folder) {
    if (IsProtocolName(folder)) return 0;
    std::string dir = FixPath(folder);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    int removed = 0;
    for (const std::string& name : ReadDir(dir)) {
        if (!IsOurTempName(name)) continue;
        const std::string path = dir + "/" + name;
        struct stat st {};
        // Only plain files: a link or folder of that name is not ours.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    return removed;
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes) {
    if (IsProtocolName(path) || path.empty()) {
        errno = EINVAL;
        return false;
    }
    std::string p = FixPath(path);
    if (FileType(p) == FILETYPE_DIR) {
        errno = EISDIR;
        return false;
    }
    std::string folder = ParentOf(p);
    size_t slash = p.find_last_of('/');
    std::string base = slash == std::string::npos ? p : p.substr(slash + 1);
    std::string tmp;
    // The temporary file sits in the target's own folder so the rename stays within one
    // filesystem; its name is the pattern IsOurTempName recognises.
    int fd = CreateTempFile(folder + "/." + base + ".tmp-", tmp);
    if (fd < 0) return false;

    bool ok = WriteAll(fd, bytes);
    ok = ok && ::fsync(fd) == 0;
    // errno is captured before close so that a later call cannot overwrite the reason for the
    // first failure.
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // rename replaces an existing target in one step: readers see either the old file or the
    // complete new one.
    if (ok && ::rename(tmp.c_str(), p.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        errno = error;   // the caller reports why the write failed, not the clean-up's result
        return false;
    }
    // Make the rename itself durable.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure to open or sync the folder is ignored, and the write still counts as done.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace plat
