// The match engine without a display: the end of a match (forfeit, fixture, a second Quit), the logic
// step's pre-match, walk-off and drill-failure rules with scripted balls, the continue input, the game
// speed and the camera's target for each viewpoint.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MatchTestFixture.h"
#include "career/TVirodo_Player.h"
#include "match/TBall.h"
#include "career/TFixture.h"
#include "career/TProfile.h"
#include "match/TEngine_Match.h"
#include "platform/Input.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/EngineLoop.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

namespace {

using matchtest::MatchTest;

class MatchEngineTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        savedLoc = gAppLoc;
        savedSave = gSaveLoc;
        gAppLoc = CV_DATA_ROOT_DIR;
        gSaveLoc = cvtest::MakeTempDir("match-engine") + "/";
        TEngine_Match::links = {};
        TEngine_Match::links.openMatchStats = [this](const auto& a, const auto& b) {
            statsOpened.push_back({a ? a->id : 0, b ? b->id : 0});
        };
        TEngine_Match::links.openTraining = [this] { ++trainingOpened; };
        TEngine_Match::imgScreenBlur = nullptr;
        TEngine_Match::fixture = nullptr;
        TEngine_Match::doinstrucs = -1;
        gEngineMode = ENGINE_MATCH;
        plat::FlushKeys();
    }
    void TearDown() override {
        TEngine_Match::links = {};
        TEngine_Match::imgScreenBlur = nullptr;
        TEngine_Match::fixture = nullptr;
        TEngine_Match::doinstrucs = -1;
        TEngine_Match::trainingballs = 0;
        gEngineMode = ENGINE_MANAGEMENT;
        gMyProfile.reset();
        gAppLoc = savedLoc;
        gSaveLoc = savedSave;
        MatchTest::TearDown();
    }

    std::string savedLoc, savedSave;
    std::vector<std::pair<int, int>> statsOpened;
    int trainingOpened = 0;
};

// Given up in a best of three: every set of the match goes 6-0 to the opponent, whichever side the human
// plays, and the fixture's result follows the sets.
TEST_F(MatchEngineTest, ForfeitGivesEverySetSixLoveToTheOpponent) {
    struct Case {
        int humanSlot, sets, games;
        int wantSets0, wantSets1, wantResult;
    };
    for (const Case c : {Case{0, 3, 4, 0, 3, 2}, Case{1, 3, 4, 3, 0, 1}, Case{0, 1, 3, 0, 1, 2},
                         Case{1, 5, 6, 5, 0, 1}}) {
        StartMatch(c.games, c.sets);
        statsOpened.clear();
        TEngine_Match::imgScreenBlur = nullptr;
        gEngineMode = ENGINE_MATCH;
        P(c.humanSlot).controller = 1;
        P(1 - c.humanSlot).controller = 0;
        TEngine_Match::history[0] = {2, 4};   // the first set was played out
        TEngine_Match::history[4] = {1, 1};   // a row beyond a short match keeps its value
        TEngine_Match::sets = {0, 1};
        auto fixture = std::make_shared<TFixture>();
        TEngine_Match::fixture = fixture;
        TEngine_Match::Quit(1);

        EXPECT_EQ(TEngine_Match::sets[0], c.wantSets0) << c.humanSlot << " " << c.sets;
        EXPECT_EQ(TEngine_Match::sets[1], c.wantSets1);
        for (int s = 0; s < 5; ++s) {
            const bool played = s < c.sets;
            const int human = played ? 0 : TEngine_Match::history[s][c.humanSlot];
            EXPECT_EQ(TEngine_Match::history[s][c.humanSlot], human) << s;
            if (played) {
                EXPECT_EQ(TEngine_Match::history[s][1 - c.humanSlot], 6) << s;
            }
            EXPECT_EQ(fixture->setscores[s][0], TEngine_Match::history[s][0]) << s;
            EXPECT_EQ(fixture->setscores[s][1], TEngine_Match::history[s][1]) << s;
        }
        if (c.sets < 5) {
            EXPECT_EQ(fixture->setscores[4], (std::array<int, 2>{1, 1}));
        }
        EXPECT_EQ(fixture->result, c.wantResult);
        EXPECT_EQ(gEngineMode, ENGINE_MANAGEMENT);
        ASSERT_EQ(statsOpened.size(), 1u);
        EXPECT_EQ(statsOpened[0], (std::pair<int, int>{11, 12}));
        EXPECT_FALSE(TEngine_Match::player[0]);
        EXPECT_FALSE(TEngine_Match::player[1]);
    }
}

