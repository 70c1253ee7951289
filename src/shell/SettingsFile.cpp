/*
 * Builds and writes Settings.ini as key=value lines ending in CR LF, holding either the fixed
 * defaults or the settings dialog's current selections. It also turns those selections into the
 * display the game opens with. Combo indices map to values: the resolution index points into the
 * accepted display modes, the screen and detail indices are the stored 0 or 1, and the language
 * index points into locales. The text is converted to Latin-1 and written in one atomic file
 * write.
 */
#include "shell/SettingsFile.h"

#include <algorithm>
#include <cctype>

#include "gui/qor_TComboBox.h"
#include "platform/FileSystem.h"
#include "platform/Stream.h"
#include "platform/System.h"
#include "services/AppLog.h"
#include "shell/ConfigFile.h"
#include "shell/DisplayModes.h"
#include "shell/Globals.h"
#include "shell/SettingsDialog.h"

std::vector<std::string> locales;

namespace {
std::string Line(const std::string& key, const std::string& value) {
    return key + "=" + value + "\r\n";
}

// A result of -1 stands for an absent combo box; SelectedMode rejects it and ChosenSettings clamps
// it to 0.
int Selected(const qor_TComboBox* box) {
    return box ? box->SelectedItem() : -1;
}

const plat::DisplayMode* SelectedMode(const std::vector<plat::DisplayMode>& modes) {
    const int res = Selected(cmb_Res);
    // With three accepted modes, selections 0 to 2 give a mode; -1 or 3 give null, and callers
    // then leave out the mode lines or fall back to the file.
    return res >= 0 && res < static_cast<int>(modes.size()) ? &modes[static_cast<size_t>(res)] : nullptr;
}

bool WriteSettings(const std::string& text) {
    const std::string path = gSaveLoc + "Settings/Settings.ini";
    if (plat::WriteFileAtomic(path, plat::Utf8ToLatin1(text))) return true;
    AppLog("ERROR! >>>>>>>>>>>>>> Settings could not be written: " + path);
    return false;
}
}  // namespace

std::string DefaultSettingsText() {
    return Line("screenw", "800") + Line("screenh", "600") + Line("bitdepth", "32") + Line("hertz", "60") +
           Line("fullscreen", "1") + Line("lowdetail", "0") + Line("language", "en") + Line("debug", "0");
}

std::string SettingsText(const plat::DisplayMode* mode, int fullscreen, int lowDetail, const std::string& language,
                         int debug) {
    std::string text;
    if (mode) {
        text += Line("screenw", std::to_string(mode->width)) + Line("screenh", std::to_string(mode->height)) +
                Line("bitdepth", std::to_string(mode->depth)) + Line("hertz", std::to_string(mode->hertz));
    }
    text += Line("fullscreen", std::to_string(fullscreen)) + Line("lowdetail", std::to_string(lowDetail)) +
            Line("language", language) + Line("debug", std::to_string(debug));
    return text;
}

bool WriteNewIni() {
    return WriteSettings(DefaultSettingsText());
}

bool WriteIni() {
    const std::vector<plat::DisplayMode> modes = AcceptedDisplayModes(plat::GraphicsModes());
    const plat::DisplayMode* mode = SelectedMode(modes);
    const bool written = WriteSettings(SettingsText(mode, Selected(cmb_Screen), Selected(cmb_Detail),
                                                    GetLanguageName(Selected(cmb_Language)), gDebugMode));
    // A failed write is shown to the user as well as logged, and false goes back to the caller.
    if (!written) {
        const std::string text = "Your settings could not be saved; the previous settings stay in use.";
        AppLog(text);
        plat::Notify(text, false);
    }
    return written;
}

plat::GraphicsSettings DisplayFromChoice(const plat::DisplayMode* mode, int fullscreen, const std::string& file) {
    plat::GraphicsSettings display;
    if (mode) {
        display.width = mode->width;
        display.height = mode->height;
        display.depth = mode->depth;
        display.hertz = mode->hertz;
    } else {
        display.width = static_cast<int>(LoadVariable(file, "screenW", 800, 12000));
        display.height = static_cast<int>(LoadVariable(file, "screenH", 600, 12000));
        display.depth = static_cast<int>(LoadVariable(file, "bitdepth", 16, 32));
        display.hertz = static_cast<int>(LoadVariable(file, "hertz", 0, 1000));
    }
    // Only 1 opens full screen; any other value gives a window.
    display.fullscreen = fullscreen == 1;
    return display;
}

TSettingsChoice ChosenSettings() {
    const std::vector<plat::DisplayMode> modes = AcceptedDisplayModes(plat::GraphicsModes());
    TSettingsChoice choice;
    // A missing box gives -1, which is clamped here to 0: window and high detail.
    choice.fullscreen = std::clamp(Selected(cmb_Screen), 0, 1);
    choice.lowDetail = std::clamp(Selected(cmb_Detail), 0, 1);
    choice.language = GetLanguageName(Selected(cmb_Language));
    for (char& c : choice.language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    choice.display = DisplayFromChoice(SelectedMode(modes), choice.fullscreen, gSaveLoc + "Settings/Settings.ini");
    return choice;
}

int GetLanguageNum(const std::string& code) {
    // The first match wins; a code not in the list gives -1.
    for (size_t i = 0; i < locales.size(); ++i) {
        if (locales[i] == code) return static_cast<int>(i);
    }
    return -1;
}

std::string GetLanguageName(int index) {
    if (locales.empty()) return "en";
    // Out-of-range indices take the nearest entry: with three locales, -1 gives locales[0] and 7
    // gives locales[2].
    index = std::clamp(index, 0, static_cast<int>(locales.size()) - 1);
    return locales[static_cast<size_t>(index)];
}
