#include "services/AppLog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include <fstream>
#include <sstream>

#include "platform/FileSystem.h"
#include "platform/System.h"
#include "support/TestSupport.h"

namespace {

std::vector<std::string> gCallbackLines;

void Collect(const std::string& line) {
    gCallbackLines.push_back(line);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class AppLogTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        gLogMode = 0;
        gLogCallback = nullptr;
        if (gLogStream) std::fclose(gLogStream);
        gLogStream = nullptr;
        gCallbackLines.clear();
    }

    static std::string LogPath() { return AppLogFileName(plat::AppFile()); }
};

}  // namespace

TEST_F(AppLogTest, FileNameFollowsTheExecutable) {
    struct Case {
        const char* exe;
        const char* log;
    };
    const Case cases[] = {
        {"/opt/game/corvanta-virodo", "/opt/game/corvanta-virodo.log"},
        {"/opt/game/run.bin", "/opt/game/run.log"},
        {"/opt/game.d/run", "/opt/game.d/run.log"},
        {"/opt/game/a.b.c", "/opt/game/a.b.log"},
    };
    for (const Case& c : cases) EXPECT_EQ(AppLogFileName(c.exe), c.log);
}

TEST_F(AppLogTest, OffWritesNothingAnywhere) {
    plat::DeleteFile(LogPath());
    gLogCallback = Collect;
    testing::internal::CaptureStdout();
    AppLog("hidden");
    AppLogMode(0, Collect);   // switching off while off writes nothing
    AppLog("still hidden", APPLOG_ERROR);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(gCallbackLines.empty());
    EXPECT_EQ(plat::FileType(LogPath()), plat::FILETYPE_NONE);
    EXPECT_EQ(gLogStream, nullptr);
}

TEST_F(AppLogTest, LinesGoToFileStdoutAndCallback) {
    {
        std::ofstream old(LogPath(), std::ios::binary);
        old << "from an earlier run\r\n";
    }
    testing::internal::CaptureStdout();
    AppLogMode(1, Collect);
    AppLog("AddDay");
    AppLog("bad thing", APPLOG_ERROR);
    AppLog("no end ", APPLOG_NOLINEEND);
    AppLog("joined");
    AppLog("Caf\xC3\xA9 \xC5\x81");   // U+00E9 stays one byte; U+0141 keeps its low 8 bits (0x41)
    AppLogMode(1, nullptr);
    AppLogMode(0);
    AppLog("after stop");
    const std::string out = testing::internal::GetCapturedStdout();

    const std::string expected =
        "Logging started\r\nAddDay\r\nError: bad thing\r\nno end joined\r\nCaf\xE9 A\r\n"
        "Logging started\r\nLogging stopped\r\n";
    EXPECT_EQ(ReadAll(LogPath()), expected);   // flushed per line, the old content gone
    EXPECT_EQ(out, expected);
    ASSERT_EQ(gCallbackLines.size(), 6u);       // the callback was replaced by the second switch
    EXPECT_EQ(gCallbackLines[0], "Logging started\r\n");
    EXPECT_EQ(gCallbackLines[2], "Error: bad thing\r\n");
    EXPECT_EQ(gCallbackLines[3], "no end ");
    EXPECT_EQ(gCallbackLines[5], "Caf\xC3\xA9 \xC5\x81\r\n");
}

TEST_F(AppLogTest, UnwritableFolderFallsBackToTheUserRoot) {
    const std::string root = cvtest::MakeTempDir("applog") + "/";
    std::FILE* f = AppLogOpenFile("/no-such-folder-for-the-log/game.log", root);
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(plat::FileType(root + "game.log"), plat::FILETYPE_FILE);
    EXPECT_EQ(AppLogOpenFile("/no-such-folder-for-the-log/game.log", ""), nullptr);
}