// A match played out: the result follows the sets, the human winner earns the match-win achievement, and a
// second Quit (the walk-off after a forfeit, say) changes nothing.
TEST_F(MatchEngineTest, PlayedMatchWritesTheFixtureOnceAndRewardsTheHumanWinner) {
    gMyProfile = std::make_shared<TProfile>();
    P(0).controller = 0;
    P(1).controller = 1;
    TEngine_Match::noofsets = 3;
    TEngine_Match::sets = {1, 2};
    TEngine_Match::history[0] = {3, 1};
    TEngine_Match::history[1] = {2, 3};
    TEngine_Match::history[2] = {1, 3};
    auto fixture = std::make_shared<TFixture>();
    TEngine_Match::fixture = fixture;
    TEngine_Match::Quit(0);
    EXPECT_EQ(fixture->result, 2);
    EXPECT_EQ(fixture->setscores[1], (std::array<int, 2>{2, 3}));
    EXPECT_EQ(TEngine_Match::sets, (std::array<int, 2>{1, 2}));
    EXPECT_EQ(statsOpened.size(), 1u);

    // The second call only logs: the fixture is not written again, no screen opens, the mode stays.
    fixture->result = 0;
    gEngineMode = ENGINE_MATCH;
    TEngine_Match::Quit(1);
    EXPECT_EQ(fixture->result, 0);
    EXPECT_EQ(TEngine_Match::sets, (std::array<int, 2>{1, 2}));
    EXPECT_EQ(statsOpened.size(), 1u);
    EXPECT_EQ(gEngineMode, ENGINE_MATCH);
}

// A quick match has no fixture to write; a drill ends on the training screen whatever the forfeit, and
// clears the drill's values.
TEST_F(MatchEngineTest, QuickMatchAndDrillEnds) {
    TEngine_Match::Quit(1);
    EXPECT_EQ(statsOpened.size(), 1u);
    EXPECT_EQ(TEngine_Match::sets, (std::array<int, 2>{0, 1}));   // the forfeit score is shown

    StartMatch(3, 1);
    TEngine_Match::imgScreenBlur = nullptr;
    statsOpened.clear();
    TEngine_Match::noofplayers = 1;
    TEngine_Match::player[1] = nullptr;
    TEngine_Match::trainingtype = 2;
    TEngine_Match::trainingscore = 40;
    TEngine_Match::doinstrucs = 0;
    TEngine_Match::history[0] = {1, 2};
    gEngineMode = ENGINE_MATCH;
    TEngine_Match::Quit(1);
    EXPECT_EQ(trainingOpened, 1);
    EXPECT_TRUE(statsOpened.empty());
    EXPECT_EQ(TEngine_Match::history[0], (std::array<int, 2>{1, 2}));
    EXPECT_EQ(TEngine_Match::trainingtype, 0);
    EXPECT_EQ(TEngine_Match::trainingscore, 0);
    EXPECT_EQ(TEngine_Match::doinstrucs, -1);
    EXPECT_EQ(gEngineMode, ENGINE_MANAGEMENT);
}

