// The human's career fixture played on court through the program's own links: the match is set up for
// real, the engine run plays it to the end, the end writes the played scores into the fixture and the
// career's bookkeeping goes on from the result. With no engine run to play it (a run without a display)
// the match ends at once as given up, and the program never waits on it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../../career/TourTestWorld.h"
#include "../../match/MatchStandIns.h"
#include "../../match/gl/MatchDisplay.h"
#include "career/TScreenMessage.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TZarn2D.h"
#include "match/TEngine_Match.h"
#include "screens/EngineRun.h"
#include "shell/EmbeddedFiles.h"
#include "shell/EngineLoop.h"
#include "shell/EngineMode.h"
#include "shell/GameClock.h"
#include "shell/TGameLinks.h"
#include "support/TestSupport.h"

namespace {

using M = TEngine_Match;

// The program's links with the message boxes recorded instead of shown.
class Links : public TGameLinks {
public:
    std::vector<std::string>* keys;
    explicit Links(std::vector<std::string>* k) : keys(k) {}
    int Message(const std::string& key, int, const std::string&, const std::string& amount) override {
        keys->push_back(key + " " + amount);
        return 1;
    }
};

class GameLinksMatch : public cvtest::TourWorld {
protected:
    static void SetUpTestSuite() {
        matchtest::OpenMatchDisplay("game-links-match");
    }

    void SetUp() override {
        TourWorld::SetUp();
        gSaveLoc = cvtest::MakeTempDir("game-links-career") + "/";
        gGameTime = 0;
        M::links = {};
        M::links.options = [] {
            M::Options o;
            o.games = 3;
            o.sets = 1;
            return o;
        };
        TCareerLinks::Set(std::make_unique<Links>(&keys));
        event = AddEvent(5, 1000, Week(), 32);
        AddPlayer(TProfile::playerId, 14)->tournament = 5;
        AddPlayer(3, 14)->tournament = 5;
        gMyProfile->planner[0] = gMyProfile->planner[1] = gMyProfile->planner[2] = 105;
        TFixture::Create(0, 5, 4, {TProfile::playerId, 3}, {}, 0);
    }
    void TearDown() override {
        SetEngineRun({});
        M::links = {};
        TScreenMessage::ClearAll();
        gEngineMode = ENGINE_MANAGEMENT;
        TourWorld::TearDown();
    }

    // The engine run of a test: fixed steps on the game clock, with the computer playing for the human
    // until the last point (the human's own player walks off and takes the win).
    static void InstallEngineRun(long* steps) {
        SetEngineRun({[steps] {
                          const auto human = M::GetHumanPlayer();
                          if (human) human->controller = 0;
                          M::state = M::SERVICE;   // the pre-match screen's Play
                          while (gEngineMode == ENGINE_MATCH && *steps < 400000) {
                              gGameTime += gUpdateMillis;
                              if (human && M::state == M::OVER) human->controller = 1;
                              M::Update();
                              if (TScreenMessage::list) {
                                  TScreenMessage::list->remove_if(
                                      [](const auto& m) { return gGameTime > m->finishtime; });
                              }
                              ++*steps;
                          }
                          if (human) human->controller = 1;
                      },
                      {}});
    }

    std::vector<std::string> keys;
    TVirodo_TournamentPtr event;
};

TEST_F(GameLinksMatch, HumansFixtureIsPlayedOnCourtAndScored) {
    long steps = 0;
    InstallEngineRun(&steps);
    CaptureLog();
    TFixture::PlayFixtures(5, 4);
    EXPECT_GT(steps, 0);
    EXPECT_LT(steps, 400000);
    EXPECT_EQ(gEngineMode, ENGINE_MANAGEMENT);
    EXPECT_FALSE(Logged("Match ended without a result"));
    EXPECT_FALSE(Logged("PlayMatch: the match was not played"));

    const TFixturePtr f = TFixture::list.front();
    ASSERT_TRUE(f->result == 1 || f->result == 2);
    // One set to three games as played: the winner has three or four games (a tie-break), never the
    // forfeit's six.
    const int w = f->result - 1;
    EXPECT_GE(f->setscores[0][w], 3);
    EXPECT_LE(f->setscores[0][w], 4);
    EXPECT_LT(f->setscores[0][1 - w], f->setscores[0][w]);
    for (int s = 1; s < 5; ++s) EXPECT_EQ(f->setscores[s], (std::array<int, 2>{0, 0}));
    // The career goes on from the result: the loser leaves the event with its points.
    const auto loser = TVirodo_Player::GetPlayerById(f->GetLosersId());
    ASSERT_TRUE(loser);
    EXPECT_EQ(loser->tournament, 0);
    EXPECT_EQ(loser->points[event->week - 1], event->GetPointsByPosition(event->GetNumberOfStages() - 4 + 2));
}

TEST_F(GameLinksMatch, WithoutAnEngineRunTheMatchIsGivenUpAtOnce) {
    SetEngineRun({});
    CaptureLog();
    TFixture::PlayFixtures(5, 4);
    EXPECT_EQ(gEngineMode, ENGINE_MANAGEMENT);
    EXPECT_TRUE(Logged("PlayMatch: the match was not played"));
    const TFixturePtr f = TFixture::list.front();
    EXPECT_EQ(f->result, 2);
    EXPECT_EQ(f->setscores[0], (std::array<int, 2>{0, 6}));
    EXPECT_EQ(TVirodo_Player::GetPlayerById(TProfile::playerId)->tournament, 0);
}

}  // namespace
