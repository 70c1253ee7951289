// A kart race drawn offscreen: track tiles, karts with the camera on the player's kart, the minimap and the
// lap counter; frames at 800x600 and 1024x768 kept as PNGs in the build folder.
#include <gtest/gtest.h>

#include <string>

#include "career/CareerTestWorld.h"
#include "minigames/karting/KartGrid.h"
#include "minigames/karting/TCar.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TParticle.h"
#include "minigames/karting/TTrack.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "platform/Pixmap.h"
#include "services/Locale.h"
#include "services/Random.h"
#include "shell/EmbeddedFiles.h"
#include "shell/EngineMode.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"

namespace {

int R(uint32_t p) { return static_cast<int>((p >> 16) & 0xFFu); }
int G(uint32_t p) { return static_cast<int>((p >> 8) & 0xFFu); }
int B(uint32_t p) { return static_cast<int>(p & 0xFFu); }

class KartRender : public cvtest::CareerWorld {
protected:
    void OpenDisplay(int w, int h) {
        plat::GraphicsSettings s;
        s.width = w;
        s.height = h;
        ASSERT_TRUE(plat::OpenGraphics(s));
        gScreenW = w;
        gScreenH = h;
        TEngine_Driving::updatesPerSecond = 60;
        RegisterEmbeddedFiles();
        fnt_Small = plat::LoadImageFont("incbin::Inc/trebucbd.ttf", 18);
        fnt_Medium = plat::LoadImageFont("incbin::Inc/trebucbd.ttf", 34);
        locale_Init();
        LoadLocaleFile(std::string(CV_DATA_ROOT_DIR) + "Languages/Languages.kvt");
        SetCurrentLocale("en");
        TEngine_Driving::SetUpEngine();
        TParticle::SetUpParticleImage();
        // Pictures belong to the display they were loaded for.
        TCar::img_HiLite.reset();
        TTrack::imgLights.reset();
        gTrack = TTrack::Create();
        SeedRnd(9);
    }
    void Race(int w, int h, const std::string& png) {
        OpenDisplay(w, h);
        ASSERT_TRUE(karttest::StartComputerRace(6, 3));
        for (int step = 0; step < 200; ++step) {
            if (step % 4 == 0) gGameTime += 67;
            TEngine_Driving::Update();
        }
        plat::Begin2D();
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
        TEngine_Driving::doinstrucs = 0;
        TEngine_Driving::Render(1.0f);
        Save(w, h, png);
    }
    void Save(int w, int h, const std::string& png) {
        shot = plat::GrabPixmap(0, 0, w, h);
        ASSERT_TRUE(shot);
        plat::SavePixmapPNG(*shot, std::string(CV_TEST_BINARY_DIR) + "/" + png);
    }
    void TearDown() override {
        TKartLinks::bindingLabel = nullptr;
        TCar::ClearAll();
        gTrack.reset();
        fnt_Small.reset();
        fnt_Medium.reset();
        plat::CloseGraphics();
        gScreenW = 800;
        gScreenH = 600;
        CareerWorld::TearDown();
    }
    plat::PixmapPtr shot;
};

void ExpectRace(const plat::TPixmap& shot, int w, int h) {
    // The followed kart (driver 1, red) is drawn at the middle of the display.
    int red = 0;
    for (int y = h / 2 - 14; y < h / 2 + 14; ++y) {
        for (int x = w / 2 - 24; x < w / 2 + 24; ++x) {
            const uint32_t p = shot.ReadPixel(x, y);
            if (R(p) > 150 && G(p) < 90 && B(p) < 90) ++red;
        }
    }
    EXPECT_GT(red, 40);
    // The display is filled: track or grass in every corner, never the cleared black.
    for (const auto& [x, y] : {std::pair{3, h - 3}, std::pair{w - 3, h - 3}, std::pair{w - 3, 3 + 100}}) {
        const uint32_t p = shot.ReadPixel(x, y);
        EXPECT_GT(R(p) + G(p) + B(p), 60) << x << "," << y;
    }
    // The lap counter in white at the top middle.
    int white = 0;
    for (int y = 25; y < 56; ++y) {
        for (int x = w / 2 - 80; x < w / 2 + 80; ++x) {
            const uint32_t p = shot.ReadPixel(x, y);
            if (R(p) > 230 && G(p) > 230 && B(p) > 230) ++white;
        }
    }
    EXPECT_GT(white, 60);
}

TEST_F(KartRender, RaceAt800x600) {
    Race(800, 600, "kart_race_800.png");
    ExpectRace(*shot, 800, 600);
}

TEST_F(KartRender, RaceFillsA1024x768Display) {
    Race(1024, 768, "kart_race_1024.png");
    ExpectRace(*shot, 1024, 768);
}

// The grid shows the control names beside the start lights. They are asked of the options when the race is
// set up and when it goes on after a pause (whose options can rebind them), never once a frame.
TEST_F(KartRender, GridAsksTheControlNamesOncePerRace) {
    OpenDisplay(800, 600);
    int asked = 0;
    std::string prefix = "Key";
    TKartLinks::bindingLabel = [&](int control) {
        ++asked;
        return prefix + std::to_string(control);
    };
    TEngine_Driving::FreeDrive();
    ASSERT_EQ(gTrack->mode, 1);
    TEngine_Driving::doinstrucs = 0;
    TEngine_Driving::UpdateOrigin();   // the camera on the player's kart on the grid
    TEngine_Driving::UpdateOrigin();
    auto frames = [&](const std::string& png) {
        for (int frame = 0; frame < 20; ++frame) {
            gGameTime += 17;
            plat::Begin2D();
            plat::SetClsColor(0, 0, 0);
            plat::Cls();
            TEngine_Driving::Render(1.0f);
        }
        Save(800, 600, png);
    };
    frames("kart_grid_names.png");
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(gTrack->racestatus, 0);
    // The names stand right-aligned in the top right corner.
    int white = 0;
    for (int y = 12; y < 96; ++y) {
        for (int x = 560; x < 790; ++x) {
            const uint32_t p = shot->ReadPixel(x, y);
            if (R(p) > 230 && G(p) > 230 && B(p) > 230) ++white;
        }
    }
    EXPECT_GT(white, 200);
    const plat::PixmapPtr before = shot;

    gTrack->Pause();
    prefix = "Pad";   // rebound in the pause's options
    gTrack->Pause();
    EXPECT_EQ(asked, 8);
    frames("kart_grid_names_rebound.png");
    EXPECT_EQ(asked, 8);
    int changed = 0;
    for (int y = 12; y < 96; ++y) {
        for (int x = 560; x < 790; ++x) changed += before->ReadPixel(x, y) != shot->ReadPixel(x, y) ? 1 : 0;
    }
    EXPECT_GT(changed, 50);
    gEngineMode = 0;
}

}  // namespace
