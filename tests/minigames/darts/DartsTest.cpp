// Darts: scoring over the board's geometry (and the board picture agreeing with it), the flight and the
// drawing order, the checkout tables and the rules of a leg.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "career/CareerTestWorld.h"
#include "career/TProfile.h"
#include "career/TScreenMessage.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "minigames/darts/TDart.h"
#include "minigames/darts/TDart_Outs.h"
#include "minigames/darts/TEngine_Darts.h"
#include "platform/FileSystem.h"
#include "platform/Pixmap.h"
#include "shell/EmbeddedFiles.h"
#include "shell/Globals.h"
#include "services/Random.h"
#include "services/ListSort.h"
#include "support/TestSupport.h"
#include "shell/ResourceLoaders.h"

namespace {

constexpr double kPi = 3.14159265358979;

// A point at a direction (degrees, clockwise from 3 o'clock) and distance from the centre of an 800 x 600
// display.
void At(double direction, double distance, float& x, float& y) {
    // Screen y grows downward, so adding the sine turns clockwise on the display: 90 degrees lands
    // straight below the centre, 270 straight above.
    x = static_cast<float>(400 + std::cos(direction * kPi / 180) * distance);
    y = static_cast<float>(300 + std::sin(direction * kPi / 180) * distance);
}

// Each test starts from one shared board state: the engine's and the darts' statics are class-wide
// and outlive a test, so SetUp rewrites each one the tests read before anything is thrown.
class DartsWorld : public ::testing::Test {
protected:
    // Owned by TCareerLinks once Set takes it; kept raw here so tests can change the difficulty
    // that the aiming reads.
    cvtest::RecordingLinks* links = nullptr;
    std::shared_ptr<TProfile> profile;

