/*
 * Tests the news list. Create numbers items from a counter that ClearNewsList does not reset.
 * SaveData writes only the last 90 days as "date,text" lines ended by "//". LoadData reads such a
 * block back, stops at its end and renumbers the items. Saving trims the running list, and Trim
 * removes aged items directly. The fixture reads today from the profile's game date after
 * TourWorld has set up the world, so dates in each test are relative to the career's current day.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TourTestWorld.h"
#include "career/TSaveBuffer.h"
#include "shell/SaveLine.h"

using cvtest::TourWorld;

namespace {

class NewsTest : public TourWorld {
protected:
    int today = 0;
    void SetUp() override {
        TourWorld::SetUp();
        today = gMyProfile->dateGame.GetJulian();
    }
    // Collects the texts in list order so a whole list can be compared in one expectation.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& n : TNews::list) texts.push_back(n->news);
        return texts;
    }
};

}  // namespace

TEST_F(NewsTest, CreateCountsOrderNumbers) {
    TNews::Create(today, "first", 0);
    TNews::Create(today, "second", 0);
    EXPECT_EQ(TNews::list.front()->itemorder, 1);
    EXPECT_EQ(TNews::list.back()->itemorder, 2);
    // newsorder is the next number to hand out: after items 1 and 2 it stands at 3.
    EXPECT_EQ(TNews::newsorder, 3);
    TNews::ClearNewsList();
    TNews::Create(today, "third", 0);
    EXPECT_EQ(TNews::list.front()->itemorder, 3);   // a new career keeps counting
}

TEST_F(NewsTest, SaveKeepsNinetyDaysAndCommas) {
    // The save window is today minus 89 through today. An item exactly 90 days old is dropped, and
    // one 89 days old is kept.
    TNews::Create(today - 90, "too old", 0);
    TNews::Create(today - 89, "old, but kept", 0);
    TNews::Create(today, "today, with, commas", 0);
    TSaveBuffer out;
    TNews::SaveData(out);
    TSaveBuffer in(out.Bytes());
    EXPECT_EQ(MyReadLine(in), std::to_string(today - 89) + ",old, but kept");
    // "next" after the block shows that LoadData consumes lines up to and including "//" and no
    // further. Loaded items are renumbered 1, 2 and the counter continues at 3.
    TSaveBuffer back(out.Bytes() + "next\r\n");
    EXPECT_EQ(TNews::LoadData(&back), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"old, but kept", "today, with, commas"}));
    EXPECT_EQ(TNews::list.back()->itemorder, 2);
    EXPECT_EQ(TNews::newsorder, 3);
    EXPECT_EQ(plat::ReadLine(back), "next");
}

TEST_F(NewsTest, TheRunningCareerKeepsWhatItsSaveKeeps) {
    // A year of daily news with a weekly save: the list stays at the 90 days the save keeps.
    size_t most = 0;
    // A save every seventh day trims the live list, so it never exceeds KEPTDAYS plus the 7 days
    // added between saves. Worked case: the last save falls on day 363 and keeps days 274 to 363.
    // Day 364 makes 91 items, and Trim at 364 drops day 274, leaving days 275 to 364.
    for (int day = 0; day < 365; ++day) {
        gMyProfile->dateGame.SetJulian(today + day);
        TNews::Create(today + day, "day " + std::to_string(day), 0);
        if (day % 7 == 6) {
            TSaveBuffer out;
            TNews::SaveData(out);
        }
        most = std::max(most, TNews::list.size());
    }
    EXPECT_LE(most, static_cast<size_t>(TNews::KEPTDAYS + 7));
    EXPECT_EQ(TNews::Trim(today + 364), 1);   // the one day that passed 90 days since the last save
    EXPECT_EQ(TNews::list.size(), static_cast<size_t>(TNews::KEPTDAYS));
    EXPECT_EQ(TNews::list.front()->news, "day 275");
}

TEST_F(NewsTest, LineBreaksAreSavedOnOneLine) {
    TNews::Create(today, "Sponsor deal!\r\nThey pay you.\n//\nend", 0);
    TSaveBuffer out;
    TNews::SaveData(out);
    TSaveBuffer in(out.Bytes());
    EXPECT_EQ(TNews::LoadData(&in), 0);
    ASSERT_EQ(TNews::list.size(), 1u);
    // Each line break, "\r\n" or "\n", becomes one space. Saved text therefore stays on one line
    // and can never form a lone "//" that would end the block early.
    EXPECT_EQ(TNews::list.front()->news, "Sponsor deal! They pay you. // end");
    EXPECT_TRUE(in.Eof());
}

TEST_F(NewsTest, LoadOddLinesAndTheTableOrder) {
    TSaveBuffer block;
    MyWriteLine(block, "; skipped");
    MyWriteLine(block, "no comma at all");
    // The ";" line is skipped. The line without a comma loads with date 0 and its whole text.
    // UpdateNewsTable then orders newest date first, with the later-loaded "c" before "b" on the
    // same day and the date-0 item last.
    MyWriteLine(block, std::to_string(today) + ",b");
    MyWriteLine(block, std::to_string(today - 3) + ",a");
    MyWriteLine(block, std::to_string(today) + ",c");
    MyWriteLine(block, "//");
    TSaveBuffer in(block.Bytes());
    TNews::LoadData(&in);
    EXPECT_EQ(TNews::list.front()->date, 0);
    EXPECT_EQ(TNews::list.front()->news, "no comma at all");
    TNews::UpdateNewsTable();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"c", "b", "a", "no comma at all"}));

    TSaveBuffer cut;
    MyWriteLine(cut, "5,x");
    TSaveBuffer cutIn(cut.Bytes());
    // A block that lacks its closing "//" makes LoadData return -1.
    EXPECT_EQ(TNews::LoadData(&cutIn), -1);
    TNews::list.clear();
    TSaveBuffer empty;
    TNews::SaveData(empty);
    TSaveBuffer emptyIn(empty.Bytes());
    // An empty list still writes the end line, so a load always finds the block's end.
    EXPECT_EQ(MyReadLine(emptyIn), "//");
}
