/*
 * Runs whole career saves with the stable block registered. SavedCareer starts a career from the
 * shipped horse file, gives the player two stalls and a horse with set values, saves it and
 * returns the file text. One test loads that file into a fresh TProfile, checks the roster, stalls
 * and health, saves again and compares line by line. The other damages the first horse line and
 * expects the whole profile load to be refused while the running roster stays. SetUp registers the
 * block and TearDown unregisters it before the world is torn down.
 */
#include <gtest/gtest.h>

#include <vector>

#include "career/TSaveBuffer.h"
#include "career/TStableBlock.h"
#include "career/TVirodo_Player.h"
#include "platform/FileSystem.h"
#include "platform/Stream.h"
#include "shell/SaveLine.h"
#include "support/SaveLines.h"
#include "StableWorld.h"

namespace {

using stabletest::StableWorld;
using cvtest::PlainLines;
using cvtest::ReadFile;
using cvtest::Scramble;

class StableSave : public StableWorld {
protected:
    void SetUp() override {
        StableWorld::SetUp();
        TScreen_Stable::RegisterSaveBlock();
    }
    void TearDown() override {
        TStableBlock::Register(nullptr, nullptr);
        StableWorld::TearDown();
    }
    // A new career from the shipped horse file, with two stalls and a horse of the player's.
    std::string SavedCareer() {
        auto p = NewCareer("stable");
        // At least 60 horses shows the shipped file was actually read.
        EXPECT_GE(THorse::list.size(), 60u);
        p->stablesize = 2;
        // A load keeps weeks 1 to 46 of the players' points only; clear the rest so a resave compares whole.
        for (auto& player : TVirodo_Player::list) {
            for (size_t w = 46; w < player->points.size(); ++w) player->points[w] = 0;
        }
        // The player's horse gets set health and form so the reload can prove they were saved.
        auto& mine = THorse::list.front();
        mine->m_Owned = 1;
        mine->m_Health = 71.3f;
        mine->m_Form = {1, 2, 3, 4, 5};
        EXPECT_EQ(p->SaveProfile(), 0);
        return ReadFile(TProfile::SavePath("stable"));
    }
};

TEST_F(StableSave, CareerWithAStableRoundTripsExactly) {
    const std::string first = SavedCareer();
    std::vector<std::string> before;
    for (const auto& h : THorse::list) before.push_back(h->m_Name + "/" + std::to_string(h->m_Owned));
    THorse::list.clear();
    TProfile loaded;
    ASSERT_TRUE(loaded.TryLoadProfile("stable"));
    std::vector<std::string> after;
    for (const auto& h : THorse::list) after.push_back(h->m_Name + "/" + std::to_string(h->m_Owned));
    EXPECT_EQ(after, before);
    EXPECT_EQ(loaded.stablesize, 2);
    EXPECT_FLOAT_EQ(THorse::list.front()->m_Health, 71.3f);
    *gMyProfile = loaded;
    ASSERT_EQ(gMyProfile->SaveProfile(), 0);
    const std::vector<std::string> a = PlainLines(first);
    const std::vector<std::string> b = PlainLines(ReadFile(TProfile::SavePath("stable")));
    ASSERT_EQ(a.size(), b.size());
    // ASSERT stops at the first differing line and names its index.
    for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "line " << i;
}

TEST_F(StableSave, DamagedStableBlockRefusesTheSave) {
    const std::vector<std::string> lines = PlainLines(SavedCareer());
    // The stable block follows the shop block's "//".
    size_t shopEnd = 0;
    // The search starts at a fixed line index; the first "//" from there ends the shop block, and
    // horse lines start right after it.
    for (size_t i = 92; i < lines.size(); ++i) {
        if (lines[i] == "//") {
            shopEnd = i;
            break;
        }
    }
    ASSERT_GT(shopEnd, 0u);
    const size_t firstHorse = shopEnd + 1;
    const std::vector<std::pair<const char*, std::string>> damage = {
        {"letters in the health", "0,Amber Dancer,90.0000000,x,50.0000000,0,0,0,0,0,0,1,0,1"},
        {"fields missing", "0,Amber Dancer,90,90,50,0,0,0,0,0,0,1,0"},
        {"colour not a number", "0,Amber Dancer,90,90,50,0,0,0,0,0,0,1,0,"},
        {"an id twice", lines[firstHorse + 1]},
    };
    const size_t count = THorse::list.size();
    for (const auto& [what, line] : damage) {
        SCOPED_TRACE(what);
        std::vector<std::string> damaged = lines;
        damaged[firstHorse] = line;
        // Written under a separate profile name so the good "stable" save is untouched.
        ASSERT_TRUE(plat::WriteFileAtomic(TProfile::SavePath("damaged"), Scramble(damaged)));
        TProfile p;
        EXPECT_FALSE(p.TryLoadProfile("damaged"));
        // The refusal comes before the running roster is replaced, so the saved career's horse
        // count stays.
        EXPECT_EQ(THorse::list.size(), count);   // the running career keeps its horses
    }
}

}  // namespace
