#include "platform/System.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/AlertWindow.h"
#include "platform/Audio.h"
#include "platform/BackgroundWrites.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Stream.h"

namespace plat {

namespace {

// By default the C library gives freed memory at the top of the heap back to the system at once and maps
// every block of 128 KB or more afresh, so work that builds and drops the same buffers over and over (each
// frame of software GL, each save of a career) page-faults its memory in every time, which costs more
// than the work. The heap keeps up to 32 MB free for reuse; only blocks of 4 MB or more are mapped apart.
const bool gHeapKeepsFreedMemory = [] {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);   // setting the above stops glibc from raising this by itself
#endif
    return true;
}();

bool IsDir(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string StripTrailingSlashes(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

std::string HomeDir() {
    const char* home = std::getenv("HOME");
    std::string h = home ? home : "";
    if (h.empty() || h[0] != '/') {
        if (const passwd* pw = ::getpwuid(::getuid())) h = pw->pw_dir ? pw->pw_dir : "";
    }
    return StripTrailingSlashes(h);
}

// One value of user-dirs.dirs: "$HOME/rest" or "/absolute", shell double-quoted. Empty when unusable.
std::string ParseUserDirValue(const std::string& raw, const std::string& home) {
    size_t a = raw.find('"');
    if (a == std::string::npos) return std::string();
    std::string value;
    bool closed = false;
    for (size_t i = a + 1; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '\\' && i + 1 < raw.size()) {
            value.push_back(raw[++i]);
            continue;
        }
        if (c == '"') {
            closed = true;
            break;
        }
        value.push_back(c);
    }
    if (!closed) return std::string();
    if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
        if (home.empty() || home == "/") return std::string();
        value = home + value.substr(5);
    } else if (value.empty() || value[0] != '/') {
        return std::string();
    }
    value = StripTrailingSlashes(value);
    return value == "/" ? std::string() : value;
}

std::string XdgDocumentsDir(const std::string& home) {
    const char* cfg = std::getenv("XDG_CONFIG_HOME");
    std::string folder = cfg && cfg[0] == '/' ? cfg : (home.empty() ? std::string() : home + "/.config");
    if (folder.empty()) return std::string();
    StreamPtr s = ReadStream(StripTrailingSlashes(folder) + "/user-dirs.dirs");
    if (!s) return std::string();
    std::string found;
    while (!s->Eof()) {
        std::string line = ReadLineUTF8(*s);
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        const std::string key = "XDG_DOCUMENTS_DIR=";
        if (line.compare(start, key.size(), key) != 0) continue;
        found = ParseUserDirValue(line.substr(start + key.size()), home);   // the last line wins
    }
    return found;
}

void MarkDescriptorsCloseOnExec() {
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) return;
    int self = ::dirfd(dir);
    while (dirent* e = ::readdir(dir)) {
        int fd = std::atoi(e->d_name);
        if (fd > 2 && fd != self) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    ::closedir(dir);
}

// Marks every descriptor above standard error close-on-exec. Runs between fork and exec, so only
// async-signal-safe calls: no directory listing.
void CloseDescriptorsOnExec() {
#if defined(CLOSE_RANGE_CLOEXEC)
    if (::close_range(3, ~0u, CLOSE_RANGE_CLOEXEC) == 0) return;
#endif
    rlimit limit {};
    int top = 4096;
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        top = static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 1 << 20));
    }
    for (int fd = 3; fd < top; ++fd) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// An address with a scheme ("https:", "mailto:") or a file path, absolute or relative. The handler takes a
// leading "-" for an option ("--version"), so such a target is refused, as are control characters.
bool IsOpenableTarget(const std::string& target) {
    if (target.empty() || target[0] == '-') return false;
    return std::none_of(target.begin(), target.end(), [](char ch) {
        const unsigned char c = static_cast<unsigned char>(ch);
        return c < 32 || c == 127;
    });
}

void ShutDownMedia() {
    CloseAudio();
    if (SDL_WasInit(0) != 0) SDL_Quit();
    std::fflush(nullptr);
}

}  // namespace

namespace {

std::atomic<int64_t> heldReading{-1};

}  // namespace

void HoldMilliSecs(int64_t reading) { heldReading.store(reading < 0 ? -1 : reading); }

