// A child process saves a career over and over and is killed at random moments: whatever moment the kill
// comes, the save on disk loads, no acknowledged save is lost, and the next start-up's clean-up leaves no
// temporary file behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "CareerTestWorld.h"
#include "platform/FileSystem.h"

namespace {

using cvtest::CareerWorld;

class SaveDurability : public CareerWorld {};

// Saves with cash base + 1, base + 2, ... and reports each number once its save returned.
[[noreturn]] void SaveForever(int base, int report) {
    for (int i = 1;; ++i) {
        gMyProfile->cash = base + i;
        if (gMyProfile->SaveProfile() == 0) {
            ssize_t ignored = ::write(report, &i, sizeof i);
            (void)ignored;
        }
    }
}

TEST_F(SaveDurability, KilledMidSaveNeverLosesTheCareer) {
    NewCareer("durable");
    ASSERT_EQ(gMyProfile->SaveProfile(), 0);
    int onDisk = gMyProfile->cash;
    std::mt19937 rng(20261214);
    std::uniform_int_distribution<int> delayUs(0, 30000);
    int leftovers = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int base = 1000000 * (round + 1);
        int acks[2];
        ASSERT_EQ(::pipe(acks), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(acks[0]);
            SaveForever(base, acks[1]);
        }
        ::close(acks[1]);
        ::usleep(static_cast<useconds_t>(delayUs(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        int acked = 0;
        for (int value = 0; ::read(acks[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value);) acked = value;
        ::close(acks[0]);

        TProfile loaded;
        ASSERT_TRUE(loaded.TryLoadProfile("durable"));
        if (acked > 0) {
            // The last acknowledged save, or the one after it when the kill fell between rename and report.
            EXPECT_TRUE(loaded.cash == base + acked || loaded.cash == base + acked + 1) << loaded.cash;
        } else {
            EXPECT_TRUE(loaded.cash == onDisk || loaded.cash == base + 1) << loaded.cash;
        }
        onDisk = loaded.cash;
        leftovers += plat::RemoveStaleTempFiles(userRoot + "Save/");
        EXPECT_EQ(plat::ReadDir(userRoot + "Save"), std::vector<std::string>{"durable.sav"});
    }
    RecordProperty("temporary files cleaned", leftovers);
}

}  // namespace
