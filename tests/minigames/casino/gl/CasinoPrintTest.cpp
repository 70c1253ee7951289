// What the casino prints outside its gadgets, as the player sees it at 800 x 600 and at 1024 x 768: the
// blackjack felt's rules and chip tray (a picture stretched over the display while the panels, cards and
// banners keep their size) stay clear of the header, the panels, the card rows, the totals and the result
// banners; the roulette felt's chip tray stays clear of the header, the panels and the table's panel; and
// the roulette's result number reads against its box in each of its three colours. Each size
// runs in a child process of its own (the screens' globals are made once a process); every frame is kept
// beside the build to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "career/TProfile.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TScreen.h"
#include "minigames/casino/CasinoGadgets.h"
#include "minigames/casino/CasinoHub.h"
#include "minigames/casino/TCard.h"
#include "minigames/casino/TRoulette.h"
#include "minigames/casino/TRouletteBall.h"
#include "minigames/casino/TRouletteWheel.h"
#include "screens/gl/ScreensGL.h"
#include "shell/Globals.h"

namespace {

struct Rect {
    int x, y, w, h;
    bool Holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

Rect RectOf(const qor_TGadget* g) {
    float x = 0, y = 0;
    for (const qor_TGadget* q = g; q; q = q->gParent) {
        x += q->gX;
        y += q->gY;
    }
    return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(g->gW), static_cast<int>(g->gH)};
}

int Red(uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
int Green(uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
int Blue(uint32_t p) { return static_cast<int>(p & 0xFF); }

// The felt's printed rules: pale letters, greyer than the felt and bluer than the gold edge of the rail.
bool RuleLetter(uint32_t p) {
    return Red(p) > 90 && Green(p) >= Red(p) && Green(p) - Red(p) < 45 && Blue(p) > 95;
}
// The tray's white chip.
bool WhiteChip(uint32_t p) { return Red(p) > 200 && Green(p) > 200 && Blue(p) > 200; }

// The CIELAB distance of two colours: about 2 is the least a person notices, 50 and more tells two colours
// clearly apart.
std::array<double, 3> Lab(int r, int g, int b) {
    auto lin = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double R = lin(r), G = lin(g), B = lin(b);
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    const double x = f((0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.95047);
    const double y = f(0.2126 * R + 0.7152 * G + 0.0722 * B);
    const double z = f((0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.08883);
    return {116.0 * y - 16.0, 500.0 * (x - y), 200.0 * (y - z)};
}
double ColourDistance(uint32_t p, const std::array<int, 3>& c) {
    const auto a = Lab(Red(p), Green(p), Blue(p));
    const auto b = Lab(c[0], c[1], c[2]);
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

std::string ShotPath(int width, const std::string& what) {
    const std::string dir = std::string(CV_TEST_BINARY_DIR) + "/casino_print";
    plat::CreateDir(dir, true);
    return dir + "/" + what + "_" + std::to_string(width) + ".png";
}

// The check at each display size in a child process of its own; the faults it finds fail the test, each on
// a line of the child's output.
void AtBothSizes(const std::function<void(std::vector<std::string>&)>& check) {
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        EXPECT_EXIT(
            {
                std::vector<std::string> faults;
                qor_GUI::Reset();
                if (!screensgl::StartScreensAt(cvtest::MakeTempDir("casino_print"), w, h)) {
                    faults.push_back("the display did not open");
                } else {
                    // The casino's gadgets and the table's centre, as the start-up sets them beside the screens.
                    BindCasinoGadgets();
                    SetTableCentre();
                    gMyProfile = std::make_shared<TProfile>();
                    gMyProfile->cash = 100000;
                    SetUpScreen_Casino();
                    check(faults);
                }
                for (const std::string& f : faults) std::fprintf(stderr, "%dx%d: %s\n", w, h, f.c_str());
                std::fflush(stderr);
                _exit(faults.empty() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << w << "x" << h;
    }
}

using Covers = std::vector<std::pair<std::string, Rect>>;

// The current screen's visible panels.
Covers ScreenPanels() {
    Covers covers;
    for (qor_TPanel* p : qor_GUI::gCurrentScreen->gPanels) {
        if (!p->gHidden) covers.emplace_back(p->gName, RectOf(p));
    }
    return covers;
}

// The felt of the screen drawn alone, its print (the chip tray, and the rules where the felt has them)
// found by colour: none of it may show under a cover, nor above the header's lower edge (under the header,
// or in the margin the larger display leaves above it). The whole frame is kept as shot.
void CheckPrintClear(const std::string& screen, const std::string& shot, const Covers& covers, bool rules,
                     std::vector<std::string>& faults) {
    plat::Cls();
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    DrawFullScreen(BackgroundForScreen(screen));
    const plat::PixmapPtr felt = plat::GrabPixmap(0, 0, gScreenW, gScreenH);
    plat::SavePixmapPNG(*screensgl::Frame(gScreenW, gScreenH), ShotPath(gScreenW, shot));

    const qor_TPanel* header = qor_GUI::GetPanel("pan_header");
    const int top = header ? RectOf(header).y + RectOf(header).h : 0;
    std::map<std::string, int> under;
    int letters = 0;
    int chips = 0;
    for (int y = 0; y < gScreenH; ++y) {
        for (int x = 0; x < gScreenW; ++x) {
            const uint32_t p = felt->ReadPixel(x, y);
            const bool chip = WhiteChip(p);
            const bool letter = rules && !chip && RuleLetter(p);
            letters += letter ? 1 : 0;
            chips += chip ? 1 : 0;
            if (!letter && !chip) continue;
            const std::string what = letter ? "rules" : "chip tray";
            if (y < top) ++under[what + " above the header's lower edge"];
            for (const auto& [cover, r] : covers) {
                if (r.Holds(x, y)) ++under[what + " under " + cover];
            }
        }
    }
    for (const auto& [what, n] : under) faults.push_back(what + ": " + std::to_string(n) + " pixels");
    if (rules && letters < 300) faults.push_back("the rules show " + std::to_string(letters) + " pixels only");
    if (chips < 20) faults.push_back("the chip tray shows " + std::to_string(chips) + " pixels only");
}

// Between hands, with the stake panel up: the rules and the tray show on the felt where nothing the table
// draws or lays out comes, also with five cards in each row and a banner on each.
TEST(CasinoPrint, BlackjackFeltRulesAndTrayStayClear) {
    AtBothSizes([](std::vector<std::string>& faults) {
        SetUpScreen_BlackJack();
        Covers covers = ScreenPanels();
        const int cw = TCard::w, ch = TCard::h;
        const int mx = static_cast<int>(MidScreenX);
        const int my = static_cast<int>(MidScreenY);
        const int half = 5 * cw / 2;   // a row of five cards
        covers.push_back({"the dealer's cards", {mx - half, static_cast<int>(dealerY) - ch / 2, 2 * half, ch}});
        covers.push_back({"the player's cards", {mx - half, static_cast<int>(playerY) - ch / 2, 2 * half, ch}});
        covers.push_back({"the dealer's total", {mx - 30, static_cast<int>(dealerY) - ch / 2 - 52, 60, 24}});
        covers.push_back({"the player's total", {mx - 30, static_cast<int>(playerY) + ch / 2 + 8, 60, 24}});
        covers.push_back({"the result banner", {mx - 160, my - 36, 320, 72}});
        CheckPrintClear("screen_blackjack", "blackjack", covers, true, faults);
    });
}

// Between spins: the roulette felt's chip tray shows where nothing the table draws or lays out comes: the
// screen's panels, and the translucent panel the frame draws under the wheel and the betting board.
TEST(CasinoPrint, RouletteTrayStaysClear) {
    AtBothSizes([](std::vector<std::string>& faults) {
        SetUpScreen_Roulette();
        Covers covers = ScreenPanels();
        covers.push_back({"the table's panel",
                          {static_cast<int>(gOffSetX) + 10, static_cast<int>(gOffSetY) + 70, 650, 460}});
        CheckPrintClear("screen_roulette", "roulette", covers, false, faults);
    });
}

// The result label set by the ball as it settles on a black, a red and a green number: the number's colour
// stands clearly apart from its box.
TEST(CasinoPrint, RouletteResultReadsOnItsBox) {
    AtBothSizes([](std::vector<std::string>& faults) {
        SetUpScreen_Roulette();
        if (!gRoulette || !lbl_RouletteBall) {
            faults.push_back("no roulette table or result label");
            return;
        }
        for (const int number : {35, 36, 0}) {
            const auto& pockets = TRouletteWheel::PocketNum;
            const auto at = std::find(pockets.begin(), pockets.end(), number);
            gRoulette->roulball->fPocket = static_cast<float>(at - pockets.begin()) + 0.5f;
            gRoulette->roulball->Draw();
            const std::array<int, 3> ink = lbl_RouletteBall->gTextColour;
            const plat::PixmapPtr frame = screensgl::Frame(gScreenW, gScreenH);
            plat::SavePixmapPNG(*frame, ShotPath(gScreenW, "roulette_" + std::to_string(number)));
            // The box: the colour of the label's corner, away from the number.
            const Rect r = RectOf(lbl_RouletteBall);
            const uint32_t box = frame->ReadPixel(r.x + 3, r.y + 3);
            const double distance = ColourDistance(box, ink);
            if (distance < 50.0) {
                std::ostringstream s;
                s << "the number " << number << " in " << ink[0] << "," << ink[1] << "," << ink[2] << " on its box "
                  << Red(box) << "," << Green(box) << "," << Blue(box) << " lies " << distance << " apart";
                faults.push_back(s.str());
            }
        }
    });
}

}  // namespace