// In the pre-match state Space, Escape or Enter starts play through the pre-match screen's Play; without a
// press the GUI's events are served instead.
TEST_F(MatchEngineTest, PreMatchStartsPlayOnTheContinueInput) {
    int played = 0, dispatched = 0;
    TEngine_Match::links.play = [&] {
        ++played;
        TEngine_Match::state = TEngine_Match::SERVICE;
    };
    TEngine_Match::links.dispatchGuiEvents = [&] {
        ++dispatched;
        return 0;
    };
    for (int key : {plat::KEY_SPACE, plat::KEY_ESCAPE, plat::KEY_ENTER}) {
        TEngine_Match::state = TEngine_Match::PREMATCH;
        played = dispatched = 0;
        TEngine_Match::Update();
        EXPECT_EQ(played, 0);
        EXPECT_EQ(dispatched, 1);
        plat::InjectKey(key, true);
        plat::InjectKey(key, false);
        TEngine_Match::Update();
        EXPECT_EQ(played, 1) << key;
        EXPECT_EQ(TEngine_Match::state, TEngine_Match::SERVICE);
        // The press is used up.
        EXPECT_EQ(TEngine_Match::ContinueButton(), 0);
    }
    // Another key does not start play.
    TEngine_Match::state = TEngine_Match::PREMATCH;
    played = 0;
    plat::InjectKey(plat::KEY_A, true);
    plat::InjectKey(plat::KEY_A, false);
    TEngine_Match::Update();
    EXPECT_EQ(played, 0);
    plat::FlushKeys();
}

// Once the match is over it ends in the first step in which the players stand less than 600 apart.
TEST_F(MatchEngineTest, WalkOffEndsTheMatchBelowSixHundredApart) {
    TEngine_Match::state = TEngine_Match::OVER;
    P(0).x = 0, P(0).z = -300;
    P(1).x = 0, P(1).z = 300;   // exactly 600
    TEngine_Match::Update();
    EXPECT_EQ(gEngineMode, ENGINE_MATCH);
    EXPECT_TRUE(statsOpened.empty());
    P(1).z = 299.5f;
    TEngine_Match::Update();
    EXPECT_EQ(gEngineMode, ENGINE_MANAGEMENT);
    EXPECT_EQ(statsOpened.size(), 1u);
    EXPECT_EQ(TEngine_Match::state, TEngine_Match::OVER);

    // In play nothing ends, however close the players come.
    StartMatch(3, 1);
    TEngine_Match::imgScreenBlur = nullptr;
    gEngineMode = ENGINE_MATCH;
    TEngine_Match::state = TEngine_Match::INPLAY;
    TEngine_Match::Update();
    EXPECT_EQ(gEngineMode, ENGINE_MATCH);
}

// A drill whose balls are used up fails in the first step with no live ball and no overlay pending; a
// running countdown (the success overlay) is not overridden.
TEST_F(MatchEngineTest, DrillFailsOnceTheLastBallIsDead) {
    std::vector<std::pair<std::string, int>> prepared;
    int opened = 0;
    int overlayState = 0;
    TEngine_Match::links.setUpInstrucs = [&](const std::string& text, int s) { prepared.push_back({text, s}); };
    TEngine_Match::links.doInstrucs = [&] { ++opened; };
    TEngine_Match::links.instrucState = [&] { return overlayState; };
    TEngine_Match::noofplayers = 1;
    TEngine_Match::player[1] = nullptr;
    TEngine_Match::trainingtype = 3;
    TEngine_Match::doinstrucs = 0;
    TEngine_Match::trainingballs = 0;
    const TBallPtr ball = TBall::New();
    ball->state = TBall::INPLAY;

    TEngine_Match::Update();
    EXPECT_EQ(opened, 0);   // a ball is still live
    ball->state = TBall::DEAD;
    ball->bouncecount = 2;   // bounced twice: no longer live
    overlayState = 1;       // an overlay is up
    TEngine_Match::Update();
    EXPECT_EQ(opened, 0);
    overlayState = 0;
    TEngine_Match::Update();
    ASSERT_EQ(prepared.size(), 1u);
    EXPECT_EQ(prepared[0].second, 2);
    EXPECT_EQ(prepared[0].first, GetLocaleText("CMESSAGE_TRAININGFAILURE", ""));
    EXPECT_EQ(opened, 1);
    // The failure arms the countdown of 30; the same step already counts it down once.
    EXPECT_EQ(TEngine_Match::doinstrucs, 29);

    // A countdown opens the prepared overlay when it reaches 0, and only then.
    prepared.clear();
    opened = 0;
    TEngine_Match::doinstrucs = 3;
    for (int step = 0; step < 2; ++step) TEngine_Match::Update();
    EXPECT_EQ(opened, 0);
    TEngine_Match::Update();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(TEngine_Match::doinstrucs, 0);
    // Balls left in the machine: no failure.
    TEngine_Match::trainingballs = 2;
    TEngine_Match::Update();
    EXPECT_TRUE(prepared.empty());
}