    void SetUp() override {
        gAppLoc = CV_DATA_ROOT_DIR;
        gScreenW = 800;
        gScreenH = 600;
        gOffSetX = gOffSetY = 0;
        auto recording = std::make_unique<cvtest::RecordingLinks>();
        links = recording.get();
        // Difficulty 2 holds for tests that set none of their own; GetBoardPosition's aim error
        // depends on it.
        links->difficulty = 2;
        TCareerLinks::Set(std::move(recording));
        profile = std::make_shared<TProfile>();
        profile->dateGame = QorDate::Create(5, 1, 2027);   // achievements store the day
        gMyProfile = profile;
        // Darts are created only while the static list is empty, so it holds ids 1 to 3 once,
        // however many tests run; GetDart(4) finding nothing relies on this.
        if (TDart::list.empty()) {
            for (int id = 1; id <= 3; ++id) TDart::Create(id);
        }
        // Darts left on the board or in flight by an earlier test would add to GetTotalScore and
        // to the sort order.
        TDart::ResetAll();
        TEngine_Darts::currentplayer = 1;
        TEngine_Darts::currentdart = 1;
        TEngine_Darts::myscore = TEngine_Darts::oppscore = 501;
        TEngine_Darts::totaldartcount = 0;
        TScreenMessage::ClearAll();
        // A fixed seed keeps the random aim error and the random fallback targets the same on each
        // run.
        SeedRnd(99);
    }
    void TearDown() override {
        TCareerLinks::Set(nullptr);
        gMyProfile.reset();
        TScreenMessage::ClearAll();
    }
    // Lands dart `id` at (x, y) as a throw would, by placing it 3 pixels higher and flying it.
    void Land(int id, float x, float y) {
        auto dart = TDart::GetDart(id);
        // A flight comes to rest 3 pixels below its aim (see the flight test), so aiming 3 higher
        // lands the dart on (x, y) itself.
        dart->ThrowIt(x, y - 3);
        while (dart->state == 1) dart->Update();
    }
    // Lands a dart on the middle of a sector in the ring named by type; order[i] is the number
    // whose sector is centred 18·i degrees clockwise from 3 o'clock, so 20 (i = 15) lies at 270,
    // straight up.
    void LandOn(int id, int number, int type) {
        float x = 0, y = 0;
        static const int order[20] = {6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5, 20, 1, 18, 4, 13};
        double dir = 0;
        for (int i = 0; i < 20; ++i) {
            // Each number appears once, so no break is needed; a number not in order, such as 50,
            // keeps direction 0, which the bull's zero distance makes irrelevant.
            if (order[i] == number) dir = 18.0 * i;
        }
        // The distances are the middles of the rings RingOf reports: 0 for the bull, 86 inside
        // 80.5..92 for the treble, 164 inside 158.5..171 for the double; any other type, the outer
        // bull included, gets 120, a single.
        const double dist = type == TDart::BULLSEYE ? 0 : type == TDart::TRIPLE ? 86 : type == TDart::DOUBLE ? 164 : 120;
        At(dir, dist, x, y);
        Land(id, x, y);
    }
};

// Each case is direction, distance and expected points; around each boundary: 7 is still bull but
// 7.5 the outer bull, 92 still treble but 92.5 single, 171 still double but 171.5 off the board.
TEST_F(DartsWorld, ScoringByRingAndSector) {
    const struct {
        double dir, dist;
        int points;
    } cases[] = {
        {0, 0, 50},      {123, 0, 50},    {270, 7, 50},    {270, 7.5, 25},  {270, 13, 25},   {270, 80, 20},
        {270, 85, 60},   {270, 86, 60},   {270, 92, 60},   {270, 92.5, 20}, {270, 158, 20},  {270, 164, 40},
        {270, 171, 40},  {270, 171.5, 0}, {90, 164, 6},    {180, 120, 11},  {0, 40, 6},      
        {9.1, 40, 10},   {351.1, 40, 6},  {27.1, 40, 15},  {261.1, 40, 20},
    };
    // The same dart is moved by hand for every case; GetScore scores it where its x and y put it,
    // with no throw.
    for (const auto& c : cases) {
        auto dart = TDart::GetDart(1);
        At(c.dir, c.dist, dart->x, dart->y);
        EXPECT_EQ(dart->GetScore(), c.points) << c.dir << " deg, " << c.dist << " px";
    }
    // Each sector by its centre, in every ring.
    const int order[20] = {6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5, 20, 1, 18, 4, 13};
    for (int i = 0; i < 20; ++i) {
        // Factor 0 at distance 200 is off the board: ScorePoint still names the sector's number
        // there, and PointsOf turns that ring into 0 points.
        const struct {
            double dist;
            int factor;
        } rings[] = {{40, 1}, {86, 3}, {120, 1}, {164, 2}, {200, 0}};
        for (const auto& r : rings) {
            float x = 0, y = 0;
            At(18.0 * i, r.dist, x, y);
            int number = 0, type = 0;
            // ScorePoint splits a point into its sector number and ring type; PointsOf combines
            // them, e.g. 20 at distance 86 gives 20 × 3 = 60.
            TDart::ScorePoint(x, y, number, type);
            EXPECT_EQ(number, order[i]);
            EXPECT_EQ(TDart::PointsOf(number, type), order[i] * r.factor) << i << " at " << r.dist;
        }
    }
    // Directions exactly on a boundary belong to the sector before them, clockwise.
    const struct {
        float direction;
        int number;
    } edges[] = {{0, 6}, {9, 6}, {9.1f, 10}, {27, 10}, {270, 20}, {351, 13}, {351.1f, 6}, {359.9f, 6}};
    // Sector boundaries lie at 9 + 18k degrees: 9 still counts as 6, 9.1 as 10; 351 closes the
    // span of 13, 333..351, and anything past it up to 359.9 wraps round to 6.
    for (const auto& e : edges) EXPECT_EQ(TDart::SectorOf(e.direction), e.number) << e.direction;
    // Ring types as returned: 0 bull, 1 outer bull, 2 single, 4 treble, 3 double, 5 off the board;
    // pairs such as 13 and 13.01 or 171 and 171.5 pin each boundary between their two values.
    const struct {
        float distance;
        int type;
    } rings[] = {{0, 0}, {7, 0}, {7.5f, 1}, {13, 1}, {13.01f, 2}, {80, 2}, {80.5f, 4}, {92, 4}, {92.5f, 2},
                 {158, 2}, {158.5f, 3}, {171, 3}, {171.5f, 5}};
    for (const auto& r : rings) EXPECT_EQ(TDart::RingOf(r.distance), r.type) << r.distance;
    TDart::ResetAll();
    EXPECT_EQ(TDart::GetTotalScore(), 0);   // darts in hand stand off the board
    // 6 is none of the ring types RingOf gives, and it yields no text.
    EXPECT_EQ(TDart::GetStringScoreType(6), "");
}

// The picture is 480 pixels wide and centred at 240; sampling it at the scoring's own distances
// must hit the colour of the ring that scoring reports there.
TEST_F(DartsWorld, BoardPictureAgreesWithTheScoring) {
    RegisterEmbeddedFiles();
    const plat::PixmapPtr board = LoadMyPixmapPNG("incbin::Inc/dartboard.png");
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->width(), 480);
    // Classifies a pixel: R red, G green, C the light singles, K black, and ? anything else.
    const auto colour = [&](double dir, double dist) {
        const int x = static_cast<int>(std::lround(240 + std::cos(dir * kPi / 180) * dist));
        const int y = static_cast<int>(std::lround(240 + std::sin(dir * kPi / 180) * dist));
        const uint32_t p = board->ReadPixel(x, y);
        const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        if (r > 150 && g < 90) return 'R';
        if (g > 100 && r < 80) return 'G';
        if (r > 200 && g > 200) return 'C';
        if (r < 50 && g < 50 && b < 50) return 'K';
        return '?';
    };
    EXPECT_EQ(colour(0, 0), 'R');    // bullseye
    EXPECT_EQ(colour(45, 10), 'G');  // outer bull
    // Sectors alternate: even i has light singles with green treble and double, odd i black
    // singles with red ones; 46 and 125 fall in the singles, 86 in the treble, 164.5 in the
    // double.
    for (int i = 0; i < 20; ++i) {
        const double dir = 18.0 * i + 4;   // inside the sector, clear of the wire
        const bool dark = i % 2 == 1;
        EXPECT_EQ(colour(dir, 46), dark ? 'K' : 'C') << i;
        EXPECT_EQ(colour(dir, 86), dark ? 'R' : 'G') << i;
        EXPECT_EQ(colour(dir, 125), dark ? 'K' : 'C') << i;
        EXPECT_EQ(colour(dir, 164.5), dark ? 'R' : 'G') << i;
        EXPECT_NE(colour(dir, 178), 'C') << i;   // outside the doubles: no scoring colour
    }
}

