/*
 * Selects the run's language in a fixed order. The language table is loaded, the current language
 * is taken from the user's settings file, the flag is loaded by the language's nation id, and the
 * font is picked. The GUI is built last, because its fonts are made from fontname.
 */
#include "shell/LanguageSetup.h"

#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/ConfigFile.h"
#include "shell/Globals.h"
#include "shell/GraphicsSetup.h"
#include "shell/ResourceLoaders.h"

plat::ImagePtr imgLang;
std::string fontname = "erasdemi";

namespace {
// Only digits may build a flag path.
bool IsDigits(const std::string& text) {
    // An empty id counts as not digits, so no flag is loaded and imgLang keeps whatever it held.
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}
}  // namespace

std::string FontNameForNation(const std::string& nationId) {
    return nationId == "0" ? "erasdemi" : "trebucbd";
}

int SetUpLanguage() {
    AppLog("SetUpLanguage");
    LoadLocaleFile(gAppLoc + "Languages/Languages.kvt");
    SetCurrentLocale(LoadVariableString(gSaveLoc + "Settings/Settings.ini", "language"));
    const std::string nation = GetLocaleText("Tag_NationId", "");
    // The nation id only ever forms a flag path when it holds nothing but digits.
    if (IsDigits(nation)) imgLang = LoadMyImage("Media/Images/Nations/NationIm_" + nation + ".png", -1);
    // fontname must be set before SetUpQorGui below, since SetUpFonts builds the embedded font
    // path from it.
    fontname = FontNameForNation(nation);
    SetUpQorGui();
    return 0;
}
