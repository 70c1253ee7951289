#pragma once
// A tour for the player, tournament, fixture and news tests: the data root of the build, a profile on the
// first game day of 2010 with an empty planner, empty lists, and log lines captured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/TCareerLinks.h"
#include "career/TFixture.h"
#include "career/TNation.h"
#include "career/TNews.h"
#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"
#include "shell/Tuning.h"
#include "services/Random.h"

namespace cvtest {

inline std::vector<std::string>& TourLog() {
    static std::vector<std::string> lines;
    return lines;
}

class TourWorld : public ::testing::Test {
protected:
    void SetUp() override {
        gAppLoc = CV_DATA_ROOT_DIR;
        TNation::LoadData();
        gMyProfile = std::make_shared<TProfile>();
        gMyProfile->id = TProfile::playerId;
        gMyProfile->dateGame = QorDate::Create(1, 1, 2010);
        do {
            gMyProfile->dateGame.ChangeDate(1, 0, 0);
        } while (gMyProfile->dateGame.GetWeekday() != 1);
        gMyProfile->dateDOB = QorDate::Create(1, 1, 1990);
        TVirodo_Player::list.clear();
        TVirodo_Tournament::list.clear();
        TFixture::list.clear();
        TNews::ClearNewsList();
        TNews::newsorder = 1;
        gTourFinalsId = 80;
        SeedRnd(4242);
    }

    void TearDown() override {
        if (gLogMode != 0) AppLogMode(0, nullptr);
        gMyProfile.reset();
        TVirodo_Player::list.clear();
        TVirodo_Tournament::list.clear();
        TFixture::list.clear();
        TNews::ClearNewsList();
        TCareerLinks::Set(nullptr);
    }

    // Log lines are captured from here on (the log also goes to standard output, so only where needed).
    static void CaptureLog() {
        TourLog().clear();
        AppLogMode(1, [](const std::string& line) { TourLog().push_back(line); });
    }

    static bool Logged(const std::string& text) {
        for (const std::string& line : TourLog()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // A computer player with every skill at `skill`, appended to the list.
    static TVirodo_PlayerPtr AddPlayer(int id, int skill = 10, int rank = 0, int age = 25) {
        TVirodo_Player::PointsTable none{};
        TVirodo_Player::Create(id, "Tester", "Number", 1, age, 1, 1, 2, 100.0f, skill, skill, skill, skill, skill,
                               skill, skill, 0, rank == 0 ? id : rank, none);
        return TVirodo_Player::GetPlayerById(id);
    }

    static TVirodo_TournamentPtr AddEvent(int id, int tier, int week, int entrants, const std::string& surface = "hard") {
        TVirodo_Tournament::Create(id, tier, week, "Event", "Town" + std::to_string(id), "Nation", surface, entrants,
                                   100000, 0);
        return TVirodo_Tournament::GetTournamentById(id);
    }

    static int Week() { return GetWeekOfTheYear(gMyProfile->dateGame); }
};

}  // namespace cvtest