TEST_F(DartsWorld, FlightRisesThenLandsThreePixelsLowOnStepThirty) {
    auto dart = TDart::GetDart(1);
    dart->ThrowIt(400, 300);
    // ThrowIt sets vel so that (5 + vel) / 5 = 1.6, i.e. vel = 3. The checks fit each Update
    // lowering vel by 0.2 and then raising y by vel: 2.8 + 2.6 + … + 0 = 21 lifts y from 300 to
    // 279 by step fifteen, and −0.2 … −3.0 = −24 brings it down to 303 on step thirty, where state
    // turns 2.
    EXPECT_FLOAT_EQ((5 + dart->vel) / 5, 1.6f);
    for (int step = 1; step <= 15; ++step) dart->Update();
    EXPECT_NEAR(dart->y, 279, 1e-3);
    EXPECT_NEAR((5 + dart->vel) / 5, 1.0f, 1e-5);
    int steps = 15;
    while (dart->state == 1) {
        dart->Update();
        ++steps;
    }
    EXPECT_EQ(steps, 30);
    EXPECT_EQ(dart->state, 2);
    EXPECT_FLOAT_EQ(dart->x, 400);
    EXPECT_NEAR(dart->y, 303, 1e-3);
    EXPECT_FLOAT_EQ((5 + dart->vel) / 5, 0.4f);
}

TEST_F(DartsWorld, DrawOrderAndReset) {
    Land(1, 300, 250);
    Land(2, 500, 200);
    auto third = TDart::GetDart(3);
    third->ThrowIt(400, 400);
    third->Update();   // high in flight
    // The order seen here matches sorting by y, top first: dart 2 at 200, dart 1 at 250, then dart
    // 3, one step into its flight near y 397.
    TDart::sortby = 8;
    qor_SortList(TDart::list, [](const TDartPtr& a, const TDartPtr& b) { return a->Compare(*b); });
    std::vector<int> ids;
    for (auto& d : TDart::list) ids.push_back(d->id);
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 3}));   // top of the screen first, the flying dart last
    // ResetAll takes every dart off the board (state 0, x −100) and restores id order 1, 2, 3 in
    // the list.
    TDart::ResetAll();
    ids.clear();
    for (auto& d : TDart::list) {
        ids.push_back(d->id);
        EXPECT_EQ(d->state, 0);
        EXPECT_EQ(d->x, -100);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(TDart::GetDart(4), nullptr);
    EXPECT_EQ(TDart::AllDartsThrown(), 0);
}