// A whole quick match without a display, through the seams: set-up with its loading screens and wait, the
// pre-match screen, play started by the continue input, the match won and the walk-off to the statistics.
TEST_F(MatchEngineTest, HeadlessMatchFromSetUpToStatistics) {
    std::vector<std::string> calls;
    auto& l = TEngine_Match::links;
    l.options = [] {
        TEngine_Match::Options o;
        o.games = 4;
        o.sets = 3;
        o.difficulty = 1;
        o.camview = 2;
        return o;
    };
    l.openPreMatch = [&](const auto& first, const auto& second, int tid, int stage) {
        calls.push_back("prematch " + std::to_string(first->id) + " " + std::to_string(second->id) + " " +
                        std::to_string(tid) + " " + std::to_string(stage));
    };
    l.loading = [&](int stage) { calls.push_back("loading " + std::to_string(stage)); };
    int waits = 0;
    l.waitPass = [&] {
        if (++waits == 5) {
            plat::InjectKey(plat::KEY_SPACE, true);
            plat::InjectKey(plat::KEY_SPACE, false);
        }
        return 0;
    };
    l.play = [&] {
        calls.push_back("play");
        TEngine_Match::state = TEngine_Match::SERVICE;
    };
    l.dispatchGuiEvents = [] { return 0; };
    auto a = TEngine_Match::player[0], b = TEngine_Match::player[1];
    TEngine_Match::sets = {1, 1};
    TEngine_Match::history[1] = {3, 4};
    gEngineMode = ENGINE_MANAGEMENT;

    TEngine_Match::SetUpMatch(a, 1, b, 0, 2, nullptr, 0, 0);
    EXPECT_EQ(gEngineMode, ENGINE_MATCH);
    EXPECT_EQ(waits, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"prematch 12 11 0 0", "loading 1", "loading 2"}));
    EXPECT_EQ(TEngine_Match::state, TEngine_Match::PREMATCH);
    EXPECT_EQ(TEngine_Match::noofgames, 4);
    EXPECT_EQ(TEngine_Match::noofsets, 3);
    EXPECT_EQ(TEngine_Match::camview, 2);
    EXPECT_FLOAT_EQ(TEngine_Match::gGameSpeed, 0.85f);
    EXPECT_EQ(TEngine_Match::sets, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(TEngine_Match::history[1], (std::array<int, 2>{0, 0}));
    EXPECT_FLOAT_EQ(TEngine_Match::gBaseLine1, 1190);

    TEngine_Match::Update();   // no press yet: the pre-match screen waits
    EXPECT_EQ(TEngine_Match::state, TEngine_Match::PREMATCH);
    plat::InjectKey(plat::KEY_ENTER, true);
    plat::InjectKey(plat::KEY_ENTER, false);
    TEngine_Match::Update();
    EXPECT_EQ(calls.back(), "play");
    EXPECT_EQ(TEngine_Match::state, TEngine_Match::SERVICE);

    // The last point is won elsewhere; the players meet at the net and the match ends there.
    TEngine_Match::sets = {2, 1};
    TEngine_Match::state = TEngine_Match::OVER;
    a->x = 0, a->z = -70;
    b->x = 0, b->z = 70;
    TEngine_Match::Update();
    EXPECT_EQ(gEngineMode, ENGINE_MANAGEMENT);
    ASSERT_EQ(statsOpened.size(), 1u);
    EXPECT_EQ(statsOpened[0], (std::pair<int, int>{11, 12}));
    EXPECT_FLOAT_EQ(TEngine_Match::gGameSpeed, 1.0f);   // back to the plain speed after the match
    EXPECT_EQ(TEngine_Match::sets, (std::array<int, 2>{2, 1}));
}

