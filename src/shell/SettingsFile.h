#pragma once
// The user's display settings file "Settings/Settings.ini": the default writer, the dialog's writer, and
// the language codes the dialog offers.
#include <string>
#include <vector>

#include "platform/Graphics.h"

extern std::vector<std::string> locales;   // language codes of the language table, ascending

// The eight default lines, each ending in CR LF.
std::string DefaultSettingsText();
// The dialog's lines: the mode lines only when a mode is given.
std::string SettingsText(const plat::DisplayMode* mode, int fullscreen, int lowDetail, const std::string& language,
                         int debug);
// Both write the whole file through a temporary file; a failed write keeps the old one and is logged.
bool WriteNewIni();
bool WriteIni();   // from the settings dialog's current choices

// What the game display opens with: the dialog's mode when one is given, else the settings file's mode held
// to the sizes the dialog offers. Never re-read from a file the dialog may have failed to write.
plat::GraphicsSettings DisplayFromChoice(const plat::DisplayMode* mode, int fullscreen, const std::string& file);

// The dialog's confirmed choices, the same values WriteIni writes.
struct TSettingsChoice {
    plat::GraphicsSettings display;
    int fullscreen = 0;
    int lowDetail = 0;
    std::string language = "en";   // lower case
};
TSettingsChoice ChosenSettings();

int GetLanguageNum(const std::string& code);   // index in locales, -1 when absent
std::string GetLanguageName(int index);        // clamped to locales; "en" when locales is empty