TEST_F(DartsWorld, ComputerAimSpread) {
    for (int difficulty : {1, 3}) {
        links->difficulty = difficulty;
        // The error bound e is 25 at difficulty 1 and 10 at difficulty 3; x must stay in [400 − e,
        // 400 + e) and y within ±e of the treble 20's middle, 86 above 300, by a whole number of
        // pixels.
        const float e = difficulty == 1 ? 25.0f : 10.0f;
        for (int k = 0; k < 200; ++k) {
            float x = 0, y = 0;
            TDart::GetBoardPosition(x, y, 20, TDart::TRIPLE);
            EXPECT_GE(x, 400 - e);
            EXPECT_LT(x, 400 + e);
            const float dy = y - (300 - 86);
            EXPECT_NEAR(dy, std::round(dy), 1e-3);
            EXPECT_GE(dy, -e);
            EXPECT_LE(dy, e);
        }
    }
    links->difficulty = 0;   // no error outside 1..3
    float x = 0, y = 0;
    TDart::GetBoardPosition(x, y, 6, TDart::DOUBLE);
    // Without error the aim is the ring's middle along the sector's direction: D6 lies at 0
    // degrees, 164 out, so (564, 300).
    EXPECT_NEAR(x, 564, 1e-3);
    EXPECT_NEAR(y, 300, 1e-3);
    // Number 0, in no sector, is aimed along direction 0 too: the treble distance 86 gives x =
    // 486.
    TDart::GetBoardPosition(x, y, 0, TDart::TRIPLE);
    EXPECT_NEAR(x, 486, 1e-3);
    TDart::GetBoardPosition(x, y, 50, TDart::BULLSEYE);
    EXPECT_NEAR(x, 400, 1e-3);
    TDart::GetBoardPosition(x, y, 25, TDart::OUTER_BULL);
    // The outer bull is aimed 10 from the centre, between the bull's 7 and the outer bull's 13.
    EXPECT_NEAR(std::hypot(x - 400, y - 300), 10, 1e-3);
}

TEST(DartsOuts, TableChoiceAndFallbacks) {
    TDart_Outs::list_1.clear();
    TDart_Outs::list_2.clear();
    TDart_Outs::list_3.clear();
    // GetOut(score, dart) reads the table for the darts still in hand, as the answers below show:
    // dart 1 reads list_3, dart 2 list_2, dart 3 list_1.
    TDart_Outs::ReadOutLines("40,D20,D10,D5\n40,T10,,\n", TDart_Outs::list_3);
    TDart_Outs::ReadOutLines("40,20,20,\r\n", TDart_Outs::list_2);
    TDart_Outs::ReadOutLines("40,D20\n\n", TDart_Outs::list_1);
    EXPECT_EQ(TDart_Outs::GetOut(40, 1), "D20");   // the first line wins
    EXPECT_EQ(TDart_Outs::GetOut(40, 2), "20");
    EXPECT_EQ(TDart_Outs::GetOut(40, 3), "");      // a single comma: the first target is empty
    EXPECT_EQ(TDart_Outs::GetOut(40, 4), "D20");
    // A score over 120 gives T20 though no table has a line for it; 120, absent here, gives an
    // empty target, as does a negative score.
    EXPECT_EQ(TDart_Outs::GetOut(121, 1), "T20");
    EXPECT_EQ(TDart_Outs::GetOut(120, 1), "");
    EXPECT_EQ(TDart_Outs::GetOut(-5, 1), "");
    ASSERT_EQ(TDart_Outs::list_1.size(), 2u);   // a blank line is an entry for 0
    EXPECT_EQ(TDart_Outs::list_1.back()->remainingscore, 0);
}

