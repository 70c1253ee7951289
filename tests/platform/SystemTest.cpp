/*
 * Tests the plat system helpers: the clock and its hold, program paths, the documents folder
 * lookup, URL opening through xdg-open, write-signal handling, program exit and restart, and
 * notifications without a window. Environment variables are changed through ScopedEnv so each case
 * puts back what it found. The URL tests put a fake xdg-open script first on PATH and read back
 * the file it writes. Tests that end the process run inside EXPECT_EXIT, and RestartProbe acts
 * only when the restarted binary finds CV_RESTART_PROBE set.
 */
#include <dirent.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Stream.h"
#include "platform/System.h"
#include "support/TestSupport.h"

namespace {

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied into old_ before anything changes, since setenv may invalidate the
    // pointer getenv returned; an empty optional stands for unset, both when given and when
    // restored.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    // Copying is deleted so exactly one destructor restores a given variable.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the caller's pointer is kept, so the name must outlive the object; the string literals
    // used here do.
    const char* name_;
    std::optional<std::string> old_;
};

// ASSERT_TRUE in a void helper returns from the helper only, so the calling test goes on after a
// failed open; the stream closes when s leaves scope.
void WriteText(const std::string& path, const std::string& text) {
    plat::StreamPtr s = plat::WriteStream(path);
    ASSERT_TRUE(s) << path;
    s->Write(text.data(), text.size());
}

// A 20 ms delay must show as at least 20 ms and well under two seconds.
TEST(PlatformSystem, MilliSecsIsMonotonicAndWide) {
    int64_t a = plat::MilliSecs();
    plat::Delay(20);
    int64_t b = plat::MilliSecs();
    EXPECT_GE(b - a, 20);
    EXPECT_LT(b - a, 2000);
}

// A held clock answers the held reading, however long passes; released, it runs on from the real time.
TEST(PlatformSystem, HeldMilliSecsAnswersTheReadingUntilReleased) {
    const int64_t before = plat::MilliSecs();
    // Zero, one and a value beyond 32 bits are each held exactly, also across a delay.
    for (int64_t reading : {int64_t{0}, int64_t{1}, int64_t{123456789012}}) {
        plat::HoldMilliSecs(reading);
        EXPECT_EQ(plat::MilliSecs(), reading);
        plat::Delay(5);
        EXPECT_EQ(plat::MilliSecs(), reading);
    }
    // A negative reading releases the hold.
    plat::HoldMilliSecs(-1);
    const int64_t after = plat::MilliSecs();
    EXPECT_GE(after, before);
    // After release the clock is back on real time, at or after the reading taken before the
    // holds.
    EXPECT_LT(after - before, 60000);
}

// AppFile is the absolute path of this test binary, and AppDir is its folder without a trailing
// slash.
TEST(PlatformSystem, AppFileAndAppDir) {
    std::string file = plat::AppFile();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.front(), '/');
    EXPECT_NE(file.find("test_platform"), std::string::npos);
    EXPECT_EQ(plat::AppDir() + "/" + file.substr(file.find_last_of('/') + 1), file);
    EXPECT_EQ(plat::FileType(plat::AppDir()), plat::FILETYPE_DIR);
}

