/*
 * Runs the options screen. SetUp binds the gadgets under "pan_options" once, makes sure the
 * options file exists and loads it. SetUpScreen opens the screen and remembers the screen and
 * header progress bar it came from, so ButtonOptionsOK can return to them after LeaveOptions has
 * saved. All option state lives in static fields. Each button handler changes one value and then
 * calls SetUpPanel_Options, which redraws the whole panel from those fields: the lit button in
 * each group, the sliders and their labels, the controller image and the binding captions.
 */
#include "screens/TScreen_Options.h"

#include "career/TScreenMessage.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TSlider.h"
#include "minigames/darts/TEngine_Darts.h"
#include "minigames/karting/TEngine_Driving.h"
#include "platform/Audio.h"
#include "platform/Draw2D.h"
#include "platform/FileSystem.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "screens/MessageBox.h"
#include "screens/ScreenFind.h"
#include "screens/ScreenSetUps.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Home.h"
#include "screens/TScreen_Match.h"
#include "match/TEngine_Match.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "gui/GadgetHelpers.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "shell/ResourceLoaders.h"
#include "shell/SharedImages.h"
#include "shell/SoundBank.h"

float TScreen_Options::vol_SoundFX = 0.0f;
float TScreen_Options::vol_Music = 0.0f;
int TScreen_Options::difficulty = 2;
int TScreen_Options::sets = 1;
int TScreen_Options::games = 3;
int TScreen_Options::camview = 1;

qor_TPanel* TScreen_Options::pan_Options = nullptr;
qor_TButton* TScreen_Options::btn_Options_Difficulty1 = nullptr;
qor_TButton* TScreen_Options::btn_Options_Difficulty2 = nullptr;
qor_TButton* TScreen_Options::btn_Options_Difficulty3 = nullptr;
qor_TButton* TScreen_Options::btn_Options_Sets1 = nullptr;
qor_TButton* TScreen_Options::btn_Options_Sets3 = nullptr;
qor_TButton* TScreen_Options::btn_Options_Sets5 = nullptr;
qor_TButton* TScreen_Options::btn_Options_Games3 = nullptr;
qor_TButton* TScreen_Options::btn_Options_Games4 = nullptr;
qor_TButton* TScreen_Options::btn_Options_Games5 = nullptr;
qor_TButton* TScreen_Options::btn_Options_Games6 = nullptr;
qor_TSlider* TScreen_Options::sld_Options_SoundFX = nullptr;
qor_TSlider* TScreen_Options::sld_Options_Music = nullptr;
qor_TLabel* TScreen_Options::lbl_Options_SoundFX = nullptr;
qor_TLabel* TScreen_Options::lbl_Options_Music = nullptr;
qor_TCanvas* TScreen_Options::can_OptionsDirecs = nullptr;
qor_TButton* TScreen_Options::btn_Options_Joy = nullptr;
qor_TButton* TScreen_Options::btn_Options_Left = nullptr;
qor_TButton* TScreen_Options::btn_Options_Right = nullptr;
qor_TButton* TScreen_Options::btn_Options_Up = nullptr;
qor_TButton* TScreen_Options::btn_Options_Down = nullptr;
qor_TButton* TScreen_Options::btn_Options_Shoot1 = nullptr;
qor_TButton* TScreen_Options::btn_Options_Shoot2 = nullptr;
qor_TButton* TScreen_Options::btn_Options_Shoot3 = nullptr;
qor_TButton* TScreen_Options::btn_Options_Shoot4 = nullptr;
qor_TButton* TScreen_Options::btn_Options_Accel = nullptr;
qor_TButton* TScreen_Options::btn_Options_Brake = nullptr;
qor_TButton* TScreen_Options::btn_Options_Pause = nullptr;
qor_TButton* TScreen_Options::btn_Options_OK = nullptr;
std::string TScreen_Options::currentscreen;
int TScreen_Options::titleprogressbar = 0;