TEST(DartsOuts, ParseOutString) {
    const struct {
        const char* text;
        int number, type;
    } cases[] = {{"T20", 20, 4}, {"D16", 16, 3}, {"BULL", 50, 0}, {"19", 19, 2},
                 {"25", 25, 2},  {"DT5", 0, 4},  {" 7", 7, 2}};   // "DT5" less its T reads as 0
    // Type codes follow RingOf: T gives 4, D 3, BULL 50 with 0, and a bare number 2; 25 comes back
    // as a plain single 25, and a leading space is skipped.
    for (const auto& c : cases) {
        int number = -1, type = -1;
        TDart_Outs::ParseOutString(c.text, number, type);
        EXPECT_EQ(number, c.number) << c.text;
        EXPECT_EQ(type, c.type) << c.text;
    }
    std::set<int> randoms;
    // Text that names no target (the empty string, lower-case bull, a letter) gets a random single
    // from 1 to 20; 180 draws reaching more than ten distinct numbers shows the fallback is not
    // one fixed number.
    for (const char* text : {"", "bull", "x"}) {
        for (int k = 0; k < 60; ++k) {
            int number = 0, type = 0;
            TDart_Outs::ParseOutString(text, number, type);
            EXPECT_EQ(type, 2);
            EXPECT_GE(number, 1);
            EXPECT_LE(number, 20);
            randoms.insert(number);
        }
    }
    EXPECT_GT(randoms.size(), 10u);
}

// The shipped tables: one line per remaining score 2..120 with three commas; the first target finishes
// whenever one dart can, and no target busts when it is hit.
TEST(DartsOuts, AuthoredTablesKeepTheRules) {
    // Scores one target as the shipped tables must write it: BULL, or an optional T or D before a
    // number 1..20 with no padding; anything else clears ok, so 25 fails here.
    const auto points = [](const std::string& t, bool& ok) {
        ok = true;
        if (t == "BULL") return 50;
        int mul = 1;
        std::string n = t;
        if (!t.empty() && (t[0] == 'T' || t[0] == 'D')) {
            mul = t[0] == 'T' ? 3 : 2;
            n = t.substr(1);
        }
        const int v = n.empty() ? 0 : std::atoi(n.c_str());
        if (v < 1 || v > 20 || std::to_string(v) != n) ok = false;
        return v * mul;
    };
    // Scores one dart can reach with the targets allowed above: singles, doubles and trebles of
    // 1..20, and the 50 bull.
    std::set<int> oneDart;
    for (int v = 1; v <= 20; ++v) oneDart.insert({v, 2 * v, 3 * v});
    oneDart.insert(50);
    // Outs_n holds plans for n darts in hand, so only its first n targets are walked, stopping
    // once the score is reached.
    for (int n = 1; n <= 3; ++n) {
        std::ifstream file(std::string(CV_DATA_ROOT_DIR) + "Media/Data/Outs_" + std::to_string(n) + ".txt");
        ASSERT_TRUE(file) << n;
        std::set<int> seen;
        std::string line;
        while (std::getline(file, line)) {
            SCOPED_TRACE("Outs_" + std::to_string(n) + ": " + line);
            // Exactly three commas per line, so empty target fields are still written out; no
            // carriage return is allowed.
            ASSERT_EQ(std::count(line.begin(), line.end(), ','), 3);
            ASSERT_EQ(line.find('\r'), std::string::npos);
            auto out = TDart_Outs::FromLine(line);
            ASSERT_TRUE(seen.insert(out->remainingscore).second);
            int rest = out->remainingscore;
            for (int k = 0; k < n && rest > 0; ++k) {
                const std::string& t = out->target[static_cast<size_t>(k)];
                bool ok = false;
                const int s = points(t, ok);
                ASSERT_TRUE(ok) << "target " << t;
                EXPECT_NE(t, "25");
                // When one dart can finish, that dart must: with 40 left the target has to score
                // 40, such as D20; with 41 left, which no dart makes, any target that does not
                // bust passes.
                if (oneDart.count(rest)) {
                    EXPECT_EQ(s, rest) << "dart " << k + 1 << " must finish";
                }
                // Leaving 1 or going below 0 busts, with no double needed to finish; e.g. 2 left
                // and a 1 hit leaves 1.
                EXPECT_TRUE(rest - s == 0 || rest - s >= 2) << "dart " << k + 1 << " busts";
                rest -= s;
            }
        }
        for (int r = 2; r <= 120; ++r) EXPECT_TRUE(seen.count(r)) << "Outs_" << n << " lacks " << r;
        // Scores are unique, so 119 entries with each of 2..120 present means nothing outside that
        // range.
        EXPECT_EQ(seen.size(), 119u);
    }
}