// Each case rebuilds the fake home and config folders, sets HOME and XDG_CONFIG_HOME, and compares
// DocumentsDir with the expected path after the leading $HOME is replaced.
TEST(PlatformSystem, DocumentsDirRules) {
    std::string root = cvtest::MakeTempDir("docs");
    std::string home = root + "/home";
    std::string cfg = root + "/cfg";
    ASSERT_TRUE(plat::CreateDir(home + "/.config", true));
    ASSERT_TRUE(plat::CreateDir(cfg, true));

    struct Case {
        const char* what;
        std::optional<std::string> xdgConfig;
        std::string dirsFile;          // written into the config folder in use; empty: none
        bool homeDocuments;            // $HOME/Documents exists
        std::string expected;          // "$HOME" stands for the fake home
    };
    // From these cases: the last quoted XDG_DOCUMENTS_DIR line wins, $HOME expands, a trailing
    // slash goes, escaped quotes are unescaped; a root, relative, unquoted, commented or missing
    // entry falls back to $HOME/Documents if it exists, else to $HOME.
    const Case cases[] = {
        {"home-relative entry", cfg, "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", true, "$HOME/Dokumente"},
        {"absolute entry, trailing slash", cfg, "# c\nXDG_DOCUMENTS_DIR=\"/srv/docs/\"\n", false, "/srv/docs"},
        {"~/.config when XDG_CONFIG_HOME is unset", std::nullopt, "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", false,
         "$HOME/Docs"},
        {"last entry wins", cfg, "XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_DOCUMENTS_DIR=\"$HOME/B\"\n", false, "$HOME/B"},
        {"escaped quote", cfg, "XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", false, "$HOME/My \"Docs\""},
        {"no entry, Documents exists", cfg, "XDG_MUSIC_DIR=\"$HOME/Music\"\n", true, "$HOME/Documents"},
        {"no file, no Documents", cfg, "", false, "$HOME"},
        {"root is refused", cfg, "XDG_DOCUMENTS_DIR=\"/\"\n", true, "$HOME/Documents"},
        {"relative value is refused", cfg, "XDG_DOCUMENTS_DIR=\"Docs\"\n", false, "$HOME"},
        {"unquoted value is refused", cfg, "XDG_DOCUMENTS_DIR=$HOME/X\n", false, "$HOME"},
        {"commented out", cfg, "#XDG_DOCUMENTS_DIR=\"$HOME/X\"\n", false, "$HOME"},
    };
    for (const Case& c : cases) {
        // Both possible files and the Documents folder are removed first so one case's setup
        // cannot leak into the next.
        plat::DeleteFile(cfg + "/user-dirs.dirs");
        plat::DeleteFile(home + "/.config/user-dirs.dirs");
        rmdir((home + "/Documents").c_str());
        if (!c.dirsFile.empty()) {
            WriteText((c.xdgConfig ? *c.xdgConfig : home + "/.config") + "/user-dirs.dirs", c.dirsFile);
        }
        if (c.homeDocuments) {
            ASSERT_TRUE(plat::CreateDir(home + "/Documents"));
        }
        // Declared inside the loop, the two ScopedEnv objects restore HOME and XDG_CONFIG_HOME at
        // the end of each case.
        ScopedEnv h("HOME", home);
        ScopedEnv x("XDG_CONFIG_HOME", c.xdgConfig);
        std::string expected = c.expected;
        // rfind from 0 tests for a prefix; 5 is the length of $HOME.
        if (expected.rfind("$HOME", 0) == 0) expected = home + expected.substr(5);
        EXPECT_EQ(plat::DocumentsDir(), expected) << c.what;
    }
}

// With HOME at the root, no config file and the current folder also the root, DocumentsDir must
// still give a non-empty path other than the root.
TEST(PlatformSystem, DocumentsDirIsNeverTheRoot) {
    ScopedEnv h("HOME", std::string("/"));
    ScopedEnv x("XDG_CONFIG_HOME", std::string("/nonexistent-config"));
    std::string before = plat::CurrentDir();
    ASSERT_TRUE(plat::ChangeDir("/"));
    std::string docs = plat::DocumentsDir();
    // The old current folder is put back before the checks, so a failed expectation cannot leave
    // the process in the root.
    ASSERT_TRUE(plat::ChangeDir(before));
    EXPECT_NE(docs, "/");
    EXPECT_FALSE(docs.empty());
}

TEST(PlatformSystem, OpenURLPassesTheTargetAsOneArgumentWithoutAShell) {
    std::string bin = cvtest::MakeTempDir("xdg");
    std::string record = bin + "/args.txt";
    std::string marker = bin + "/injected";
    // The fake xdg-open writes its argument count and first argument to a .part file and renames
    // it, so the poll below never sees a half-written record.
    WriteText(bin + "/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + record + ".part\"\nmv \"" + record +
                                     ".part\" \"" + record + "\"\n");
    ASSERT_EQ(chmod((bin + "/xdg-open").c_str(), 0755), 0);
    const char* oldPath = std::getenv("PATH");
    // The fake folder comes first on PATH, so it is found before any real xdg-open.
    ScopedEnv p("PATH", bin + ":" + (oldPath ? oldPath : "/usr/bin:/bin"));

    // The target holds a space, & and ;, and a command substitution; the marker file would exist
    // only if a shell ran them.
    std::string target = "https://example.invalid/a b?x=1&y=2; touch " + marker + " $(touch " + marker + ")";
    ASSERT_TRUE(plat::OpenURL(target));
    // OpenURL returns before the handler finishes, so the test polls for up to five seconds.
    int64_t deadline = plat::MilliSecs() + 5000;
    while (plat::FileType(record) != plat::FILETYPE_FILE && plat::MilliSecs() < deadline) plat::Delay(5);
    plat::StreamPtr s = plat::ReadStream(record);
    ASSERT_TRUE(s);
    // Exactly one argument arrived, equal to the target byte for byte, and no marker was made.
    EXPECT_EQ(plat::ReadLineUTF8(*s), "1");
    EXPECT_EQ(plat::ReadLineUTF8(*s), target);
    EXPECT_EQ(plat::FileType(marker), plat::FILETYPE_NONE);
    EXPECT_FALSE(plat::OpenURL(""));
}

