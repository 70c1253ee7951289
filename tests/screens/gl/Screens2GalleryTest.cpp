// The training, sponsors, achievements, pre-match, statistics, pause, instructions and help screens drawn
// offscreen at 800x600 from the shipped layouts, texts and art, saved as PNGs beside the build for a look,
// with the pixels that carry meaning checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "career/CareerTestWorld.h"
#include "career/TNation.h"
#include "career/TShopItem.h"
#include "career/TVirodo_Player.h"
#include "gui/LayoutReader.h"
#include "gui/GuiTheme.h"
#include "gui/SharedGadgets.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TProgressBar.h"
#include "match/TEngine_Match.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "screens/MessageBox.h"
#include "screens/ScreenGadgetRefs.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Achievements.h"
#include "screens/THelpPage.h"
#include "screens/TScreen_Help.h"
#include "screens/TScreen_Instrucs.h"
#include "screens/TScreen_Match.h"
#include "screens/TScreen_MatchStats.h"
#include "screens/TScreen_Pause.h"
#include "screens/TScreen_Sponsors.h"
#include "screens/TScreen_Training.h"
#include "services/Locale.h"
#include "shell/Backgrounds.h"
#include "shell/Drawing.h"
#include "shell/EmbeddedFiles.h"
#include "shell/Globals.h"
#include "shell/GraphicsSetup.h"
#include "shell/SharedImages.h"
#include "shell/Tuning.h"

namespace {

struct Rgb {
    int r, g, b;
};

// The mean brightness (r + g + b) of a rectangle.
int Brightness(const plat::PixmapPtr& px, int x, int y, int w, int h) {
    long sum = 0;
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            const uint32_t v = px->ReadPixel(i, j);
            sum += static_cast<long>(((v >> 16) & 0xFF) + ((v >> 8) & 0xFF) + (v & 0xFF));
        }
    }
    return static_cast<int>(sum / (w * h));
}

// Where a gadget's top-left corner lies on the display: its own place plus its parents', the panel's too.
int ScreenX(const qor_TGadget* g) {
    float x = 0;
    for (; g; g = g->gParent) x += g->gX;
    return static_cast<int>(x);
}
int ScreenY(const qor_TGadget* g) {
    float y = 0;
    for (; g; g = g->gParent) y += g->gY;
    return static_cast<int>(y);
}

Rgb At(const plat::PixmapPtr& px, int x, int y) {
    const uint32_t v = px->ReadPixel(x, y);
    return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)};
}

class Screens2Gallery : public cvtest::CareerWorld {
protected:
    static void SetUpTestSuite() {
        RegisterEmbeddedFiles();
        plat::GraphicsSettings s;
        s.width = 800;
        s.height = 600;
        s.wantAccum = false;
        ASSERT_TRUE(plat::OpenGraphics(s));
        gScreenW = 800;
        gScreenH = 600;
        SetDesignOffsets();
        gAppLoc = CV_DATA_ROOT_DIR;
        ReadTuningValues();
        LoadSharedImages();
    }
    static void TearDownTestSuite() { plat::CloseGraphics(); }

    void SetUp() override {
        CareerWorld::SetUp();
        // The GUI's first start-up empties the language table: load the table after it.
        qorgui_Init();
        LoadLocaleFile(gAppLoc + "Languages/Languages.kvt");
        SetCurrentLocale("en");
        qor_GUI::Reset();
        plat::Begin2D();
        plat::SetMaskColor(255, 0, 255);
        static const bool parsers = [] {
            xmlqorgui_Init();
            qor_Initialise_XML();
            return true;
        }();
        (void)parsers;
        qor_LoadSkin(gAppLoc + "Skin");
        SetUpFonts();
        qor_ParseGUI();
        qor_SetGuiColour(CDEFCOL1, CDEFCOL2, CDEFCOL3, OpPanelAlpha, CDEFCOL4);
        SetMessageResponder([](const std::string&, int) { return 1; });
        TNation::LoadData();
        NewCareer();
        // The header and the dialogs' shared panels serve every screen drawn here: their references are set
        // anew over these layouts.
        BindSharedGadgets();
        TScreen_HeaderNavDate::SetUp();
        TScreen_Training::SetUp();
        TScreen_Sponsors::SetUp();
        TScreen_Achievements::SetUp();
        TScreen_Match::SetUp();
        TScreen_MatchStats::SetUp();
        TScreen_Pause::SetUp();
        TScreen_Instrucs::SetUp();
        TScreen_Help::SetUp();
    }
    void TearDown() override {
        SetMessageResponder(nullptr);
        qor_GUI::Reset();
        cvtest::ForgetScreenGadgets();
        CareerWorld::TearDown();
    }

