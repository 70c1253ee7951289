// The weekly autosave is built on the press and written by the background writer: what lands on disk is
// exactly what a waited-for save writes, newer saves land after older ones, loading, deleting and ending
// the program wait for the writer, a stop in the middle of the queue keeps a whole save, and a failed
// write is told to the player once.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "CareerTestWorld.h"
#include "platform/BackgroundWrites.h"
#include "platform/FileSystem.h"
#include "platform/System.h"
#include "support/SaveLines.h"

namespace {

using cvtest::CareerWorld;
using cvtest::ReadFile;

class SaveInBackground : public CareerWorld {
protected:
    void TearDown() override {
        TProfile::WaitForSaves();
        CareerWorld::TearDown();
    }

    int CashOnDisk(const std::string& name = "career") {
        TProfile loaded;
        if (!loaded.TryLoadProfile(name)) return -1;
        return loaded.cash;
    }

    // Runs the body in a child process that ends with _exit (no clean-up, like a crash) unless the body
    // ends it otherwise; returns the child's exit status. The writer thread is not running at the fork.
    template <typename Body>
    int InChild(Body body) {
        TProfile::WaitForSaves();
        const pid_t child = ::fork();
        if (child == 0) {
            body();
            ::_exit(0);
        }
        int status = -1;
        ::waitpid(child, &status, 0);
        return status;
    }
};

TEST_F(SaveInBackground, WritesTheSameBytesAsAWaitedSave) {
    NewCareer();
    gMyProfile->cash = 4321;
    ASSERT_EQ(gMyProfile->SaveProfile(), 0);
    const std::string waited = ReadFile(TProfile::SavePath("career"));
    ASSERT_TRUE(plat::DeleteFile(TProfile::SavePath("career")));

    ASSERT_EQ(gMyProfile->SaveProfileInBackground(), 0);
    TProfile::WaitForSaves();
    EXPECT_EQ(ReadFile(TProfile::SavePath("career")), waited);
    EXPECT_TRUE(links->shown.empty());
    EXPECT_EQ(plat::ReadDir(userRoot + "Save"), std::vector<std::string>{"career.sav"});
}

TEST_F(SaveInBackground, SavesInARowLandInOrder) {
    NewCareer();
    // Two careers interleaved, many saves each: every file ends with its newest save, whichever queued
    // saves were written or replaced on the way.
    auto other = TProfile::Create("Bo", "Reed", 2, 2, 61, "other");
    for (int i = 1; i <= 12; ++i) {
        gMyProfile->cash = 100 + i;
        ASSERT_EQ(gMyProfile->SaveProfileInBackground(), 0);
        other->cash = 200 + i;
        ASSERT_EQ(other->SaveProfileInBackground(), 0);
    }
    TProfile::WaitForSaves();
    EXPECT_EQ(CashOnDisk("career"), 112);
    EXPECT_EQ(CashOnDisk("other"), 212);
    // A waited save after queued ones is the one that stays.
    gMyProfile->cash = 999;
    ASSERT_EQ(gMyProfile->SaveProfileInBackground(), 0);
    gMyProfile->cash = 1000;
    ASSERT_EQ(gMyProfile->SaveProfile(), 0);
    EXPECT_EQ(CashOnDisk("career"), 1000);
}

TEST_F(SaveInBackground, LoadingAndDeletingWaitForTheQueue) {
    NewCareer();
    ASSERT_EQ(gMyProfile->SaveProfile(), 0);
    gMyProfile->cash = 777;
    ASSERT_EQ(gMyProfile->SaveProfileInBackground(), 0);
    TProfile loaded;
    ASSERT_TRUE(loaded.TryLoadProfile("career"));
    EXPECT_EQ(loaded.cash, 777);

    // Without the wait, the queued save would bring the deleted career back.
    gMyProfile->cash = 778;
    ASSERT_EQ(gMyProfile->SaveProfileInBackground(), 0);
    EXPECT_TRUE(TProfile::DeleteSave("career"));
    plat::WaitForFileWrites();
    EXPECT_EQ(plat::FileType(TProfile::SavePath("career")), plat::FILETYPE_NONE);
    EXPECT_FALSE(TProfile::DeleteSave("career"));
}

TEST_F(SaveInBackground, EndingTheProgramWaitsForTheQueuedSave) {
    NewCareer();
    ASSERT_EQ(gMyProfile->SaveProfile(), 0);
    for (int round = 1; round <= 3; ++round) {
        const int status = InChild([round] {
            gMyProfile->cash = 5000 + round;
            if (gMyProfile->SaveProfileInBackground() != 0) ::_exit(2);
            plat::EndProgram(0);
        });
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(CashOnDisk(), 5000 + round);
    }
}

TEST_F(SaveInBackground, StopInTheMiddleOfTheQueueKeepsAWholeSave) {
    NewCareer();
    ASSERT_EQ(gMyProfile->SaveProfile(), 0);
    int onDisk = gMyProfile->cash;
    std::mt19937 rng(20261214);
    std::uniform_int_distribution<int> delayUs(0, 8000);
    int leftovers = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int base = 100000 * (round + 1);
        const int delay = delayUs(rng);
        InChild([base, delay] {
            for (int i = 1; i <= 3; ++i) {
                gMyProfile->cash = base + i;
                gMyProfile->SaveProfileInBackground();
            }
            ::usleep(static_cast<useconds_t>(delay));
            std::_Exit(0);   // no wait: the writer dies wherever it is
        });
        const int cash = CashOnDisk();
        EXPECT_TRUE(cash == onDisk || (cash > base && cash <= base + 3)) << cash;
        onDisk = cash;
        leftovers += plat::RemoveStaleTempFiles(userRoot + "Save/");
        EXPECT_EQ(plat::ReadDir(userRoot + "Save"), std::vector<std::string>{"career.sav"});
    }
    RecordProperty("temporary files cleaned", leftovers);
}

TEST_F(SaveInBackground, FailedWriteIsToldOnce) {
    NewCareer("lost");
    // The Save folder is gone and a file stands in its place: no write into it can succeed, even as root.
    ASSERT_EQ(std::system(("rm -rf '" + userRoot + "Save' && touch '" + userRoot + "Save'").c_str()), 0);
    ASSERT_EQ(gMyProfile->SaveProfileInBackground(), 0);
    TProfile::WaitForSaves();
    ASSERT_EQ(links->shown.size(), 1u);
    EXPECT_EQ(links->shown[0].key, "CMESSAGE_SAVEFAILED");
    EXPECT_EQ(links->shown[0].item, "lost");
    TProfile::ReportSaveFailures();
    TProfile::WaitForSaves();
    EXPECT_EQ(links->shown.size(), 1u);

    // A failure found by the main loop's poll is told the same way; a waited save reports its own failure.
    ASSERT_EQ(gMyProfile->SaveProfileInBackground(), 0);
    plat::WaitForFileWrites();
    TProfile::ReportSaveFailures();
    EXPECT_EQ(links->shown.size(), 2u);
    EXPECT_EQ(gMyProfile->SaveProfile(), -1);
    EXPECT_EQ(links->shown.size(), 3u);
}

}  // namespace
