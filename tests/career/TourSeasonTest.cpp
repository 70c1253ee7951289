#include <gtest/gtest.h>

#include "../../bench/TourSeason.h"
#include "TourTestWorld.h"
#include "career/TSaveBuffer.h"

using cvtest::TourWorld;

namespace {

class TourSeasonTest : public TourWorld {};

}  // namespace

// Two whole seasons with the human idle: every draw full (or with walkovers), every fixture decided,
// nobody in two events at once, ranks 1..n unique and ordered by points after every week.
TEST_F(TourSeasonTest, TwoSeasonsKeepTheTourInvariants) {
    SetCurrentLocale("en");
    AddLocaleText("CNEWS_TOURNAMENTWINNER", "Champion: $playername", "en", 0);
    toursim::StartCareer(CV_DATA_ROOT_DIR, 2010);
    ASSERT_EQ(TVirodo_Player::list.size(), 130u);
    const int events = static_cast<int>(TVirodo_Tournament::list.size());
    toursim::Stats stats;
    toursim::PlaySeason(stats, true);
    toursim::PlaySeason(stats, true);
    EXPECT_EQ(stats.seasons, 2);
    EXPECT_EQ(stats.drawsChecked, 2 * events);
    EXPECT_GT(stats.fixturesPlayed, 2 * 2000);
    EXPECT_GT(stats.retirements, 0);
    for (const std::string& problem : stats.problems) ADD_FAILURE() << problem;
    EXPECT_EQ(GetWeekOfTheYear(gMyProfile->dateGame), 1);
    EXPECT_EQ(gMyProfile->dateGame.GetYear(), 2012);
    EXPECT_TRUE(TFixture::list.empty());
    const auto human = TVirodo_Player::GetPlayerById(130);
    EXPECT_EQ(human->GetTotalPoints(100), 0);
    EXPECT_EQ(human->tournament, 0);
    int champions = 0;
    for (const auto& n : TNews::list) champions += n->news.find("Champion: ") != std::string::npos;
    EXPECT_EQ(champions, 2 * events);
}

// A career saved in the middle of a week and loaded again carries on the same way.
TEST_F(TourSeasonTest, SavedTourCarriesOn) {
    toursim::StartCareer(CV_DATA_ROOT_DIR, 2010);
    toursim::Stats stats;
    for (int day = 0; day < 3 * 7 + 2; ++day) toursim::PlayDay(stats, true);   // inside the 128 draw
    TSaveBuffer out;
    TVirodo_Player::SaveData(out);
    TVirodo_Tournament::SaveData(out);
    TFixture::SaveData(out);
    TNews::SaveData(out);
    const size_t fixtures = TFixture::list.size();
    TSaveBuffer in(out.Bytes());
    TVirodo_Player::LoadData(&in);
    TVirodo_Tournament::LoadData(&in);
    TFixture::LoadData(&in);
    TNews::LoadData(&in);
    EXPECT_TRUE(in.Eof());
    EXPECT_EQ(TFixture::list.size(), fixtures);
    toursim::PlaySeason(stats, true);
    for (const std::string& problem : stats.problems) ADD_FAILURE() << problem;
}