    // One management frame as the main loop draws it, read back before any flip.
    plat::PixmapPtr Render(const std::string& file, const plat::ImagePtr& background = nullptr) {
        plat::SetViewport(0, 0, 800, 600);
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
        ResetDrawing("FFFFFF", 1, 1, 0, 3);
        DrawFullScreen(background ? background : BackgroundForScreen(qor_ScreenName()));
        qor_Refresh();
        plat::PixmapPtr px = plat::GrabPixmap(0, 0, 800, 600);
        const std::filesystem::path dir = std::filesystem::path(CV_TEST_BINARY_DIR) / "gallery" / "screens2";
        std::filesystem::create_directories(dir);
        plat::SavePixmapPNG(*px, (dir / (file + ".png")).string());
        return px;
    }
};

TEST_F(Screens2Gallery, Training) {
    TShopItem::GetSelectedItemFromList(0, 3)->m_Owned = 1;
    auto p = TVirodo_Player::GetPlayerById(gMyProfile->id);
    p->abServe = 7;
    p->abForehand = 20;
    p->abBackhand = 0;
    p->energy = 64.0f;
    TScreen_Training::trainingdone = 0;
    TScreen_Training::SetUpScreen();
    // The header shows the career's cash through the gadgets of these layouts, not those of an earlier GUI.
    qor_TProgressBar* bar = TScreen_HeaderNavDate::prg_Title;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar, qor_FindGadget<qor_TProgressBar>("pan_header/prg_title"));
    EXPECT_EQ(bar->gHidden, 0);
    const plat::PixmapPtr px = Render("training");
    // The owned gym item shows its own colours, the next one is darkened.
    qor_TButton* owned = TScreen_Training::btn_GymBuy[0];
    qor_TButton* other = TScreen_Training::btn_GymBuy[1];
    EXPECT_GT(Brightness(px, ScreenX(owned), ScreenY(owned), 94, 78),
              2 * Brightness(px, ScreenX(other), ScreenY(other), 94, 78));
}

TEST_F(Screens2Gallery, Sponsors) {
    gMyProfile->sponsor_Level = {2, 0, 0, 6, 1, 0};
    gMyProfile->sponsor_Selected = {2, 0, 0, 21, 0, 0};
    TScreen_Sponsors::SetUpScreen();
    const plat::PixmapPtr px = Render("sponsors");
    qor_TButton* chosen = TScreen_Sponsors::btn_Sponsor[20];
    qor_TButton* open = TScreen_Sponsors::btn_Sponsor[19];
    qor_TButton* locked = TScreen_Sponsors::btn_Sponsor[2];
    const int c = Brightness(px, ScreenX(chosen), ScreenY(chosen), 100, 64);
    const int o = Brightness(px, ScreenX(open), ScreenY(open), 100, 64);
    const int l = Brightness(px, ScreenX(locked), ScreenY(locked), 100, 64);
    EXPECT_GT(c, 2 * o);   // the chosen level in its own colours, the open ones dark
    EXPECT_GT(std::abs(o - l), 5);   // and the locked ones faded over the panel
}

TEST_F(Screens2Gallery, Achievements) {
    const int today = gMyProfile->dateGame.GetJulian();
    gMyProfile->achievements[3] = today - 3;
    gMyProfile->achievements[9] = today;
    TScreen_Achievements::SetUpScreen();
    Render("achievements");
}