namespace {

using O = TScreen_Options;
constexpr const char* CSUPPORTFORUM = "the Corvanta Virodo support forum";

// Returns null when the gadget is missing, and the caption is set only when both the button and a
// caption exist. Later uses of a bound button check it for null first.
qor_TButton* Bind(const std::string& name, const char* caption = nullptr) {
    qor_TButton* button = FindGadget<qor_TButton>("pan_options/" + name);
    if (button && caption) button->SetText(caption);
    return button;
}

// Each button is paired with the value it stands for. The matching one is drawn opaque and the
// rest at half alpha. For example, sets = 3 lights Sets3 and dims Sets1 and Sets5. A value that
// matches no pair leaves the whole group dimmed.
void Light(std::initializer_list<std::pair<qor_TButton*, int>> group, int value) {
    for (const auto& [button, v] : group) {
        if (button) button->SetAlpha(v == value ? 1.0f : 0.5f);
    }
}

// The volume is truncated, not rounded: 75.9 shows as "75%".
void SetVolumeLabel(qor_TLabel* label, float volume) {
    if (label) label->SetText(std::to_string(static_cast<int>(volume)) + "%");
}

}  // namespace

int TScreen_Options::SetUp() {
    pan_Options = FindGadget<qor_TPanel>("pan_options");
    btn_Options_Difficulty1 = Bind("btn_easy");
    btn_Options_Difficulty2 = Bind("btn_normal");
    btn_Options_Difficulty3 = Bind("btn_hard");
    btn_Options_Sets1 = Bind("btn_sets1", "1");
    btn_Options_Sets3 = Bind("btn_sets3", "3");
    btn_Options_Sets5 = Bind("btn_sets5", "5");
    btn_Options_Games3 = Bind("btn_games3", "3");
    btn_Options_Games4 = Bind("btn_games4", "4");
    btn_Options_Games5 = Bind("btn_games5", "5");
    btn_Options_Games6 = Bind("btn_games6", "6");
    sld_Options_SoundFX = FindGadget<qor_TSlider>("pan_options/sld_volumefx");
    sld_Options_Music = FindGadget<qor_TSlider>("pan_options/sld_volumemusic");
    lbl_Options_SoundFX = FindGadget<qor_TLabel>("pan_options/lbl_volumefx");
    lbl_Options_Music = FindGadget<qor_TLabel>("pan_options/lbl_volumemusic");
    can_OptionsDirecs = FindGadget<qor_TCanvas>("pan_options/can_direcs");
    if (can_OptionsDirecs) {
        can_OptionsDirecs->SetBackground(0);
        can_OptionsDirecs->SetDraw(&DrawJoyDirecs);
    }
    // The controller-type button is created only when its parent panel was found.
    if (pan_Options) {
        btn_Options_Joy = qor_CreateImageButton("btn_JoyType", gAppLoc + "Skin/Graphics/Buttons/Controls_Key.png", 166,
                                                330, 56, 48, pan_Options);
        btn_Options_Joy->SetBackground(0);
    }
    btn_Options_Left = Bind("btn_left");
    btn_Options_Right = Bind("btn_right");
    btn_Options_Up = Bind("btn_up");
    btn_Options_Down = Bind("btn_down");
    btn_Options_Shoot1 = Bind("btn_shoot1");
    btn_Options_Shoot2 = Bind("btn_shoot2");
    btn_Options_Shoot3 = Bind("btn_shoot3");
    btn_Options_Shoot4 = Bind("btn_shoot4");
    btn_Options_Accel = Bind("btn_accel");
    btn_Options_Brake = Bind("btn_brake");
    btn_Options_Pause = Bind("btn_pause");
    btn_Options_OK = Bind("btn_ok");

    // A missing options file is written with the defaults and then checked again. If it still
    // cannot be found, the program reports a fatal error and ends with code 1, so LoadOptions only
    // runs once the file is there.
    if (plat::FileType(OptionsPath()) != 1) {
        WriteNewOptionsIni();
    }
    if (plat::FileType(OptionsPath()) != 1) {
        plat::NotifyFatal(std::string("Error OPTIONS1: Unable to create an options file. Please go to ") +
                          CSUPPORTFORUM + " for assistance.");
        plat::EndProgram(1);
    }
    LoadOptions();
    return 0;
}

