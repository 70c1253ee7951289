// Every screen of a running career rendered offscreen at 800 x 600 through the real layouts, skin and set-ups;
// the pictures are kept in <build>/screens-golden/ to be looked at, and the pixels that carry meaning are
// checked: panels where the layouts put them, a tournament badge on the planner, the shop's dark buttons,
// the draw boxes of a 32 and a 128 draw where the bracket puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ScreensGL.h"
#include "career/TFixture.h"
#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "screens/MessageBox.h"
#include "screens/TScreen_Finances.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Home.h"
#include "screens/TScreen_NewPlayer.h"
#include "screens/TScreen_Options.h"
#include "screens/TScreen_Start.h"
#include "screens/TScreen_Tournament.h"
#include "services/Locale.h"
#include "shell/Formatting.h"

namespace {

int R(uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
int G(uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
int B(uint32_t p) { return static_cast<int>(p & 0xFF); }

// How many distinct colours a rectangle holds: a drawn panel with text has many, a flat area few.
int Colours(const plat::TPixmap& px, int x, int y, int w, int h) {
    std::vector<uint32_t> seen;
    for (int j = y; j < y + h; j += 2) {
        for (int i = x; i < x + w; i += 2) {
            const uint32_t c = px.ReadPixel(i, j) & 0xFFFFFFu;
            if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
            if (seen.size() > 64) return 64;
        }
    }
    return static_cast<int>(seen.size());
}

class ScreensGolden : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(screensgl::StartScreens(800, 600));
        SetMessageResponder([](const std::string&, int) { return 1; });
        gMyProfile = TProfile::Create("Ada", "Quill", 14, 3, 61, "golden");
        TVirodo_Player::UpdateRanking();
    }
    static void TearDownTestSuite() {
        SetMessageResponder(nullptr);
        gMyProfile.reset();
        plat::CloseGraphics();
    }
    plat::PixmapPtr Shot(const std::string& name) {
        plat::PixmapPtr px = screensgl::Frame();
        EXPECT_TRUE(plat::SavePixmapPNG(*px, screensgl::ShotPath(name)));
        return px;
    }
};

TEST_F(ScreensGolden, TitleScreen) {
    TScreen_Start::SetUpScreen();
    TScreen_Start::ButtonLoadGamePanel();
    const auto px = Shot("title");
    // The four main buttons and the open load panel.
    EXPECT_GT(Colours(*px, 290, 250, 220, 44), 8);
    EXPECT_GT(Colours(*px, 530, 230, 260, 280), 8);
    TScreen_Start::ButtonLoadGamePanel();
}

TEST_F(ScreensGolden, HomeWithATournamentWeekPlanned) {
    const int week = GetWeekOfTheYear(gMyProfile->dateGame);
    const auto t = TVirodo_Tournament::GetTournamentByWeek(week + 1, 1);
    ASSERT_TRUE(t);
    for (int s = 3; s < 6; ++s) gMyProfile->planner[static_cast<size_t>(s)] = t->id + 100;
    gMyProfile->planner[7] = 5;
    TScreen_Home::SetUpScreen();
    const auto px = Shot("home-planner");
    // Slot 3 (week 2, first day) shows the tournament: its two later slots are hidden.
    EXPECT_EQ(TScreen_Home::btn_Planner[4]->gHidden, 1);
    EXPECT_EQ(TScreen_Home::btn_Planner[3]->gHidden, 0);
    EXPECT_NE(TScreen_Home::btn_Planner[3]->gButtonImage, TScreen_Home::btn_Planner[0]->gButtonImage);
    // Header, planner, profile and news panels are drawn where the layouts put them.
    EXPECT_GT(Colours(*px, 0, 0, 800, 50), 8);
    EXPECT_GT(Colours(*px, 10, 58, 780, 226), 16);
    EXPECT_GT(Colours(*px, 10, 292, 260, 252), 16);
    EXPECT_GT(Colours(*px, 280, 292, 510, 252), 8);
    for (auto& p : gMyProfile->planner) p = 0;
}

TEST_F(ScreensGolden, Finances) {
    TScreen_Finances::SetUpScreen();
    const auto px = Shot("finances");
    // Unowned shop items are drawn almost black.
    auto* car = TScreen_Finances::btn_CarsBuy[0];
    ASSERT_NE(car, nullptr);
    // pan_financescars at (274, 58), the first button at (10, 30) in it, 94 x 68.
    const int cx = 274 + 10 + 47;
    const int cy = 58 + 30 + 34;
    const uint32_t p = px->ReadPixel(cx, cy);
    EXPECT_LT(R(p) + G(p) + B(p), 200);
}

TEST_F(ScreensGolden, TheDateBarFollowsTheDaysOntoTheScreenAnActivityOpens) {
    using H = TScreen_HeaderNavDate;
    ASSERT_NE(H::lbl_Date, nullptr);
    struct Case {
        int slot;
        int activity;
        const char* screen;
    };
    const Case cases[] = {{0, 6, "screen_finances"}, {1, 5, "screen_training"}};
    TScreen_Home::SetUpScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        gMyProfile->GetPlayer()->energy = 100;
        gMyProfile->planner[static_cast<size_t>(c.slot)] = c.activity;
        H::ButtonPlay();   // two days pass, then the activity's screen opens
        ASSERT_EQ(qor_ScreenName(), c.screen);
        EXPECT_EQ(H::lbl_Date->GetText(), GetStringDate(gMyProfile->dateGame, 1));
        EXPECT_EQ(H::lbl_Date_Day->GetText(), GetStringDayOfTheWeek(gMyProfile->dateGame.GetWeekday()));
        Shot(std::string("date-bar-") + c.screen);
        H::ButtonPlay();   // home again
    }
}

