// "Settings/Options.ini": defaults, reading with clamps, saving, control labels and the capture of a new
// control.
#include <array>
#include <cmath>
#include <string>

#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "match/TEngine_Match.h"
#include "minigames/karting/TCar.h"
#include "gui/qor_TButton.h"
#include "platform/FileSystem.h"
#include "platform/Input.h"
#include "screens/TScreen_Options.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/ConfigFile.h"
#include "shell/ConfigFileHold.h"
#include "shell/GameClock.h"
#include "gui/GamePadFactory.h"
#include "shell/Globals.h"
#include "shell/KeyNames.h"
#include "screens/ModalFrame.h"

namespace {

using O = TScreen_Options;

struct BindingKey {
    const char* name;   // the binding's name after "k_" and "j_"
    O::Binding* binding;
    int key;
    int joy;
};

const std::array<BindingKey, 11>& BindingKeys() {
    static const std::array<BindingKey, 11> keys{{
        {"Up", &O::j_Up, 38, -3},
        {"Down", &O::j_Down, 40, -4},
        {"Left", &O::j_Left, 37, -1},
        {"Right", &O::j_Right, 39, -2},
        {"Button1", &O::j_Button1, 83, 0},
        {"Button2", &O::j_Button2, 65, 1},
        {"Button3", &O::j_Button3, 68, 2},
        {"Button4", &O::j_Button4, 87, 3},
        {"Accel", &O::j_Accel, 83, 0},
        {"Brake", &O::j_Brake, 65, 1},
        {"Pause", &O::j_Pause, 27, 4},
    }};
    return keys;
}

constexpr int KEYCODES = 300;      // the key-name table's range
constexpr int JOYBUTTONS = 32;

std::string Line(const std::string& key, int value) {
    return key + "=" + std::to_string(value) + "\r\n";
}

// The values a new file is written with, and what a key missing from the file reads as.
struct Defaults {
    static constexpr int control = 0;
    static constexpr float soundFX = 100;
    static constexpr float music = 100;
    static constexpr int difficulty = 2;
    static constexpr int sets = 1;
    static constexpr int games = 3;
    static constexpr int camview = 3;
};

std::string OptionsText(int control, bool defaults) {
    std::string text = Line("j_Control", control);
    for (const BindingKey& b : BindingKeys()) text += Line(std::string("k_") + b.name, defaults ? b.key : (*b.binding)[0]);
    for (const BindingKey& b : BindingKeys()) text += Line(std::string("j_") + b.name, defaults ? b.joy : (*b.binding)[1]);
    text += Line("soundfx", static_cast<int>(defaults ? Defaults::soundFX : O::vol_SoundFX));
    text += Line("music", static_cast<int>(defaults ? Defaults::music : O::vol_Music));
    text += Line("difficulty", defaults ? Defaults::difficulty : O::difficulty);
    text += Line("sets", defaults ? Defaults::sets : O::sets);
    text += Line("games", defaults ? Defaults::games : O::games);
    text += Line("camview", defaults ? Defaults::camview : O::camview);
    return text;
}

}  // namespace

std::string TScreen_Options::OptionsPath() {
    return gSaveLoc + "Settings/Options.ini";
}

std::string TScreen_Options::DefaultOptionsText() {
    return OptionsText(Defaults::control, true);
}

int TScreen_Options::WriteNewOptionsIni() {
    if (!plat::WriteFileAtomic(OptionsPath(), DefaultOptionsText())) AppLog("Options file could not be written");
    return 0;
}

int TScreen_Options::SaveOptions() {
    // Written whole beside the old file and renamed over it: a failed write keeps the previous options.
    if (!plat::WriteFileAtomic(OptionsPath(), OptionsText(j_Control, false))) {
        AppLog("ERROR! >>>>>>>>>>>>>> Options could not be saved: " + OptionsPath());
        return -1;
    }
    RenewHumanPads();
    return 0;
}

int TScreen_Options::RenewHumanPads() {
    // The human's player of a match or drill and his kart in a race read their pads through qorpad: fresh
    // pads built from the bindings as they stand take effect at once.
    if (const auto human = TEngine_Match::GetHumanPlayer(); human && human->qorpad) {
        human->qorpad->DeletePad();
        human->qorpad = CreateGamePad(1, 1);
    }
    // Only a kart the human drives: the race's fallback pick may name a computer's kart.
    if (const TCarPtr car = TCar::SelectHumanCar(); car && car->controller == 1 && car->qorpad) {
        car->qorpad->DeletePad();
        car->qorpad = CreateGamePad(1, 0);
    }
    return 0;
}