int TScreen_Options::SetUpScreen() {
    AppLog("SetUpScreen_Options");
    // Calling this while the options screen is already shown closes it the way OK does, so the
    // same entry point toggles the screen.
    if (qor_ScreenName() == "screen_options") {
        ButtonOptionsOK();
        return 0;
    }
    // The current screen name and progress bar are read before qor_SetScreen replaces them.
    // LeaveOptions and ButtonOptionsOK restore the header and screen from these two fields.
    currentscreen = qor_ScreenName();
    titleprogressbar = TScreen_HeaderNavDate::prg_showtype;
    qor_SetScreen("screen_options", 1);
    TScreen_HeaderNavDate::ShowTitleProgress(0);
    if (TScreen_HeaderNavDate::lbl_Title) TScreen_HeaderNavDate::lbl_Title->SetText(GetLocaleText("Options"));
    SetUpPanel_Options();
    return 0;
}

int TScreen_Options::SetUpPanel_Options() {
    AppLog("SetUpPanel_Options");
    // On-screen messages and pending GUI events are dropped before the panel is rebuilt.
    TScreenMessage::ClearAll();
    qor_FlushEvents();
    if (btn_Options_OK) btn_Options_OK->Show();
    Light({{btn_Options_Difficulty1, 1}, {btn_Options_Difficulty2, 2}, {btn_Options_Difficulty3, 3}}, difficulty);
    Light({{btn_Options_Sets1, 1}, {btn_Options_Sets3, 3}, {btn_Options_Sets5, 5}}, sets);
    Light({{btn_Options_Games3, 3}, {btn_Options_Games4, 4}, {btn_Options_Games5, 5}, {btn_Options_Games6, 6}}, games);
    // Every refresh reapplies the current sound-effect volume to its channels.
    UpdateChannels();
    // Both sliders run from 0 to 100 in steps of 1, starting at the stored volume truncated to an
    // int.
    if (sld_Options_SoundFX) SetUpSlider(sld_Options_SoundFX, 0, 100, static_cast<int>(vol_SoundFX), 1);
    if (sld_Options_Music) SetUpSlider(sld_Options_Music, 0, 100, static_cast<int>(vol_Music), 1);
    SetVolumeLabel(lbl_Options_SoundFX, vol_SoundFX);
    SetVolumeLabel(lbl_Options_Music, vol_Music);
    // Only controller types 0 and 1 have an image, and any other value keeps the image already
    // shown.
    if (btn_Options_Joy) {
        if (j_Control == 0) btn_Options_Joy->SetImage(LoadMyImage("Skin/Graphics/Buttons/Controls_Key.png"));
        if (j_Control == 1) btn_Options_Joy->SetImage(LoadMyImage("Skin/Graphics/Buttons/Controls_Joy.png"));
    }
    // A Binding holds one code per controller type: element 0 is read from the file's k_ keys and
    // element 1 from its j_ keys. For example, with j_Control 0 and j_Left[0] = 37, the Left
    // button shows the key name for code 37.
    const std::pair<qor_TButton*, Binding*> rows[] = {
        {btn_Options_Left, &j_Left},       {btn_Options_Right, &j_Right},     {btn_Options_Up, &j_Up},
        {btn_Options_Down, &j_Down},       {btn_Options_Shoot1, &j_Button1}, {btn_Options_Shoot2, &j_Button2},
        {btn_Options_Shoot3, &j_Button3}, {btn_Options_Shoot4, &j_Button4}, {btn_Options_Accel, &j_Accel},
        {btn_Options_Brake, &j_Brake},     {btn_Options_Pause, &j_Pause},
    };
    // This guard keeps the index inside the binding's two elements.
    if (j_Control == 0 || j_Control == 1) {
        for (const auto& [button, binding] : rows) {
            if (button) button->SetText(GetButtonLabel((*binding)[static_cast<size_t>(j_Control)]));
        }
    }
    AppLog("PanelSetupComplete");
    return 0;
}

