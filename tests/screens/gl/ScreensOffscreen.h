#pragma once
// The game's management screens brought up as the start-up does, in an offscreen display of the given size:
// the data root of the build, the given user root, the language table, skin, layouts and fonts, the shared
// images and gadgets, then every screen's set-up. Shared by the screens' GL tests and the home-frame benchmark.
#include <fstream>
#include <string>

#include "gui/GuiTheme.h"
#include "gui/SharedGadgets.h"
#include "gui/qor_GUI.h"
#include "platform/Draw2D.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "screens/ScreenSetUps.h"
#include "shell/EmbeddedFiles.h"
#include "shell/Globals.h"
#include "shell/KeyNames.h"
#include "shell/LanguageSetup.h"
#include "shell/Panel.h"
#include "shell/SharedImages.h"
#include "shell/TCipher.h"
#include "shell/Tuning.h"

namespace screensgl {

// saveRoot: an empty folder that becomes the user root (its Save and Settings folders are made here).
inline bool StartScreensAt(const std::string& saveRoot, int width, int height, const std::string& language = "en") {
    RegisterEmbeddedFiles();
    gAppLoc = CV_DATA_ROOT_DIR;
    gSaveLoc = saveRoot + "/";
    plat::CreateDir(gSaveLoc + "Save");
    plat::CreateDir(gSaveLoc + "Settings");
    std::ofstream(gSaveLoc + "Settings/Settings.ini", std::ios::binary) << "language=" << language << "\r\n";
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

}  // namespace screensgl