TEST_F(DartsWorld, LegRules) {
    // Bust by going below 0 keeps the turn's starting score.
    TEngine_Darts::myscore = 32;
    LandOn(1, 20, TDart::TRIPLE);
    // A bust ends the turn on landing: currentdart jumps to 4, and TurnEnd gives back the score
    // the turn began with, 60 being more than 32.
    EXPECT_EQ(TEngine_Darts::currentdart, 4);
    EXPECT_EQ(TEngine_Darts::TurnEnd(32, TDart::GetTotalScore()), 32);
    // Leaving 1 is a bust too.
    TDart::ResetAll();
    TEngine_Darts::currentdart = 2;
    TEngine_Darts::myscore = 2;
    // 2 left and a single 1 leaves 1, which busts; currentplayer stays 1 as the leg is not over.
    LandOn(1, 1, TDart::SINGLE);
    EXPECT_EQ(TEngine_Darts::currentdart, 4);
    EXPECT_EQ(TEngine_Darts::currentplayer, 1);
    // A single wins: no double needed.
    TDart::ResetAll();
    TEngine_Darts::currentdart = 2;
    TEngine_Darts::myscore = 20;
    TEngine_Darts::totaldartcount = 10;
    LandOn(1, 20, TDart::SINGLE);
    // currentplayer 3 marks a decided leg; this one is won on a single 20 with 20 left.
    EXPECT_EQ(TEngine_Darts::currentplayer, 3);
    EXPECT_NE(profile->achievements[14], 0);
    EXPECT_EQ(profile->achievements[17], 0);   // the tenth dart is too late
    // 100 − 60 = 40 stands; 61 − 60 would leave 1, so 61 is kept.
    EXPECT_EQ(TEngine_Darts::TurnEnd(100, 60), 40);
    EXPECT_EQ(TEngine_Darts::TurnEnd(61, 60), 61);
}

TEST_F(DartsWorld, HumanAchievementsAndTheComputerEarnsNone) {
    // 180 from 150 is a bust but still earns 15; a bullseye earns 16 at landing.
    TEngine_Darts::myscore = 150;
    LandOn(1, 20, TDart::TRIPLE);
    LandOn(2, 20, TDart::TRIPLE);
    // The award for 180 waits for the third treble; two trebles, 120 so far, earn nothing.
    EXPECT_EQ(profile->achievements[15], 0);
    LandOn(3, 20, TDart::TRIPLE);
    EXPECT_NE(profile->achievements[15], 0);
    EXPECT_EQ(TEngine_Darts::TurnEnd(150, TDart::GetTotalScore()), 150);
    TDart::ResetAll();
    // The same bullseye thrown as player 2 leaves achievement 16 unset.
    TEngine_Darts::currentplayer = 2;
    TEngine_Darts::oppscore = 400;
    LandOn(1, 50, TDart::BULLSEYE);
    EXPECT_EQ(profile->achievements[16], 0);
    TDart::ResetAll();
    TEngine_Darts::currentplayer = 1;
    TEngine_Darts::myscore = 400;
    LandOn(1, 50, TDart::BULLSEYE);
    EXPECT_NE(profile->achievements[16], 0);
    // The computer reaching 0 loses the leg for the human, with no achievement.
    auto fresh = std::make_shared<TProfile>();
    fresh->dateGame = profile->dateGame;
    gMyProfile = fresh;
    TDart::ResetAll();
    TEngine_Darts::currentplayer = 2;
    TEngine_Darts::oppscore = 40;
    // D20 from 40 finishes the computer's leg: the leg is decided, yet the human earns nothing.
    LandOn(1, 20, TDart::DOUBLE);
    EXPECT_EQ(TEngine_Darts::currentplayer, 3);
    EXPECT_EQ(fresh->achievements[14], 0);
}

TEST_F(DartsWorld, ScriptedNineDartLeg) {
    // 501 = 180 + 180 + T20 T19 D12.
    const int legs[3][3][2] = {{{20, 4}, {20, 4}, {20, 4}}, {{20, 4}, {20, 4}, {20, 4}}, {{20, 4}, {19, 4}, {12, 3}}};
    for (int turn = 0; turn < 3; ++turn) {
        TDart::ResetAll();
        TEngine_Darts::currentdart = 1;
        for (int d = 0; d < 3; ++d) {
            // Counters rise before each landing, so the winning D12 lands with totaldartcount 9,
            // inside the limit the tenth dart misses in LegRules.
            ++TEngine_Darts::totaldartcount;
            ++TEngine_Darts::currentdart;
            LandOn(d + 1, legs[turn][d][0], legs[turn][d][1]);
        }
        // TurnEnd is applied only while the leg is still open; the winning dart has already set
        // currentplayer to 3.
        if (TEngine_Darts::currentplayer == 1) {
            TEngine_Darts::myscore = TEngine_Darts::TurnEnd(TEngine_Darts::myscore, TDart::GetTotalScore());
        }
    }
    EXPECT_EQ(TEngine_Darts::currentplayer, 3);
    EXPECT_EQ(TEngine_Darts::totaldartcount, 9);
    EXPECT_NE(profile->achievements[14], 0);
    EXPECT_NE(profile->achievements[15], 0);
    EXPECT_NE(profile->achievements[17], 0);
}

