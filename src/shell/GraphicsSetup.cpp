/*
 * Runs the screen side of start-up in order. SetUpQorGui loads the skin, builds the image and GUI
 * fonts, and parses the layouts into the settings screen. SetUpGraphicsWindow then opens the game
 * display through OpenDisplayWithFallback and copies the real size from the engine. It switches to
 * 2D, sets the GUI colours and the default font, and draws the first loading screen. The fonts
 * must exist before the display stage, because it makes fnt_Medium the current image font.
 */
#include "shell/GraphicsSetup.h"

#include <functional>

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
    // The fonts are loaded before the layouts are parsed, so layouts can refer to the GUI font
    // names registered there.
    SetUpFonts();
    qor_ParseGUI();
    qor_SetScreen("screen_settings", 1);
    return 0;
}

int SetUpFonts() {
    // Image fonts come from the embedded copy of the language's font. The GUI fonts are registered
    // by file name at their own sizes, except "Default", which is always trebucbd.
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

bool OpenDisplayWithFallback(plat::GraphicsSettings& settings,
                             const std::function<bool(const plat::GraphicsSettings&)>& open) {
    // The wanted mode is tried first. On failure the fallback keeps the wanted depth and refresh
    // rate and changes only the size and the window mode.
    if (open(settings)) return true;
    AppLog("ERROR! >>>>>>>>>>>>>> The game display could not be opened at " + std::to_string(settings.width) + "x" +
           std::to_string(settings.height) + (settings.fullscreen ? " full screen" : " in a window") +
           "; trying 800x600 in a window");
    plat::GraphicsSettings fallback;
    fallback.width = 800;
    fallback.height = 600;
    fallback.fullscreen = false;
    fallback.depth = settings.depth;
    fallback.hertz = settings.hertz;
    if (!open(fallback)) return false;
    // settings is overwritten only when the fallback opens; when both fail, it still holds the
    // wanted mode.
    settings = fallback;
    return true;
}

int SetUpGraphicsWindow(const plat::GraphicsSettings& wanted) {
    const std::string file = gSaveLoc + "Settings/Settings.ini";
    // Logging is switched by the debug value of the user's settings file before anything is
    // opened, so display failures below are logged.
    AppLogMode(static_cast<int>(LoadVariable(file, "debug", 0, 1)));
    plat::GraphicsSettings settings = wanted;
    // The engine opens the display (retrying without an accumulation buffer, then windowed) and leaves its
    // 3D state in force; 2D is the resting state, so hand straight back to it.
    auto open = [](const plat::GraphicsSettings& s) {
        return TGlobal::Graphics3D(s.width, s.height, s.depth, s.fullscreen ? 1 : 2, s.hertz) == 0;
    };
    if (!OpenDisplayWithFallback(settings, open)) {
        // Nothing can be drawn without a display; stop with a message rather than run blind.
        AppLog("ERROR! >>>>>>>>>>>>>> The game display could not be opened");
        plat::NotifyFatal("Error DISPLAY2: Unable to open the game display.");
        plat::EndProgram(1);
    }
    // The size is read back from the engine rather than from settings, since the engine may have
    // opened something other than what was asked.
    gScreenW = TGlobal::width;
    gScreenH = TGlobal::height;
    // gFullscreen records what actually opened, which after a fallback is a window even if full
    // screen was chosen.
    gFullscreen = settings.fullscreen ? 1 : 0;
    BeginVelt2D();
    plat::SetMaskColor(255, 0, 255);
    qor_SetGuiColour(CDEFCOL1, CDEFCOL2, CDEFCOL3, OpPanelAlpha, CDEFCOL4);
    plat::SetImageFont(fnt_Medium);
    // The design-area offsets are set only after gScreenW and gScreenH hold the real display size.
    SetDesignOffsets();
    DoLoading(0);
    return 0;
}
