/*
 * Runs the whole start-up once from RunProgram and ends by handing control to RunMainLoop. The
 * order matters: modules and type tables come before settings, and tuning values and shared images
 * are read before any window opens. A fixed 600x400 window hosts the settings dialog, and only
 * after its choices are written does the game display open. Sounds, gadgets and card images load
 * after that display. Any std::exception escaping start-up, and each failure the code checks, goes
 * through FatalAlert, which logs, notifies and ends the program with exit code 1.
 */
#include "shell/Startup.h"

#include <exception>

#include "engine3d/TGlobal.h"
#include "gui/GuiTheme.h"
#include "gui/LayoutReader.h"
#include "gui/qor_GUI.h"
#include "gui/qorpad.h"
#include "minigames/karting/TEngine_Driving.h"
#include "platform/Draw2D.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "screens/ScreenSetUps.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "services/Volumes.h"
#include "shell/Credits.h"
#include "shell/EmbeddedFiles.h"
#include "shell/EngineLoop.h"
#include "shell/TGameLinks.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"
#include "shell/GraphicsSetup.h"
#include "shell/KeyNames.h"
#include "shell/LanguageSetup.h"
#include "shell/MainLoop.h"
#include "shell/Panel.h"
#include "shell/SettingsDialog.h"
#include "shell/SettingsFile.h"
#include "shell/SharedImages.h"
#include "shell/SoundBank.h"
#include "shell/StartupPaths.h"
#include "minigames/casino/CardImages.h"
#include "minigames/casino/CasinoGadgets.h"
#include "gui/SharedGadgets.h"
#include "shell/TCipher.h"
#include "shell/Tuning.h"
#include "shell/TypeStatics.h"

namespace {
// Set before any start-up step, so a second RunProgram call, even one made during start-up,
// returns 0 at once.
int gStarted = 0;

constexpr const char* CSUPPORTFORUM = "the Corvanta Virodo support forum";

// Modules in their fixed order; each start-up runs once and brings up what it needs first.
void StartModules() {
    locale_Init();
    volumes_Init();
    qorgui_Init();
    xmlqorgui_Init();
    applog_Init();
    qorpad_Init();
    TGlobal::InitTrivect();
}

// Logs the text as an error, shows it and ends the program with exit code 1; it never returns, so
// callers need no path after it.
[[noreturn]] void FatalAlert(const std::string& text) {
    AppLog(text, APPLOG_ERROR);
    plat::NotifyFatal(text);
    plat::EndProgram(1);
}

void OpenStartupWindow() {
    imgPanel.assign(9, nullptr);
    SetUpPanel();
    plat::GraphicsSettings window;
    window.width = 600;
    window.height = 400;
    window.fullscreen = false;
    window.hertz = 60;
    window.wantAccum = false;
    if (!plat::OpenGraphics(window)) FatalAlert("Error DISPLAY1: Unable to open a window.");
    plat::Begin2D();
    SetUpLanguage();
    plat::HideMouse();
    plat::SetColor(255, 255, 255);
    plat::SetBlend(plat::ALPHABLEND);
}

void RunStartup() {
    RegisterEmbeddedFiles();
    StartModules();
    CreateTypeStatics();

    if (!SetUpRootsAndSettings()) {
        FatalAlert(std::string("Error SETTINGS1: Unable to create a settings file. Please go to ") + CSUPPORTFORUM +
                   " for assistance.");
    }
    SetDesignOffsets();
    ReadTuningValues();
    LoadSharedImages();

    OpenStartupWindow();
    SetUpSettingsDialog();
    // Any result but 1 ends the program with exit code 0 before settings are written or the game
    // display opens.
    if (RunSettingsDialog() != 1) plat::EndProgram(0);

    // The dialog's choices stand even when the settings file could not be written.
    const TSettingsChoice chosen = ChosenSettings();
    WriteIni();
    gLanguageStr = chosen.language;
    credits.clear();
    LoadCredits();
    gLowDetail = chosen.lowDetail;
    gFullscreen = chosen.fullscreen;
    SetUpGraphicsWindow(chosen.display);
    qor_SetGuiResolution(gScreenW, gScreenH);

    SetUpSoundBank();
    BindSharedGadgets();
    BindCasinoGadgets();
    SetTableCentre();
    LoadCardImages();
    CreateBanners();
    SetUpKeyNames();

    // Create seeds the shared generator with the fixed seed, then re-seeds it from the clock, so
    // randomness drawn afterwards still differs between runs.
    gSaveCipher = TCipher::Create(CSAVECIPHERSEED);
    StartGameClock(plat::MilliSecs());
    // Read within 10..120, with 60 shipped; the kart engine copies the resulting rate on the next
    // line.
    SetUpdateRate(static_cast<int>(EngineTuning("updatespersecond", 10, 120)));
    TEngine_Driving::updatesPerSecond = gUpdatesPerSecond;   // the kart physics scale their decays by it
    TCareerLinks::Set(std::make_unique<TGameLinks>());
    RunScreenSetUps();
    RunMainLoop();
}
}  // namespace

int RunProgram(int, char**) {
    if (gStarted != 0) return 0;
    gStarted = 1;
    plat::IgnoreWriteSignals();
    // Start-up errors come before the first window or between the settings dialog and the game display.
    plat::AllowAlertsWithoutWindow(true);
    // Data paths are relative to the folder that holds the executable.
    plat::ChangeDir(plat::AppDir());
    try {
        RunStartup();
    } catch (const std::exception& e) {
        FatalAlert(e.what());
    }
    return 0;
}