TEST_F(ScreensGolden, NewPlayer) {
    TScreen_NewPlayer::SetUpScreen();
    const auto px = Shot("newplayer");
    EXPECT_GT(Colours(*px, 150, 66, 500, 420), 16);
    // The skin swatch shows the chosen colour.
    auto* can = TScreen_NewPlayer::can_Skin;
    ASSERT_NE(can, nullptr);
    // pan_newplayer at (150, 66), the swatch at (300, 202) in it.
    const uint32_t s = px->ReadPixel(150 + 300 + 20, 66 + 202 + 14);
    EXPECT_EQ(R(s), 220);
    EXPECT_EQ(G(s), 182);
    EXPECT_EQ(B(s), 162);
}

TEST_F(ScreensGolden, Options) {
    TScreen_Home::SetUpScreen();
    TScreen_Options::SetUpScreen();
    const auto px = Shot("options");
    EXPECT_GT(Colours(*px, 100, 58, 600, 486), 16);
    EXPECT_EQ(TScreen_Options::btn_Options_Difficulty2->gAlpha, 1.0f);
    EXPECT_EQ(TScreen_Options::btn_Options_Difficulty1->gAlpha, 0.5f);
    TScreen_Options::ButtonOptionsOK();
}

// The header's title is the game's on every screen but the options: however the options are left, the
// screens after them show it again.
TEST_F(ScreensGolden, TheHeaderTitleIsTheGamesAgainOnceTheOptionsAreLeft) {
    using H = TScreen_HeaderNavDate;
    ASSERT_NE(H::lbl_Title, nullptr);
    const std::string title = GetLocaleText("AppTitle");
    struct Case {
        const char* how;
        void (*leave)();
    };
    const Case cases[] = {
        {"OK", [] { TScreen_Options::ButtonOptionsOK(); }},
        {"the header's options button", [] { TScreen_Options::SetUpScreen(); }},
        {"the header's quit button, then the career again", [] {
             H::ButtonQuitGame();   // answered yes: the career is saved and the title screen opens
             ASSERT_EQ(qor_ScreenName(), "screen_start");
             gMyProfile = TProfile::Create("Ada", "Quill", 14, 3, 61, "golden");
             TVirodo_Player::UpdateRanking();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TScreen_Home::SetUpScreen();
        TScreen_Options::SetUpScreen();
        ASSERT_EQ(H::lbl_Title->GetText(), GetLocaleText("Options"));
        c.leave();
        ASSERT_TRUE(gMyProfile);
        for (const auto& open : {TScreen_Home::SetUpScreen, TScreen_Finances::SetUpScreen}) {
            open();
            EXPECT_EQ(H::lbl_Title->GetText(), title) << qor_ScreenName();
        }
        TScreen_Tournament::SetUpScreen_Calendar();
        EXPECT_EQ(H::lbl_Title->GetText(), title) << qor_ScreenName();
    }
    TScreen_Home::SetUpScreen();
    Shot("home-after-options");
}

TEST_F(ScreensGolden, CalendarAndDraws) {
    TScreen_Tournament::SetUpScreen_Calendar();
    const auto cal = Shot("calendar");
    EXPECT_GT(Colours(*cal, 10, 58, 780, 486), 16);

    // A 32 draw and a 128 draw, made as the first day of their weeks makes them.
    for (int entrants : {32, 128}) {
        TVirodo_TournamentPtr t;
        for (const auto& e : TVirodo_Tournament::list) {
            if (e->entrants == entrants) {
                t = e;
                break;
            }
        }
        ASSERT_TRUE(t) << entrants;
        t->SetUpTournament();
        TScreen_Tournament::SetUpScreen_Tournament(t->id);
        const auto px = Shot("draw-" + std::to_string(entrants));
        ASSERT_EQ(TScreen_Tournament::viewstage, 1);
        // The first box of the left half: centred 270 (128) or 280 (32) left of the draw's centre column.
        const int cx = (760 - 70) / 2;
        const int side = entrants == 128 ? 270 : 280;
        auto* canvas = TScreen_Tournament::can_Tournament;
        // pan_tournament at (10, 58), the canvas at (10, 70) in it.
        const int ox = 10 + static_cast<int>(canvas->gX);
        const int bx = ox + cx - side;
        const int by = 58 + static_cast<int>(canvas->gY) + 10;
        EXPECT_GT(Colours(*px, bx - 45, by - 6, 90, 32), 4) << entrants;
        // The right half's first box mirrors it.
        EXPECT_GT(Colours(*px, ox + cx + side - 45, by - 6, 90, 32), 4) << entrants;
        // Between the halves, at the draw's centre, nothing is drawn in the first round.
        EXPECT_LE(Colours(*px, ox + cx - 20, by - 6, 40, 32), 8) << entrants;

        // A second round with its fixtures, viewed from the first: its tab stays readable, a button of the
        // theme's colour under the white caption rather than white on white.
        qor_TButton* second = TVirodo_Tournament::btn_Tournament_Stage[1];
        ASSERT_NE(second, nullptr);
        second->SetAlpha(1.0f);
        TScreen_Tournament::ButtonChooseStage(1);
        const auto tabs = Shot("draw-tabs-" + std::to_string(entrants));
        const int tx = 10 + static_cast<int>(second->gX);
        const int ty = 58 + static_cast<int>(second->gY);
        int white = 0;
        int all = 0;
        for (int y = ty + 2; y < ty + static_cast<int>(second->gH) - 2; ++y) {
            for (int x = tx + 2; x < tx + static_cast<int>(second->gW) - 2; ++x, ++all) {
                const uint32_t p = tabs->ReadPixel(x, y);
                if (R(p) > 230 && G(p) > 230 && B(p) > 230) ++white;
            }
        }
        EXPECT_LT(white * 3, all) << entrants << ": the played round's tab is white";
    }
    TFixture::list.clear();
}

}  // namespace