TEST_F(Screens2Gallery, PreMatch) {
    auto human = TVirodo_Player::GetPlayerById(gMyProfile->id);
    auto other = TVirodo_Player::list.front();
    human->energy = 88.0f;
    human->abServe = 7;
    TScreen_Match::SetUpScreen(other, human, 0, 0);
    const plat::PixmapPtr px = Render("prematch", imgBg_Main1);
    // Seven half stars of serve on panel 2: the fourth star's left half is in the serve colour (cyan).
    qor_TCanvas* serve = TScreen_Match::prg_Ability_P2[0];
    const int w = plat::ImageWidth(imgStarL);
    auto cyan = [&](int half) {
        int n = 0;
        for (int j = 0; j < 16; ++j) {
            for (int i = 0; i < w; ++i) {
                const Rgb c = At(px, ScreenX(serve) + 12 + half * w + i, ScreenY(serve) + 30 + j);
                if (c.r < 90 && c.g > 150 && c.b > 150) ++n;
            }
        }
        return n;
    };
    EXPECT_GT(cyan(6), 10);   // the seventh half star
    EXPECT_EQ(cyan(7), 0);    // and no eighth
    // The court keeps drawing its scoreboard under this screen, in the display's top-left corner (to x 304,
    // y 52): no panel of the screen lies under it on an 800 x 600 display.
    for (const char* name : {"pan_matchplayer1", "pan_matchplayer2", "pan_abilities_p1", "pan_abilities_p2",
                             "pan_matchdetails", "pan_matchnav"}) {
        const qor_TPanel* p = qor_GetPanel(name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_TRUE(p->gX >= 304 || p->gY >= 52) << name << " at " << p->gX << "," << p->gY;
    }
}

TEST_F(Screens2Gallery, MatchStatistics) {
    auto a = TVirodo_Player::list.front();
    auto b = TVirodo_Player::GetPlayerById(gMyProfile->id);
    a->winners = 12;
    a->firstserves = 2;
    a->servecount = 3;
    TEngine_Match::history = {};
    TEngine_Match::history[0] = {6, 4};
    TEngine_Match::history[1] = {3, 6};
    TEngine_Match::history[2] = {7, 5};
    TScreen_MatchStats::SetUpScreen(a, b);
    Render("matchstats", imgBg_Main1);
    TEngine_Match::history = {};
}

TEST_F(Screens2Gallery, PauseAndInstructions) {
    qor_SetScreen("screen_paused", 0);
    Render("pause", imgBg_Main1);
    std::string text = GetLocaleText("CINSTRUCS_TRAININGSERVE");
    text.replace(text.find("$numpoints"), 10, "30");
    text.replace(text.find("$numballs"), 9, "20");
    TScreen_Instrucs::SetUpInstrucs(text, 0);
    qor_SetScreen("screen_instrucs", 0);
    Render("instructions", imgBg_Main1);
    TScreen_Instrucs::SetUpInstrucs(GetLocaleText("CMESSAGE_TRAININGSUCCESS"), 1);
    Render("instructions_success", imgBg_Main1);
}

TEST_F(Screens2Gallery, Help) {
    qor_SetScreen("screen_training", 0);
    TScreen_Help::OpenHelp();
    const plat::PixmapPtr px = Render("help_training");
    // The page is drawn on the help background: the canvas's centre is light paper, not the dimmed screen.
    qor_TCanvas* c = TScreen_Help::can_Help;
    const Rgb paper = At(px, ScreenX(c) + 500, ScreenY(c) + 400);
    EXPECT_GT(paper.r + paper.g + paper.b, 450);
    if (THelpPage::totalpages > 0) {
        THelpPage::PageNext();
        Render("help_training_page2");
    }
    TScreen_Help::CloseHelp();
    for (const char* screen : {"screen_sponsors", "screen_newplayer", "screen_home"}) {
        qor_SetScreen(screen, 0);
        TScreen_Help::OpenHelp();
        Render(std::string("help_") + (screen + 7));
        TScreen_Help::CloseHelp();
    }
}

}  // namespace