// The game speed and the logic rate come from the tuning; the lower difficulties slow the game.
TEST_F(MatchEngineTest, GameSpeedByDifficulty) {
    for (const auto& [difficulty, factor] : std::vector<std::pair<int, float>>{{1, 0.85f}, {2, 0.95f}, {3, 1.0f}, {7, 1.0f}}) {
        TEngine_Match::SetGameSpeed(difficulty);
        EXPECT_FLOAT_EQ(TEngine_Match::gGameSpeed, 1.0f * factor) << difficulty;
        EXPECT_EQ(gUpdatesPerSecond, 60);
        EXPECT_EQ(gUpdateMillis, 16);
    }
}

// Where each viewpoint puts the camera, and which presets follow the human or the ball.
TEST_F(MatchEngineTest, CameraTargetByViewpoint) {
    TEngine_Match::camdist = 2000;
    TEngine_Match::camrot = 30;
    const float d = 2000 * std::cos(30 * 3.14159265f / 180), h = 2000 * std::sin(30 * 3.14159265f / 180);
    P(0).controller = 1;
    P(0).x = 300, P(0).z = -900;
    const TBallPtr ball = TBall::New();
    ball->state = TBall::INPLAY;
    ball->z = 500;
    struct Case {
        float yaw;
        float x, z, wantYaw;
    };
    const float k = 0.70710678f;
    for (const Case c : {Case{0, 120, -d, 0}, Case{45, k * d, 100 - k * d, 45}, Case{90, d, 0, 90},
                         Case{135, 100 + k * d, -150 + k * d, 135}, Case{180, 100, d, 180},
                         Case{999, 120, -d, 0}, Case{60, 0, 0, 60}}) {
        TEngine_Match::camyaw = c.yaw;
        const auto pose = TEngine_Match::CameraTarget();
        EXPECT_NEAR(pose.x, c.x, 0.01f) << c.yaw;
        EXPECT_NEAR(pose.z, c.z, 0.01f) << c.yaw;
        EXPECT_NEAR(pose.y, h, 0.01f);
        EXPECT_FLOAT_EQ(pose.pitch, 30);
        EXPECT_FLOAT_EQ(pose.yaw, c.wantYaw);
    }
    // The player camera looks from behind whichever end the human stands at.
    P(0).z = 900;
    TEngine_Match::camyaw = 999;
    auto pose = TEngine_Match::CameraTarget();
    EXPECT_FLOAT_EQ(pose.yaw, 180);
    EXPECT_NEAR(pose.z, d, 0.01f);
    // Without a human, the human-following presets keep the last follow point.
    P(0).controller = 0;
    TEngine_Match::camyaw = 180;
    pose = TEngine_Match::CameraTarget();
    EXPECT_NEAR(pose.x, 100, 0.01f);
    TEngine_Match::camyaw = 999;
    EXPECT_FLOAT_EQ(TEngine_Match::CameraTarget().yaw, 0);
}

// The energy bar is red through orange to yellow up to half energy, then green.
TEST_F(MatchEngineTest, EnergyColourGreenShare) {
    EXPECT_EQ(TEngine_Match::EnergyGreen(50), 127);
    EXPECT_EQ(TEngine_Match::EnergyGreen(40), 101);
    EXPECT_EQ(TEngine_Match::EnergyGreen(20), 50);
    EXPECT_EQ(TEngine_Match::EnergyGreen(0), 0);
}

// Every tuning read of the match, the ball and the players goes through one range read of the tuning file:
// a number held to its range; a missing key, an empty, unreadable or non-finite value and a missing file the
// default the caller gives; each logged.
std::vector<std::string>& TuningLog() {
    static std::vector<std::string> lines;
    return lines;
}