TEST_F(DartsWorld, ComputerLegsAlwaysEnd) {
    // Loads the shipped checkout tables, so these legs follow the real plans with each
    // difficulty's aim error.
    TDart_Outs::LoadOuts();
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        links->difficulty = difficulty;
        for (int seed = 1; seed <= 40; ++seed) {
            SeedRnd(seed * 31 + difficulty);
            TEngine_Darts::oppscore = 501;
            TEngine_Darts::currentplayer = 2;
            int turns = 0;
            // The 400-turn cap keeps a leg that never ends from hanging the test; it then fails
            // with its difficulty and seed.
            while (TEngine_Darts::currentplayer == 2 && turns < 400) {
                TDart::ResetAll();
                TEngine_Darts::currentdart = 1;
                while (TEngine_Darts::currentdart <= 3) {
                    // The target is looked up for the score left after the darts already thrown
                    // this turn, and the dart number picks the table.
                    const std::string target =
                        TDart_Outs::GetOut(TEngine_Darts::oppscore - TDart::GetTotalScore(), TEngine_Darts::currentdart);
                    int number = 0, type = 0;
                    TDart_Outs::ParseOutString(target, number, type);
                    float x = 0, y = 0;
                    TDart::GetBoardPosition(x, y, number, type);
                    auto dart = TDart::GetDart(TEngine_Darts::currentdart);
                    dart->ThrowIt(x, y);
                    // currentdart moves on before the flight ends, so a bust that sets it to 4 on
                    // landing also ends the inner loop.
                    ++TEngine_Darts::currentdart;
                    while (dart->state == 1) dart->Update();
                }
                if (TEngine_Darts::currentplayer == 2) {
                    TEngine_Darts::oppscore = TEngine_Darts::TurnEnd(TEngine_Darts::oppscore, TDart::GetTotalScore());
                }
                ++turns;
                TScreenMessage::ClearAll();
            }
            EXPECT_EQ(TEngine_Darts::currentplayer, 3) << "difficulty " << difficulty << " seed " << seed;
        }
    }
}

// The score boxes count the thrower's score down dart by dart during a turn; once the leg is decided they
// show both scores as stored, so the winner's box keeps his score from before the deciding turn (it does
// not drop to 0), on either side.
TEST_F(DartsWorld, ScoreBoxesOfADecidedLegKeepTheScoresFromBeforeTheDecidingTurn) {
    // A GUI of its own: two panels with one score label each, both handed to the engine through
    // lbl_scores, plus the tip label.
    qorgui_Init();
    qor_GUI::Reset();
    qor_TPanel* mine = qor_CreatePanel("pan_dartscore1", 0, 0, 200, 100, nullptr);
    qor_TPanel* theirs = qor_CreatePanel("pan_dartscore2", 600, 0, 200, 100, nullptr);
    TEngine_Darts::lbl_scores = {qor_CreateLabel("lbl_score", "", 0, 0, 0, 20, 0, 0, mine),
                                 qor_CreateLabel("lbl_score", "", 0, 0, 0, 20, 0, 0, theirs)};
    TEngine_Darts::lbl_tip = qor_CreateLabel("lbl_tip", "", 0, 40, 0, 20, 0, 0, mine);
    const auto shown = [] {
        return TEngine_Darts::lbl_scores[0]->GetText() + " " + TEngine_Darts::lbl_scores[1]->GetText();
    };
    TEngine_Darts::myscore = 25;
    TEngine_Darts::oppscore = 301;
    TEngine_Darts::UpdateScorePanels();
    EXPECT_EQ(shown(), "25 301");
    LandOn(1, 5, TDart::TRIPLE);
    // Mid-turn the thrower's box counts down: 25 − 15 for the treble 5 shows 10.
    EXPECT_EQ(shown(), "10 301");
    LandOn(2, 5, TDart::DOUBLE);
    ASSERT_EQ(TEngine_Darts::currentplayer, 3);
    // The double 5 takes the last 10 and decides the leg; the box goes back to the stored 25
    // instead of 0.
    EXPECT_EQ(shown(), "25 301");
    // The computer's win the same way.
    TDart::ResetAll();
    TEngine_Darts::currentplayer = 2;
    TEngine_Darts::currentdart = 1;
    TEngine_Darts::myscore = 87;
    TEngine_Darts::oppscore = 40;
    LandOn(1, 20, TDart::DOUBLE);
    ASSERT_EQ(TEngine_Darts::currentplayer, 3);
    EXPECT_EQ(shown(), "87 40");
    // The engine's label statics are cleared before the GUI is reset, so no later test updates
    // labels from this one.
    TEngine_Darts::lbl_scores = {};
    TEngine_Darts::lbl_tip = nullptr;
    qor_GUI::Reset();
}