// Waits up to five seconds for a file the handler writes after OpenURL returned.
bool WaitForFile(const std::string& path) {
    int64_t deadline = plat::MilliSecs() + 5000;
    while (plat::FileType(path) != plat::FILETYPE_FILE && plat::MilliSecs() < deadline) plat::Delay(5);
    // Checked once more after the loop so a file that appears right at the deadline still counts.
    return plat::FileType(path) == plat::FILETYPE_FILE;
}

// A missing handler is a failure; a target that reads as an option never reaches the handler; the handler
// gets none of the game's open files.
TEST(PlatformSystem, OpenURLReportsTheHandlerAndRefusesOptions) {
    std::string bin = cvtest::MakeTempDir("xdg_report");
    std::string empty = cvtest::MakeTempDir("xdg_none");
    std::string record = bin + "/args.txt";
    int fd = ::open((bin + "/secret.txt").c_str(), O_WRONLY | O_CREAT, 0600);   // no close-on-exec
    ASSERT_GE(fd, 0);
    int high = ::fcntl(fd, F_DUPFD, 40);   // below bash's own saved descriptors
    ASSERT_GE(high, 40);
    // The script checks whether the duplicated descriptor number is open in its own process and
    // records leaked or closed, then every argument it got.
    WriteText(bin + "/xdg-open", "#!/bin/sh\nif [ -e /proc/$$/fd/" + std::to_string(high) +
                                     " ]; then r=leaked; else r=closed; fi\nprintf '%s\\n' \"$r\" \"$@\" > \"" +
                                     record + ".part\"\nmv \"" + record + ".part\" \"" + record + "\"\n");
    ASSERT_EQ(chmod((bin + "/xdg-open").c_str(), 0755), 0);
    {
        // With PATH on an empty folder no handler exists, and OpenURL returns false.
        ScopedEnv p("PATH", empty);
        EXPECT_FALSE(plat::OpenURL("https://example.invalid/"));
    }
    ScopedEnv p("PATH", bin + ":/usr/bin:/bin");
    // Targets starting with '-' and one holding a newline are refused before any handler starts.
    for (const char* option : {"--version", "-h", "--manual", "https://a.invalid/\nx"}) {
        EXPECT_FALSE(plat::OpenURL(option)) << option;
    }
    EXPECT_FALSE(plat::OpenURL("https://a.invalid/\x01"));
    // The short wait gives any started handler time to write; the missing record shows none ran.
    plat::Delay(50);
    EXPECT_EQ(plat::FileType(record), plat::FILETYPE_NONE);
    // A mailto address, an absolute path and a relative path each reach the handler unchanged as
    // its only argument, with the descriptor closed.
    for (const std::string target : {"mailto:player@example.invalid", "/tmp/Help/index.html", "Help/en/page.html"}) {
        plat::DeleteFile(record);
        ASSERT_TRUE(plat::OpenURL(target)) << target;
        ASSERT_TRUE(WaitForFile(record)) << target;
        std::string bytes;
        ASSERT_TRUE(plat::LoadBytes(record, bytes));
        EXPECT_EQ(bytes, "closed\n" + target + "\n");
    }
    ::close(high);
    ::close(fd);
}