TEST(MatchTuning, HeldToItsRangeWithTheDefaultForAMissingOrUnreadableValue) {
    const std::string saved = gAppLoc, savedUser = gSaveLoc;
    gAppLoc = std::string(CV_TEST_BINARY_DIR) + "/match-tuning/";
    gSaveLoc = std::string(CV_TEST_BINARY_DIR) + "/no-user-root/";
    std::filesystem::create_directories(gAppLoc + "Settings");
    {
        std::ofstream out(gAppLoc + "Settings/Engine.ini", std::ios::binary);
        out << "netheight=46\r\nservespeed=9\r\ngravity=-3\r\nbounce=junk\r\nballsize=nan\r\ngamespeed=\r\n"
               "curl=inf\r\nswingwidth=1e300\r\n";
    }
    TuningLog().clear();
    const int savedMode = gLogMode;
    const AppLogCallback savedCallback = gLogCallback;
    AppLogMode(1, [](const std::string& line) { TuningLog().push_back(line); });
    struct Case {
        const char* key;
        float min, max, def, want;
        const char* logged;
    };
    for (const Case& c : {Case{"netheight", 0, 100, 1, 46, "Load variable: netheight = 46"},
                          Case{"servespeed", 0.5f, 1.64f, 1, 1.64f, "Tuning: servespeed 9 is outside 0.5 to 1.64; 1.64 is used"},
                          Case{"gravity", 0.05f, 2, 1, 0.05f, "Tuning: gravity -3 is outside"},
                          Case{"swingwidth", 41, 1000, 130, 1000, "Tuning: swingwidth 1e+300 is outside 41 to 1000; 1000 is used"},
                          Case{"bounce", 0.1f, 2, 0.7f, 0.7f, "no usable value for bounce"},
                          Case{"ballsize", 0.1f, 120, 10, 10, "no usable value for ballsize"},
                          Case{"gamespeed", 0.1f, 1, 1, 1, "no usable value for gamespeed"},
                          Case{"curl", 0, 1, 0.35f, 0.35f, "no usable value for curl"},
                          Case{"nosuchkey", 0.5f, 2, 1.5f, 1.5f, "no usable value for nosuchkey"}}) {
        EXPECT_FLOAT_EQ(TEngine_Match::Tuning(c.key, c.min, c.max, c.def), c.want) << c.key;
        bool found = false;
        for (const auto& line : TuningLog()) found = found || line.find(c.logged) != std::string::npos;
        EXPECT_TRUE(found) << c.logged;
    }
    // A missing file is one line naming it, however many keys are read from it.
    std::filesystem::remove(gAppLoc + "Settings/Engine.ini");
    TuningLog().clear();
    EXPECT_FLOAT_EQ(TEngine_Match::Tuning("netheight", 0, 100, 46), 46.0f);
    EXPECT_FLOAT_EQ(TEngine_Match::Tuning("gravity", 0.05f, 2, 0.25f), 0.25f);
    int tuningLines = 0;
    for (const auto& line : TuningLog()) {
        if (line.find("Tuning: ") == std::string::npos) continue;
        ++tuningLines;
        EXPECT_NE(line.find("Tuning: Settings/Engine.ini could not be read; the shipped values are used"),
                  std::string::npos) << line;
    }
    EXPECT_EQ(tuningLines, 1);
    AppLogMode(savedMode, savedCallback);
    gAppLoc = saved;
    gSaveLoc = savedUser;
}

// The court lines take the file's values as they stand, across the whole range: a negative sideline puts the
// +x line at that value and its twin opposite it.
TEST(MatchTuning, CourtLinesTakeTheFileValuesAcrossTheirRange) {
    const std::string saved = gAppLoc, savedUser = gSaveLoc;
    gAppLoc = std::string(CV_TEST_BINARY_DIR) + "/match-tuning-lines/";
    gSaveLoc = std::string(CV_TEST_BINARY_DIR) + "/no-user-root/";
    std::filesystem::create_directories(gAppLoc + "Settings");
    struct Lines {
        const char* file;
        float base, service, side;
    };
    for (const Lines& c : {Lines{"sideline=-700\nbaseline=0\nserviceline=99999\n", 0, 99999, -700},
                           Lines{"sideline=-1e6\nbaseline=-5\nserviceline=2e5\n", 0, 99999, -99999},
                           Lines{"sideline=1e6\nbaseline=1e6\nserviceline=-1\n", 99999, 0, 99999}}) {
        SCOPED_TRACE(c.file);
        std::ofstream(gAppLoc + "Settings/Engine.ini", std::ios::binary | std::ios::trunc) << c.file;
        TEngine_Match::LoadEngine();
        EXPECT_FLOAT_EQ(TEngine_Match::gSideLine2, c.side);
        EXPECT_FLOAT_EQ(TEngine_Match::gSideLine1, -c.side);
        EXPECT_FLOAT_EQ(TEngine_Match::gBaseLine1, c.base);
        EXPECT_FLOAT_EQ(TEngine_Match::gBaseLine2, -c.base);
        EXPECT_FLOAT_EQ(TEngine_Match::gServiceLine1, c.service);
        EXPECT_FLOAT_EQ(TEngine_Match::gServiceLine2, -c.service);
    }
    gAppLoc = saved;
    gSaveLoc = savedUser;
    TEngine_Match::LoadEngine();
}