// Tables that a reader takes (every line throws a dart the board has) but that are no checkouts, D20 for
// every score or 1 for every score, give way to the built-in tables, and the computer finishes its legs.
TEST_F(DartsWorld, UselessTablesGiveWayAndTheComputerFinishesItsLegs) {
    RegisterEmbeddedFiles();
    const std::string saved = gAppLoc;
    // A temporary data root holding only these tables, so LoadOuts reads them instead of the
    // shipped ones; the real root comes back at the end.
    gAppLoc = cvtest::MakeTempDir("useless-outs") + "/";
    plat::CreateDir(gAppLoc + "Media");
    plat::CreateDir(gAppLoc + "Media/Data");
    for (const char* target : {"D20", "1"}) {
        SCOPED_TRACE(target);
        for (int n = 1; n <= 3; ++n) {
            std::ofstream file(gAppLoc + "Media/Data/Outs_" + std::to_string(n) + ".txt", std::ios::binary);
            // Each line has three commas and a target the board has, so the reader takes it: D20
            // or 1 for each score from 2 to 501, a checkout only by chance, as D20 at 40.
            for (int score = 2; score <= 501; ++score) file << score << ',' << target << ",,\n";
        }
        // LoadOuts turns such tables down for the built-in ones: 30 with one dart in hand gets
        // D15, 200 on the first dart T20.
        TDart_Outs::LoadOuts();
        EXPECT_EQ(TDart_Outs::GetOut(30, 3), "D15");   // the built-in one-dart table
        EXPECT_EQ(TDart_Outs::GetOut(200, 1), "T20");
        for (int seed = 1; seed <= 5; ++seed) {
            SeedRnd(seed * 7);
            TEngine_Darts::oppscore = 501;
            TEngine_Darts::currentplayer = 2;
            int turns = 0;
            // The same loop as the computer legs above, capped at 200 turns; a leg still open is
            // reported with the score left.
            while (TEngine_Darts::currentplayer == 2 && turns < 200) {
                TDart::ResetAll();
                for (TEngine_Darts::currentdart = 1; TEngine_Darts::currentdart <= 3;) {
                    int number = 0, type = 0;
                    TDart_Outs::ParseOutString(
                        TDart_Outs::GetOut(TEngine_Darts::oppscore - TDart::GetTotalScore(), TEngine_Darts::currentdart),
                        number, type);
                    float x = 0, y = 0;
                    TDart::GetBoardPosition(x, y, number, type);
                    // The post-increment throws dart currentdart and moves the counter on before
                    // the flight, as in the loop above.
                    auto dart = TDart::GetDart(TEngine_Darts::currentdart++);
                    dart->ThrowIt(x, y);
                    while (dart->state == 1) dart->Update();
                }
                if (TEngine_Darts::currentplayer == 2) {
                    TEngine_Darts::oppscore = TEngine_Darts::TurnEnd(TEngine_Darts::oppscore, TDart::GetTotalScore());
                }
                ++turns;
                TScreenMessage::ClearAll();
            }
            EXPECT_EQ(TEngine_Darts::currentplayer, 3) << "seed " << seed << ": " << TEngine_Darts::oppscore << " left";
        }
    }
    // The real root and its tables are put back, so later tests that call GetOut see the shipped
    // plans.
    gAppLoc = saved;
    TDart_Outs::LoadOuts();
}

}  // namespace