int TScreen_Options::LeaveOptions() {
    // A failed save only shows a message. The header is restored and the caller still leaves the
    // screen.
    if (SaveOptions() != 0) DoMessage("CMESSAGE_OPTIONSNOTSAVED", 0);
    if (TScreen_HeaderNavDate::lbl_Title) TScreen_HeaderNavDate::lbl_Title->SetText(GetLocaleText("AppTitle"));
    TScreen_HeaderNavDate::ShowTitleProgress(titleprogressbar);
    return 0;
}

int TScreen_Options::UpdateChannels() {
    // The 0..100 volume becomes a 0..1 gain, so 50 gives 0.5 on each of the five effect channels.
    // Music volume is not applied here.
    const float v = vol_SoundFX / 100.0f;
    plat::SetChannelVolume(chn_Interface, v);
    plat::SetChannelVolume(chn_FX, v);
    plat::SetChannelVolume(chn_CasinoAmbience, v);
    plat::SetChannelVolume(TEngine_Darts::chn_BarAmbience, v);
    plat::SetChannelVolume(TEngine_Driving::chn_CrashFX, v);
    return 0;
}

int TScreen_Options::ButtonOptionsOK() {
    // Saving happens before the switch back, and a successful save also rebuilds the human's pads
    // from the new bindings.
    LeaveOptions();
    qor_SetScreen(currentscreen, 1);
    TScreen_Match::UpdatePanel_Details();
    // The home screen's pending help request is served only once the player returns there, and the
    // flag is cleared so the help opens a single time.
    if (currentscreen == "screen_home" && TScreen_Home::showhelp == 1) {
        TScreen_Home::showhelp = 0;
        OpenHelp();
    }
    return 0;
}

int TScreen_Options::ButtonDifficulty(int value) {
    // Difficulty may change at any moment; the value reaches the file only when the screen is
    // left.
    difficulty = value;
    SetUpPanel_Options();
    return 0;
}

namespace {
// The match length changes only between matches, or while a prepared match still waits on its pre-match
// screen: refused with the error sound and a message while an engine is paused in the middle of its game.
bool MatchLengthMayChange() {
    if (gEngineMode == 0 || TEngine_Match::state == TEngine_Match::PREMATCH) return true;
    // The error sound is set to the current effect volume on the channel PlaySound returned.
    plat::SetChannelVolume(plat::PlaySound(snd_Error), O::vol_SoundFX / 100.0f);
    DoMessage("CMESSAGE_OPTIONMATCHSTARTED", 0);
    return false;
}
}  // namespace

int TScreen_Options::ButtonSets(int value) {
    if (!MatchLengthMayChange()) return 0;
    // The match engine's count is set together with the option, so a match waiting on its
    // pre-match screen plays with the new length.
    sets = value;
    TEngine_Match::noofsets = value;
    SetUpPanel_Options();
    return 0;
}

int TScreen_Options::ButtonGames(int value) {
    if (!MatchLengthMayChange()) return 0;
    games = value;
    TEngine_Match::noofgames = value;
    SetUpPanel_Options();
    return 0;
}

// This is the draw callback of the directions canvas. It draws nothing until the image is loaded.
int TScreen_Options::DrawJoyDirecs() {
    if (imgJoyDirecs) plat::DrawImage(imgJoyDirecs, 0, 0, 0);
    return 0;
}

int TScreen_Options::ButtonChangeJoy() {
    // Switching to a joystick is refused while none is connected, with a centred message lasting
    // 2500 ms. Switching back to the keyboard is never blocked.
    if (j_Control == 0 && plat::JoyCount() == 0) {
        TScreenMessage::ClearAll();
        TScreenMessage::Create(gScreenW / 2, gScreenH / 2, GetLocaleText("settings_JOYNOTFOUND"), 2500, 0.7f, 255, 255,
                               255, nullptr);
        return 0;
    }
    // This toggle sends 0 to 1 and any other value, including a value outside 0..1, to 0.
    j_Control = j_Control == 0 ? 1 : 0;
    SetUpPanel_Options();
    return 0;
}
