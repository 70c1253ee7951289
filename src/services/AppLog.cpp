#include "services/AppLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "platform/System.h"

int gLogMode = 0;
std::FILE* gLogStream = nullptr;
AppLogCallback gLogCallback = nullptr;
std::string gLogFallbackRoot;

namespace {

// The log is one byte per character: each UTF-8 character becomes the low 8 bits of its code.
std::string ToLogBytes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        uint32_t code = c;
        if (c >= 0xC0 && c < 0xE0) {
            extra = 1;
            code = c & 0x1Fu;
        } else if (c >= 0xE0 && c < 0xF0) {
            extra = 2;
            code = c & 0x0Fu;
        } else if (c >= 0xF0 && c < 0xF8) {
            extra = 3;
            code = c & 0x07u;
        }
        bool valid = i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const unsigned char n = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((n & 0xC0u) != 0x80u) valid = false;
            else code = (code << 6) | (n & 0x3Fu);
        }
        if (!valid) {   // not UTF-8: the byte stands for itself
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        out += static_cast<char>(code & 0xFFu);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Only a regular file of one link is emptied and written: never through a symbolic link, never another
// name of a file that lives elsewhere (a hard link), and never a FIFO or device, whose open could wait
// for ever. The open does not block; the checks are made on what was opened.
std::FILE* OpenLogFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    struct stat st {};
    const bool plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
    if (!plain) {
        ::close(fd);
        std::fprintf(stderr, "Log file not used, it is not a plain file: %s\n", path.c_str());
        return nullptr;
    }
    if (::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) ::close(fd);
    return f;
}

}  // namespace

std::FILE* AppLogOpenFile(const std::string& logPath, const std::string& fallbackRoot) {
    if (std::FILE* f = OpenLogFile(logPath)) return f;
    if (fallbackRoot.empty()) return nullptr;
    return OpenLogFile(fallbackRoot + BaseName(logPath));
}

std::string AppLogFileName(const std::string& executablePath) {
    const size_t slash = executablePath.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = executablePath.find_last_of('.');
    std::string base = executablePath;
    if (dot != std::string::npos && dot >= nameStart) base = executablePath.substr(0, dot);
    return base + ".log";
}

void applog_Init() {}

void AppLog(const std::string& text, int flags) {
    if (gLogMode == 0) return;
    // Beside the executable; where that folder is not writable, in the user data root.
    if (!gLogStream) gLogStream = AppLogOpenFile(AppLogFileName(plat::AppFile()), gLogFallbackRoot);
    if (flags & APPLOG_ALERT) plat::Notify(text, (flags & APPLOG_ERROR) != 0);
    std::string line = (flags & APPLOG_ERROR) ? "Error: " + text : text;
    if (!(flags & APPLOG_NOLINEEND)) line += "\r\n";
    const std::string bytes = ToLogBytes(line);
    if (gLogStream) {
        std::fwrite(bytes.data(), 1, bytes.size(), gLogStream);
        std::fflush(gLogStream);
    }
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
    if (gLogCallback) gLogCallback(line);
}

namespace {
std::vector<std::string>& KeptLines() {
    static std::vector<std::string> lines;
    return lines;
}
}  // namespace

void AppLogKept(const std::string& text) {
    if (gLogMode != 0) {
        AppLog(text);
        return;
    }
    if (KeptLines().size() < 200) KeptLines().push_back(text);
}

void AppLogMode(int mode, AppLogCallback callback) {
    if (mode == 0) AppLog("Logging stopped");
    gLogMode = mode;
    gLogCallback = callback;
    if (mode != 0) {
        AppLog("Logging started");
        std::vector<std::string> kept;
        kept.swap(KeptLines());
        for (const std::string& line : kept) AppLog(line);
    }
}