int64_t MilliSecs() {
    const int64_t held = heldReading.load();
    if (held >= 0) return held;
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Delay(int milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

namespace {

bool alertsWithoutWindow = false;

bool HeadlessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// A box with no window needs a display to open on; headless drivers have no one to click it.
bool StandaloneBoxPossible() {
    if (!alertsWithoutWindow || HeadlessDriver(std::getenv("SDL_VIDEODRIVER"))) return false;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

}  // namespace

void AllowAlertsWithoutWindow(bool allow) {
    alertsWithoutWindow = allow;
}

void Notify(const std::string& text, bool serious) {
    std::fprintf(stderr, "%s%s\n", serious ? "Error: " : "", text.c_str());
    std::fflush(stderr);
    const Uint32 kind = serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GL_GetCurrentWindow() : nullptr;
    if (window) {
        // Headless drivers have no one to click the box: SDL would fall back to an X11 box that waits forever.
        if (HeadlessDriver(SDL_GetCurrentVideoDriver())) return;
        const char* title = SDL_GetWindowTitle(window);
        if (SDL_ShowSimpleMessageBox(kind, title ? title : "", text.c_str(), window) == 0) return;
    }
    // Before the first window or between two (the settings dialog and the game display). The system's box
    // needs a helper program or the X server's core fonts; where it cannot open, the program's own does.
    if (!StandaloneBoxPossible()) return;
    if (SDL_ShowSimpleMessageBox(kind, AppTitle().c_str(), text.c_str(), nullptr) == 0) return;
    std::fprintf(stderr, "The system's message box did not open (%s)\n", SDL_GetError());
    if (!ShowAlertWindow(AppTitle(), text)) std::fprintf(stderr, "No message box could open\n");
}

void NotifyFatal(const std::string& text) {
    CloseGraphics();
    Notify(text, true);
}

bool OpenURL(const std::string& target) {
    if (!IsOpenableTarget(target)) return false;
    // Everything the children need is made before fork: only async-signal-safe calls after it.
    std::string prog = "xdg-open";
    std::vector<char*> argv = {prog.data(), const_cast<char*>(target.c_str()), nullptr};
    // The grandchild reports a failed exec through this pipe; a successful exec closes it unwritten.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // The grandchild runs the handler; the child only learns whether it started, so nobody waits on
        // the viewer.
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::close(report[0]);
            CloseDescriptorsOnExec();
            ::execvp(argv[0], argv.data());
            const int err = errno;
            ssize_t ignored = ::write(report[1], &err, sizeof err);
            (void)ignored;
            ::_exit(127);
        }
        ::close(report[1]);
        if (grandchild < 0) ::_exit(1);
        int err = 0;
        ssize_t n;
        do {
            n = ::read(report[0], &err, sizeof err);
        } while (n < 0 && errno == EINTR);
        ::_exit(n == 0 ? 0 : 127);
    }
    ::close(report[0]);
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void IgnoreWriteSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void HideMouse() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_DISABLE);
}

void ShowMouse() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_ENABLE);
}

std::string DocumentsDir() {
    std::string home = HomeDir();
    std::string xdg = XdgDocumentsDir(home);
    if (!xdg.empty()) return xdg;
    if (!home.empty() && home != "/") {
        if (IsDir(home + "/Documents")) return home + "/Documents";
        return home;
    }
    // No usable home at all: never hand out the file system root.
    std::string cwd = CurrentDir();
    return !cwd.empty() && cwd != "/" ? cwd : std::string("/tmp");
}

std::string AppFile() {
    std::vector<char> buf(4096);
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return std::string();
    return std::string(buf.data(), static_cast<size_t>(n));
}

std::string AppDir() {
    std::string file = AppFile();
    size_t slash = file.find_last_of('/');
    if (slash == std::string::npos) return CurrentDir();
    if (slash == 0) return "/";
    return file.substr(0, slash);
}

void EndProgram(int status) {
    WaitForFileWrites();
    ShutDownMedia();
    ::_exit(status);
}

void RestartProgram() {
    std::string self = AppFile();
    WaitForFileWrites();
    ShutDownMedia();
    MarkDescriptorsCloseOnExec();
    std::vector<char*> argv = {self.empty() ? const_cast<char*>("corvanta-virodo") : self.data(), nullptr};
    ::execv("/proc/self/exe", argv.data());
    std::fprintf(stderr, "Error: could not restart the program\n");
    ::_exit(1);
}

}  // namespace plat
