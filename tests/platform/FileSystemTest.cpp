/*
 * Exercises the platform file layer against real temporary folders: directory listing, folder
 * creation, type and size queries, rename and delete, the working directory, and atomic writes
 * with their failure paths and leftover temporaries. Every test works in its own folder from
 * cvtest::MakeTempDir, writes files through Touch and reads them back through Contents, so each
 * check goes through the plat stream and load calls. Tests that change process-wide state (the
 * working directory, the file size limit, a signal handler) put it back before any check that
 * could end them.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Stream.h"
#include "support/TestSupport.h"

namespace {

// ASSERT_TRUE inside a void helper returns only from Touch, so a failed open is recorded but the
// calling test goes on. The default text makes a one-byte file.
void Touch(const std::string& path, const std::string& text = "x") {
    plat::StreamPtr s = plat::WriteStream(path);
    ASSERT_TRUE(s) << path;
    s->Write(text.data(), text.size());
}

// EXPECT_TRUE does not stop the test: a failed load is reported and the string is returned as
// LoadBytes left it, which began empty.
std::string Contents(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(plat::LoadBytes(path, bytes)) << path;
    return bytes;
}

TEST(PlatformFiles, ReadDirIsSortedWithoutDotEntries) {
    std::string dir = cvtest::MakeTempDir("readdir");
    // The names pin a byte-wise order: "10" sorts before "9" (no numeric sorting), the upper-case
    // C comes before any lower-case letter, and "a b" precedes "a." because a space sorts below a
    // dot.
    for (const char* n : {"b.sav", "a.sav", "C.sav", "a b.sav", "10.sav", "9.sav"}) Touch(dir + "/" + n);
    ASSERT_TRUE(plat::CreateDir(dir + "/sub"));
    EXPECT_EQ(plat::ReadDir(dir),
              (std::vector<std::string>{"10.sav", "9.sav", "C.sav", "a b.sav", "a.sav", "b.sav", "sub"}));
    // A folder that does not exist yields an empty list rather than an error.
    EXPECT_TRUE(plat::ReadDir(dir + "/missing").empty());
}

TEST(PlatformFiles, CreateDirRecursiveAndFileTypes) {
    std::string dir = cvtest::MakeTempDir("mkdir");
    EXPECT_FALSE(plat::CreateDir(dir + "/a/b/c")) << "parents are needed without recursion";
    // With recursion, all three levels are made at once, and the trailing slash is accepted.
    EXPECT_TRUE(plat::CreateDir(dir + "/a/b/c/", true));
    EXPECT_TRUE(plat::CreateDir(dir + "/a/b/c", true)) << "an existing folder is fine";
    EXPECT_EQ(plat::FileType(dir + "/a/b/c"), plat::FILETYPE_DIR);
    EXPECT_EQ(plat::FileType(dir + "/a/b/c/"), plat::FILETYPE_DIR);
    Touch(dir + "/a/file.txt", "hello");
    EXPECT_EQ(plat::FileType(dir + "/a/file.txt"), plat::FILETYPE_FILE);
    // Five bytes, the length of "hello".
    EXPECT_EQ(plat::FileSize(dir + "/a/file.txt"), 5);
    EXPECT_EQ(plat::FileType(dir + "/nothing"), plat::FILETYPE_NONE);
    EXPECT_FALSE(plat::CreateDir(dir + "/a/file.txt/sub", true)) << "a file is in the way";
}

TEST(PlatformFiles, DeleteRenameAndCurrentDir) {
    std::string dir = cvtest::MakeTempDir("files");
    Touch(dir + "/one.txt", "1");
    EXPECT_TRUE(plat::RenameFile(dir + "/one.txt", dir + "/two.txt"));
    EXPECT_EQ(plat::FileType(dir + "/one.txt"), plat::FILETYPE_NONE);
    EXPECT_EQ(Contents(dir + "/two.txt"), "1");
    EXPECT_TRUE(plat::DeleteFile(dir + "/two.txt"));
    // The second delete fails because the file is already gone.
    EXPECT_FALSE(plat::DeleteFile(dir + "/two.txt"));
    ASSERT_TRUE(plat::CreateDir(dir + "/folder"));
    EXPECT_FALSE(plat::DeleteFile(dir + "/folder")) << "folders are not deleted as files";

    std::string before = plat::CurrentDir();
    ASSERT_TRUE(plat::ChangeDir(dir));
    // This is exact string equality, so it holds only if MakeTempDir returns the same spelling of
    // the path that CurrentDir reports.
    EXPECT_EQ(plat::CurrentDir(), dir);
    ASSERT_TRUE(plat::ChangeDir(before));
}

TEST(PlatformFiles, WriteFileAtomicReplacesTheFile) {
    std::string dir = cvtest::MakeTempDir("atomic");
    std::string path = dir + "/Settings.ini";
    // The CR LF pair must come back byte for byte, so no newline translation happens on write or
    // read.
    ASSERT_TRUE(plat::WriteFileAtomic(path, "first\r\n"));
    EXPECT_EQ(Contents(path), "first\r\n");
    ASSERT_TRUE(plat::WriteFileAtomic(path, "second\r\n"));
    EXPECT_EQ(Contents(path), "second\r\n");
    EXPECT_EQ(plat::ReadDir(dir), std::vector<std::string>{"Settings.ini"}) << "no temporary file is left";
}

TEST(PlatformFiles, FailedAtomicWriteKeepsTheOldFile) {
    std::string dir = cvtest::MakeTempDir("atomicfail");
    std::string path = dir + "/Save.sav";
    ASSERT_TRUE(plat::WriteFileAtomic(path, "old"));
    // A folder standing where the file should go: the rename over it fails after the data was written.
    ASSERT_TRUE(plat::CreateDir(dir + "/Busy.sav"));
    Touch(dir + "/Busy.sav/inside", "keep");
    // The data can be written to a temporary, but the final rename onto a folder fails, so the
    // call reports false.
    EXPECT_FALSE(plat::WriteFileAtomic(dir + "/Busy.sav", "new"));
    EXPECT_EQ(plat::FileType(dir + "/Busy.sav"), plat::FILETYPE_DIR);
    // A path whose folder is a file: nothing can be written at all.
    EXPECT_FALSE(plat::WriteFileAtomic(path + "/inner.sav", "new"));
    EXPECT_EQ(Contents(path), "old");
    // ReadDir lists only the top folder, so "inside" under Busy.sav is not expected here.
    EXPECT_EQ(plat::ReadDir(dir), (std::vector<std::string>{"Busy.sav", "Save.sav"})) << "no temporary left over";
}

TEST(PlatformFiles, AtomicWriteThatFailsHalfwayKeepsTheOldFile) {
    std::string dir = cvtest::MakeTempDir("atomicbig");
    std::string path = dir + "/Career.sav";
    ASSERT_TRUE(plat::WriteFileAtomic(path, "old save"));
    // Cap the file size so the write itself fails part of the way through.
    rlimit old {};
    // Saved so the limit can be restored exactly once the oversized write is done.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default, exceeding RLIMIT_FSIZE raises SIGXFSZ, which ends the process; ignoring it makes
    // the write fail with an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // 100000 bytes crosses the 4096-byte cap partway, so the temporary is left half written.
    bool ok = plat::WriteFileAtomic(path, std::string(100000, 'n'));
    // Limit and handler are restored before the checks, so the reads below and later tests run
    // without the cap.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Contents(path), "old save");
    EXPECT_EQ(plat::ReadDir(dir), std::vector<std::string>{"Career.sav"});
}

// Only the temporary files of an atomic write cut off mid-way go; everything else in the folder stays.
TEST(PlatformFiles, StaleTempFilesOfOurNamingAreRemoved) {
    const std::string dir = cvtest::MakeTempDir("stale");
    // Each removed name is a dot, a base name, ".tmp-" and exactly six letters or digits. Each
    // kept name breaks one part: no leading dot, no ".tmp-", only five or as many as seven
    // characters, an underscore, or no hyphen.
    const std::vector<std::string> ours = {".career.sav.tmp-Ab12Cd", ".Settings.ini.tmp-000000", ".x.tmp-zzzzzz"};
    const std::vector<std::string> kept = {"career.sav",        ".hidden",           "career.sav.tmp-Ab12Cd",
                                           ".a.tmp-12345",      ".a.tmp-1234567",    ".a.tmp-12_456",
                                           ".career.sav.tmpAbcdef"};
    for (const std::string& name : ours) Touch(dir + "/" + name);
    for (const std::string& name : kept) Touch(dir + "/" + name);
    ASSERT_TRUE(plat::CreateDir(dir + "/.folder.tmp-abcdef"));
    // A folder and a symbolic link with matching names must survive, so only plain files are
    // removed, and the link is not followed to career.sav.
    ASSERT_EQ(::symlink((dir + "/career.sav").c_str(), (dir + "/.link.sav.tmp-abcdef").c_str()), 0);
    // The count is the three names in ours. The trailing slash on the folder is accepted.
    EXPECT_EQ(plat::RemoveStaleTempFiles(dir + "/"), 3);
    std::vector<std::string> left = kept;
    left.push_back(".folder.tmp-abcdef");
    left.push_back(".link.sav.tmp-abcdef");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(plat::ReadDir(dir), left);
    EXPECT_EQ(plat::RemoveStaleTempFiles(dir + "/no-such-folder"), 0);
}

TEST(PlatformFiles, ProtocolNamesNeverTouchTheDisk) {
    std::string dir = cvtest::MakeTempDir("proto");
    std::string before = plat::CurrentDir();
    // The working folder is the empty temp folder, so any stray file or folder made from these
    // names would show up in ReadDir(".").
    ASSERT_TRUE(plat::ChangeDir(dir));
    EXPECT_FALSE(plat::CreateDir("incbin::x"));
    EXPECT_FALSE(plat::WriteFileAtomic("incbin::y", "z"));
    EXPECT_FALSE(plat::WriteStream("foo::bar"));
    EXPECT_TRUE(plat::ReadDir(".").empty());
    ASSERT_TRUE(plat::ChangeDir(before));
}

}  // namespace