// Both soft and hard limits are lowered, so the process cannot raise them again; it is called only
// inside an EXPECT_EXIT child, which ends afterwards.
void LimitFileSize(rlim_t bytes) {
    rlimit limit{};
    limit.rlim_cur = bytes;
    limit.rlim_max = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// Over the file-size limit the write fails and the old file stays; the signal does not end the program.
TEST(PlatformSystem, FileSizeLimitFailsTheWriteInsteadOfKillingTheProgram) {
    const std::string path = cvtest::MakeTempDir("fsize") + "/career.sav";
    WriteText(path, "old career");
    // In the child, write signals are ignored before the limit is set, so a 64 KiB write over the
    // 4096-byte limit fails instead of ending the process; exit code 0 means WriteFileAtomic
    // reported failure.
    EXPECT_EXIT(
        {
            plat::IgnoreWriteSignals();
            LimitFileSize(4096);
            const bool written = plat::WriteFileAtomic(path, std::string(64 * 1024, 'x'));
            std::_Exit(written ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    // The old content is intact: the failed write did not replace the file.
    std::string bytes;
    ASSERT_TRUE(plat::LoadBytes(path, bytes));
    EXPECT_EQ(bytes, "old career");
}

// The child writes into a stdio buffer and never flushes or closes it, so the text in the file
// shows EndProgram flushed before exiting with status 3.
TEST(PlatformSystem, EndProgramFlushesAndExitsWithTheStatus) {
    std::string path = cvtest::MakeTempDir("end") + "/out.txt";
    EXPECT_EXIT(
        {
            FILE* f = std::fopen(path.c_str(), "w");
            std::fputs("buffered", f);
            plat::EndProgram(3);
        },
        ::testing::ExitedWithCode(3), "");
    std::string bytes;
    ASSERT_TRUE(plat::LoadBytes(path, bytes));
    EXPECT_EQ(bytes, "buffered");
    EXPECT_EXIT(plat::EndProgram(0), ::testing::ExitedWithCode(0), "");
}

// Runs inside the restarted binary only: records its arguments and open descriptors, then exits with 7.
TEST(PlatformSystem, RestartProbe) {
    // Without CV_RESTART_PROBE the test is skipped, so an ordinary run does nothing here.
    const char* out = std::getenv("CV_RESTART_PROBE");
    if (!out) GTEST_SKIP() << "only meaningful after RestartProgram";
    std::string args;
    // /proc/self/cmdline ends each argument with a NUL byte, so counting NULs counts arguments.
    plat::LoadBytes("/proc/self/cmdline", args);
    int fds = 0;
    // Every entry but . and .. is an open descriptor; the directory stream doing the listing adds
    // one of its own.
    if (DIR* d = opendir("/proc/self/fd")) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') ++fds;
        closedir(d);
    }
    FILE* f = std::fopen(out, "w");
    std::fprintf(f, "%zu %d", static_cast<size_t>(std::count(args.begin(), args.end(), '\0')), fds);
    std::fclose(f);
    // _Exit skips atexit handlers and the test framework's own ending, so status 7 reaches the
    // parent unchanged.
    std::_Exit(7);
}

// The child sets the probe variable and a filter that runs only RestartProbe, keeps a file open
// and restarts; status 7 shows the probe ran in the new program.
TEST(PlatformSystem, RestartProgramRunsTheSameBinaryWithFixedArguments) {
    std::string out = cvtest::MakeTempDir("restart") + "/probe.txt";
    EXPECT_EXIT(
        {
            setenv("CV_RESTART_PROBE", out.c_str(), 1);
            setenv("GTEST_FILTER", "PlatformSystem.RestartProbe", 1);
            FILE* keep = std::fopen(out.c_str(), "a");   // an open file must not leak into the new program
            (void)keep;
            plat::RestartProgram();
        },
        ::testing::ExitedWithCode(7), "");
    std::string bytes;
    ASSERT_TRUE(plat::LoadBytes(out, bytes));
    // One argument (the program itself); descriptors 0-2 plus the one listing them.
    EXPECT_EQ(bytes, "1 4");
}

// CaptureStderr redirects standard error until GetCapturedStderr returns what Notify wrote there.
TEST(PlatformSystem, NotifyWithoutADisplayWritesToStandardError) {
    testing::internal::CaptureStderr();
    plat::Notify("Could not load file: x.sav", true);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Could not load file: x.sav"), std::string::npos);
}

// Allowed to open a box of its own, Notify still never waits where no one could click: without a display
// the box fails quietly, and under a headless video driver none is tried. The text reaches standard error.
TEST(PlatformSystem, AlertsWithoutAWindowNeverWaitHeadless) {
    // Each variable is saved with whether it was set, so the end of the test restores an unset
    // variable as unset rather than empty.
    struct Env {
        const char* name;
        std::string value;
        bool set;
    };
    std::vector<Env> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = std::getenv(name);
        saved.push_back({name, v ? v : "", v != nullptr});
    }
    struct Case {
        const char* display;   // null: unset
        const char* driver;
    };
    // One case has no display at all; the other two have a display but a headless video driver.
    const Case cases[] = {{nullptr, nullptr}, {":0", "offscreen"}, {":0", "dummy"}};
    // Alerts without a window are allowed only within this test and switched off before the
    // environment is restored.
    plat::AllowAlertsWithoutWindow(true);
    for (const Case& c : cases) {
        ::unsetenv("WAYLAND_DISPLAY");
        if (c.display) ::setenv("DISPLAY", c.display, 1);
        else ::unsetenv("DISPLAY");
        if (c.driver) ::setenv("SDL_VIDEODRIVER", c.driver, 1);
        else ::unsetenv("SDL_VIDEODRIVER");
        testing::internal::CaptureStderr();
        plat::Notify("Error SETTINGS1: test", true);
        // In every case the text reaches standard error, and the test finishes without waiting on
        // a box.
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Error SETTINGS1: test"), std::string::npos);
    }
    plat::AllowAlertsWithoutWindow(false);
    for (const Env& e : saved) {
        if (e.set) ::setenv(e.name, e.value.c_str(), 1);
        else ::unsetenv(e.name);
    }
}

}  // namespace