// Every value the match reads, as the tuning file leaves it.
std::vector<float> ReadAllTuning() {
    using M = TEngine_Match;
    using P = TVirodo_Player;
    M::LoadEngine();
    TBall::LoadEngine();
    P::LoadEngine();
    std::vector<float> presets;
    for (int n = 1; n <= 7; ++n) {
        M::LoadCamSettings(n);
        presets.insert(presets.end(), {M::camfov, M::camyaw, M::camdist, M::camrot});
    }
    std::vector<float> all = {M::gBaseLine1, M::gServiceLine1, M::gSideLine2, M::gGameSpeed,
            static_cast<float>(gUpdateMillis), static_cast<float>(M::numcams), M::camlooseness,
            TBall::gBallSize, TBall::gFriction, TBall::gGravity, TBall::gBounce, TBall::gShotHeight_Normal,
            TBall::gShotHeight_TopSpin, TBall::gShotHeight_Slice, TBall::gShotHeight_Lob, TBall::gShotHeight_Serve,
            TBall::gServeSpeed, TBall::gSliceSpeed, TBall::gTopSpinSpeed, P::gAcceleration, P::gFriction,
            P::gMaximumSpeed, P::gPlayerGroove, P::gTargetGroove, P::gCollisionDist, static_cast<float>(P::gSwingWidth),
            P::gAnimSpeed, P::gBallAnticipation, static_cast<float>(P::gShowTarget),
            static_cast<float>(P::gPlayerMaxError), static_cast<float>(P::gComMaxError), P::gVolleyHeight,
            P::gSmashHeight, P::gDiveSpeed, P::gCurlInc, P::gEnergyDepletion, P::gServeCurl};
    all.insert(all.end(), presets.begin(), presets.end());
    return all;
}

// A tuning file that is missing, or whose every value is empty or not a number, plays as the shipped one
// (it used to put every key at its minimum: a match in which no point ended).
TEST(MatchTuning, MissingOrUnreadableFileGivesTheShippedValues) {
    const std::string saved = gAppLoc, savedUser = gSaveLoc;
    gSaveLoc = std::string(CV_TEST_BINARY_DIR) + "/no-user-root/";
    gAppLoc = CV_DATA_ROOT_DIR;
    const std::vector<float> shipped = ReadAllTuning();
    std::ifstream in(gAppLoc + "Settings/Engine.ini", std::ios::binary);
    std::vector<std::string> keys;
    for (std::string line; std::getline(in, line);) {
        if (line.find('=') != std::string::npos) keys.push_back(line.substr(0, line.find('=')));
    }
    ASSERT_GT(keys.size(), 40u);

    gAppLoc = std::string(CV_TEST_BINARY_DIR) + "/match-tuning-damaged/";
    std::filesystem::remove_all(gAppLoc);
    std::filesystem::create_directories(gAppLoc + "Settings");
    for (const char* value : {"", "nan", "-nan", "inf", "x", "\x01\x02"}) {
        SCOPED_TRACE(std::string("every value \"") + value + "\"");
        {
            std::ofstream out(gAppLoc + "Settings/Engine.ini", std::ios::binary | std::ios::trunc);
            for (const auto& key : keys) out << key << "=" << value << "\n";
        }
        EXPECT_EQ(ReadAllTuning(), shipped);
    }
    std::filesystem::remove(gAppLoc + "Settings/Engine.ini");
    EXPECT_EQ(ReadAllTuning(), shipped) << "no file";
    gAppLoc = saved;
    gSaveLoc = savedUser;
    ReadAllTuning();
}

}  // namespace
