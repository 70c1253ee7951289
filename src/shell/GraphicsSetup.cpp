#include "shell/GraphicsSetup.h"

#include "engine3d/Commands_Display.h"
#include "engine3d/TGlobal.h"
#include "gui/GuiTheme.h"
#include "gui/LayoutReader.h"
#include "gui/qor_GUI.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "services/AppLog.h"
#include "shell/ConfigFile.h"
#include "shell/Globals.h"
#include "shell/LanguageSetup.h"
#include "shell/LoadingScreen.h"
#include "shell/ResourceLoaders.h"
#include "shell/Tuning.h"

int gFullscreen = 0;
int gLowDetail = 0;
std::string gLanguageStr;

int SetUpQorGui() {
    AppLog("Load Skin");
    qor_Initialise_XML();
    qor_LoadSkin(gAppLoc + "Skin");
    SetUpFonts();
    qor_ParseGUI();
    qor_SetScreen("screen_settings", 1);
    return 0;
}

int SetUpFonts() {
    const std::string file = "incbin::Inc/" + fontname + ".ttf";
    fnt_Small = LoadMyImageFont(file, 18, plat::SMOOTHFONT);
    fnt_Medium = LoadMyImageFont(file, 34, plat::SMOOTHFONT);
    fnt_Large = LoadMyImageFont(file, 52, plat::SMOOTHFONT);
    qor_AddFont("Small", fontname + ".ttf", 11);
    qor_AddFont("Default", "trebucbd.ttf", 14);
    qor_AddFont("Medium", fontname + ".ttf", 20);
    qor_AddFont("Large", fontname + ".ttf", 26);
    return 0;
}

int SetUpGraphicsWindow(int fullScreen) {
    const std::string file = gSaveLoc + "Settings/Settings.ini";
    AppLogMode(static_cast<int>(LoadVariable(file, "debug", 0, 1)));
    gScreenW = static_cast<int>(LoadVariable(file, "screenW", 800, 1111111));
    gScreenH = static_cast<int>(LoadVariable(file, "screenH", 600, 1111111));
    const int depth = static_cast<int>(LoadVariable(file, "bitdepth", 16, 32));
    const int hertz = static_cast<int>(LoadVariable(file, "hertz", 0, 1000));
    // The engine opens the display (retrying without an accumulation buffer, then windowed) and leaves its
    // 3D state in force; 2D is the resting state, so hand straight back to it.
    if (TGlobal::Graphics3D(gScreenW, gScreenH, depth, fullScreen == 1 ? 1 : 2, hertz) != 0) {
        // Nothing can be drawn without a display; stop with a message rather than run blind.
        AppLog("ERROR! >>>>>>>>>>>>>> The game display could not be opened");
        plat::Notify("Error DISPLAY2: Unable to open the game display.", true);
        plat::EndProgram(1);
    }
    gScreenW = TGlobal::width;
    gScreenH = TGlobal::height;
    BeginVelt2D();
    plat::SetMaskColor(255, 0, 255);
    qor_SetGuiColour(CDEFCOL1, CDEFCOL2, CDEFCOL3, OpPanelAlpha, CDEFCOL4);
    plat::SetImageFont(fnt_Medium);
    SetDesignOffsets();
    DoLoading(0);
    return 0;
}
