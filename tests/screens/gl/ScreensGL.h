#pragma once
// The game's management screens brought up as the start-up does, in an offscreen 800 x 600 (or larger)
// display: the data root of the build, a fresh user root, the language table, skin, layouts and fonts,
// the shared images and gadgets, then every screen's set-up. Frames are drawn by the real management frame.
#include <fstream>
#include <string>

#include "gui/GuiTheme.h"
#include "gui/qor_GUI.h"
#include "platform/Draw2D.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "screens/ScreenSetUps.h"
#include "shell/Backgrounds.h"
#include "shell/Drawing.h"
#include "shell/EmbeddedFiles.h"
#include "shell/Globals.h"
#include "shell/KeyNames.h"
#include "shell/LanguageSetup.h"
#include "shell/Panel.h"
#include "gui/SharedGadgets.h"
#include "shell/SharedImages.h"
#include "shell/TCipher.h"
#include "shell/Tuning.h"
#include "support/TestSupport.h"

namespace screensgl {

inline bool StartScreens(int width, int height) {
    RegisterEmbeddedFiles();
    gAppLoc = CV_DATA_ROOT_DIR;
    gSaveLoc = cvtest::MakeTempDir("screens_gl") + "/";
    plat::CreateDir(gSaveLoc + "Save");
    plat::CreateDir(gSaveLoc + "Settings");
    std::ofstream(gSaveLoc + "Settings/Settings.ini", std::ios::binary) << "language=en\r\n";
    if (!gSaveCipher) gSaveCipher = TCipher::Create(CSAVECIPHERSEED);
    ReadTuningValues();
    gScreenW = width;
    gScreenH = height;
    SetDesignOffsets();
    LoadSharedImages();
    imgPanel.assign(9, nullptr);
    plat::GraphicsSettings s;
    s.width = width;
    s.height = height;
    s.wantAccum = false;
    if (!plat::OpenGraphics(s)) return false;
    plat::Begin2D();
    plat::SetMaskColor(255, 0, 255);
    SetUpPanel();
    SetUpLanguage();
    qor_SetGuiColour(CDEFCOL1, CDEFCOL2, CDEFCOL3, OpPanelAlpha, CDEFCOL4);
    qor_SetGuiResolution(width, height);
    BindSharedGadgets();
    SetUpKeyNames();
    RunScreenSetUps();
    return true;
}

// A few frames drawn as the management frame draws them (the GUI settles its layout); the last is grabbed
// before its flip.
inline plat::PixmapPtr Frame(int width = 800, int height = 600) {
    for (int i = 0; i < 4; ++i) {
        plat::Cls();
        ResetDrawing("FFFFFF", 1, 1, 0, 3);
        DrawFullScreen(BackgroundForScreen(qor_ScreenName()));
        qor_Refresh();
        if (i < 3) plat::Flip(0);
    }
    return plat::GrabPixmap(0, 0, width, height);
}

inline std::string ShotPath(const std::string& name) {
    const std::string dir = std::string(CV_TEST_BINARY_DIR) + "/screens-golden";
    plat::CreateDir(dir, true);
    return dir + "/" + name + ".png";
}

}  // namespace screensgl
