/*
 * Tests the nation table that TNation::LoadData reads from Media/Data/Nations.txt under gAppLoc.
 * It covers the shipped table's size and uniqueness, the parser's rules on a hand-written table,
 * header-only and missing files, the fallback for unknown ids, and the three sort orders. The
 * fixture saves gAppLoc in SetUp, then restores it and resets sortby in TearDown, so each test can
 * point the loader at its own folder without affecting the next. UseTable writes a temporary table
 * and reloads it, so every later lookup in that test reads that table.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "career/TNation.h"
#include "platform/FileSystem.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

namespace {

class Nation : public ::testing::Test {
protected:
    std::string saved;
    void SetUp() override { saved = gAppLoc; }
    void TearDown() override {
        gAppLoc = saved;
        TNation::sortby = 0;
    }

    // Paths are joined by plain concatenation, so the trailing slash on the root is needed. The
    // final LoadData is required because the lookups read TNation::list, which changes only on a
    // load.
    void UseTable(const std::string& text) {
        const std::string root = cvtest::MakeTempDir("nations") + "/";
        plat::CreateDir(root + "Media/Data", true);
        ASSERT_TRUE(plat::WriteFileAtomic(root + "Media/Data/Nations.txt", text));
        gAppLoc = root;
        TNation::LoadData();
    }
};

TEST_F(Nation, ShippedTableHoldsEveryIdOnce) {
    gAppLoc = CV_DATA_ROOT_DIR;
    TNation::LoadData();
    ASSERT_TRUE(TNation::list);
    EXPECT_EQ(TNation::list->size(), 210u);
    std::set<int> ids;
    std::set<std::string> codes, adjectives;
    for (const auto& n : *TNation::list) {
        ids.insert(n->id);
        codes.insert(n->tla);
        adjectives.insert(n->nationality);
        EXPECT_EQ(n->tla.size(), 3u) << n->name;
        EXPECT_FALSE(n->name.empty());
    }
    EXPECT_EQ(ids.size(), 210u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 210);
    EXPECT_EQ(codes.size(), 210u);
    EXPECT_EQ(adjectives.size(), 210u);
    ASSERT_NE(TNation::SelectById(61), nullptr);
    // A second load still gives 210 entries, so loading replaces the list instead of appending to
    // it.
    TNation::LoadData();
    EXPECT_EQ(TNation::list->size(), 210u);
}

TEST_F(Nation, FileRules) {
    // Four entries from four lines after the header. The blank line becomes an entry with id 0 and
    // an empty name. Of the duplicate ids 5, lookup returns the first. The nationality keeps
    // everything after the third comma.
    UseTable("Id,Name,TLA,Nationality\n"
             "5,Velovia,VEL,Velovian\n"
             "\n"
             "5,Other,OTH,Other\n"
             "7,Commaland,COM,Comma, with more\n");
    ASSERT_EQ(TNation::list->size(), 4u);
    EXPECT_EQ(TNation::SelectById(5)->name, "Velovia");
    EXPECT_EQ(TNation::SelectById(0)->name, "");
    EXPECT_EQ(TNation::SelectByNationality("Comma, with more")->id, 7);
    // Nationality lookup is case-sensitive: "velovian" misses "Velovian".
    EXPECT_EQ(TNation::SelectByNationality("velovian"), nullptr);
    EXPECT_EQ(TNation::GetNationByTLA("COM")->id, 7);
    EXPECT_EQ(TNation::GetNationById(5)->name, "Velovia");
}

TEST_F(Nation, HeaderOnlyOrMissingFileGivesAnEmptyTable) {
    UseTable("Id,Name,TLA,Nationality\n");
    ASSERT_TRUE(TNation::list);
    EXPECT_TRUE(TNation::list->empty());
    EXPECT_EQ(TNation::GetNationById(3), nullptr);
    gAppLoc = cvtest::MakeTempDir("nonations") + "/";
    TNation::LoadData();
    ASSERT_TRUE(TNation::list);
    EXPECT_TRUE(TNation::list->empty());
}

TEST_F(Nation, MissingIdFallsBackToARandomNation) {
    gAppLoc = CV_DATA_ROOT_DIR;
    TNation::LoadData();
    // An id absent from the table still yields an entry from the table, not null.
    auto nation = TNation::GetNationById(999);
    ASSERT_NE(nation, nullptr);
    EXPECT_GE(nation->id, 1);
    EXPECT_LE(nation->id, 210);
}

TEST_F(Nation, SortByNameOrNationality) {
    // The ids follow file order. Sort order 0 puts id 1 first. Order 1 sorts by name, so "Aa" (id
    // 2) leads. Order 2 sorts by nationality, so "Xen" (id 3) leads.
    UseTable("h\n1,Bb,BBB,Zed\n2,Aa,AAA,Yon\n3,Cc,CCC,Xen\n");
    TNation::sortby = 0;
    TNation::Sort();
    EXPECT_EQ(TNation::list->front()->id, 1);
    TNation::sortby = 1;
    TNation::Sort();
    EXPECT_EQ(TNation::list->front()->id, 2);
    TNation::sortby = 2;
    TNation::Sort();
    EXPECT_EQ(TNation::list->front()->id, 3);
    const TNation& a = *TNation::list->front();
    // An entry compares equal to itself under the current sort key.
    EXPECT_EQ(a.Compare(a), 0);
}

}  // namespace