int TScreen_Options::LoadOptions() {
    const std::string path = OptionsPath();
    const ConfigFileHold hold(path);   // every key from one read of the file
    // A key the file lacks (a truncated, empty, binary or re-encoded file) takes its default, never 0.
    int found = 0;
    auto read = [&](const std::string& key, float min, float max, float fallback) {
        bool present = false;
        const float value = LoadVariableOr(path, key, min, max, fallback, &present);
        found += present ? 1 : 0;
        return value;
    };
    j_Control = static_cast<int>(read("j_Control", 0, 1, Defaults::control));
    if (gJoyCount == 0) j_Control = 0;
    for (const BindingKey& b : BindingKeys()) {
        (*b.binding)[0] = static_cast<int>(read(std::string("k_") + b.name, -9999, 9999, b.key));
    }
    for (const BindingKey& b : BindingKeys()) {
        (*b.binding)[1] = static_cast<int>(read(std::string("j_") + b.name, -9999, 9999, b.joy));
    }
    vol_SoundFX = read("soundfx", 0, 100, Defaults::soundFX);
    vol_Music = read("music", 0, 100, Defaults::music);
    difficulty = static_cast<int>(read("difficulty", 1, 3, Defaults::difficulty));
    sets = static_cast<int>(read("sets", 1, 5, Defaults::sets));
    if (sets != 1 && sets != 3 && sets != 5) sets = 1;
    games = static_cast<int>(read("games", 3, 6, Defaults::games));
    camview = static_cast<int>(read("camview", 1, 7, Defaults::camview));
    if (found == 0) {
        // Nothing in the file could be read: it is replaced by the defaults it now holds in memory.
        AppLog("Options file could not be read, replaced by the defaults: " + path);
        WriteNewOptionsIni();
    }
    UpdateChannels();
    return 0;
}

std::string TScreen_Options::GetButtonLabel(int code) {
    AppLog(std::to_string(code));
    if (j_Control == 0) return code >= 0 && code < KEYCODES ? keystring[static_cast<size_t>(code)] : std::string();
    if (j_Control == 1) {
        switch (code) {
            case -1: return GetLocaleText("JoyLeft");
            case -2: return GetLocaleText("JoyRight");
            case -3: return GetLocaleText("JoyUp");
            case -4: return GetLocaleText("JoyDown");
            default: return GetLocaleText("JoyButton") + " " + std::to_string(code);
        }
    }
    return std::string();
}

int TScreen_Options::GetNewControl() {
    plat::FlushKeys();
    plat::FlushMouse();
    plat::FlushJoy();
    const int joysticks = plat::JoyCount();
    TScreenMessage::ClearAll();
    TScreenMessage::Create(gScreenW / 2, gScreenH - 40, GetLocaleText("CMESSAGE_GETKEY"), 5000, 0.7f, 255, 255, 255,
                           nullptr);
    if (btn_Options_OK) btn_Options_OK->Hide();
    // The flush forgets the keys held now: such a key counts only once it has been let go and pressed
    // anew, so the key that was down as the wait began is never taken for the new control.
    std::array<bool, 256> stale{};
    for (int key = 0; key < 256; ++key) stale[static_cast<size_t>(key)] = plat::KeyDown(key);
    const int start = gGameTime;
    for (;;) {
        if (j_Control == 0) {
            for (int key = 0; key < 256; ++key) {
                const bool down = plat::KeyDown(key);
                if (!down) stale[static_cast<size_t>(key)] = false;
                // A press since the wait began counts even when it was let go before this pass saw it down
                // (a quick tap on a slow frame).
                if (plat::KeyHit(key) > 0 || (down && !stale[static_cast<size_t>(key)])) return key;
            }
        } else if (j_Control == 1 && joysticks >= 1) {
            for (int button = 0; button < JOYBUTTONS; ++button) {
                if (plat::JoyDown(button, 0)) return button;
            }
            const float x = plat::JoyAxis(0, 0);
            const float y = plat::JoyAxis(1, 0);
            if (x < -0.4f) return -1;
            if (x > 0.4f) return -2;
            if (y < -0.4f) return -3;
            if (y > 0.4f) return -4;
        }
        DrawModalFrame();
        // Nothing in time: 0, stored like any code, so a binding can be cleared.
        if (gGameTime - start > 5000) return 0;
    }
}

int TScreen_Options::CaptureBinding(Binding& binding) {
    const int c = j_Control;
    const int code = GetNewControl();
    // Only the two controller types have an element to store into.
    if (c == 0 || c == 1) binding[static_cast<size_t>(c)] = code;
    plat::FlushKeys();
    plat::FlushJoy();
    SetUpPanel_Options();
    return 0;
}