// A link planted at the log's name is never followed: its target keeps its bytes, the log goes to the
// user root instead, and a link there too leaves no log at all.
TEST_F(AppLogTest, LinksAtTheLogNameAreNotFollowed) {
    const std::string dir = cvtest::MakeTempDir("applog_link") + "/";
    const std::string root = cvtest::MakeTempDir("applog_link_root") + "/";
    const std::string precious = dir + "precious.txt";
    {
        std::ofstream out(precious, std::ios::binary);
        out << "keep me";
    }
    ASSERT_EQ(::symlink(precious.c_str(), (dir + "game.log").c_str()), 0);
    std::FILE* f = AppLogOpenFile(dir + "game.log", root);
    ASSERT_NE(f, nullptr);
    std::fputs("line\n", f);
    std::fclose(f);
    EXPECT_EQ(ReadAll(precious), "keep me");
    EXPECT_EQ(ReadAll(root + "game.log"), "line\n");

    ASSERT_TRUE(plat::DeleteFile(root + "game.log"));
    ASSERT_EQ(::symlink(precious.c_str(), (root + "game.log").c_str()), 0);
    EXPECT_EQ(AppLogOpenFile(dir + "game.log", root), nullptr);
    EXPECT_EQ(ReadAll(precious), "keep me");
}

// A FIFO at the log's name is neither waited on nor written; a second name of another file (a hard link)
// is not emptied. Either way the log goes to the user root, and with the same there, nowhere.
TEST_F(AppLogTest, OnlyAPlainFileOfOneLinkIsUsedAsTheLog) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> plant;
    };
    const std::string dir = cvtest::MakeTempDir("applog_kind") + "/";
    const std::string precious = dir + "precious.txt";
    const Case cases[] = {
        {"FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"hard link",
         [&precious](const std::string& path) { ASSERT_EQ(::link(precious.c_str(), path.c_str()), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(precious, std::ios::binary) << "keep me";
        const std::string here = cvtest::MakeTempDir("applog_kind_here") + "/";
        const std::string root = cvtest::MakeTempDir("applog_kind_root") + "/";
        c.plant(here + "game.log");
        std::FILE* f = AppLogOpenFile(here + "game.log", root);   // returns at once
        ASSERT_NE(f, nullptr);
        std::fputs("line\n", f);
        std::fclose(f);
        EXPECT_EQ(ReadAll(root + "game.log"), "line\n");
        EXPECT_EQ(ReadAll(precious), "keep me");

        ASSERT_TRUE(plat::DeleteFile(root + "game.log"));
        c.plant(root + "game.log");
        EXPECT_EQ(AppLogOpenFile(here + "game.log", root), nullptr);
        EXPECT_EQ(ReadAll(precious), "keep me");
        ASSERT_TRUE(plat::DeleteFile(precious));
    }
    // A plain file of one link is emptied and reused.
    std::ofstream(dir + "game.log", std::ios::binary) << "old run";
    std::FILE* f = AppLogOpenFile(dir + "game.log", "");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(ReadAll(dir + "game.log"), "");
}

// Start-up's tuning and language table are read before the log can be on: their lines wait for it, are
// written once, in order, after "Logging started", and a line kept while on is written at once.
TEST_F(AppLogTest, KeptLinesWaitForTheLogToBeSwitchedOn) {
    // Lines other tests of this program kept go first.
    testing::internal::CaptureStdout();
    AppLogMode(1, nullptr);
    AppLogMode(0, nullptr);
    testing::internal::GetCapturedStdout();
    Reset();
    AppLogKept("first kept");
    AppLogKept("second kept");
    AppLog("dropped while off");
    testing::internal::CaptureStdout();
    AppLogMode(1, Collect);
    AppLogKept("kept while on");
    AppLogMode(0, nullptr);
    AppLogMode(1, Collect);
    testing::internal::GetCapturedStdout();
    const std::vector<std::string> expected{"Logging started\r\n", "first kept\r\n", "second kept\r\n",
                                            "kept while on\r\n", "Logging stopped\r\n", "Logging started\r\n"};
    EXPECT_EQ(gCallbackLines, expected);
}
