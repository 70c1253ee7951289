#pragma once
// The language of the run: the language table, the current language from the settings file, its flag and
// the font that suits it; then the GUI.
#include <string>

#include "platform/Image.h"

extern plat::ImagePtr imgLang;   // flag of the current language; may be null
extern std::string fontname;     // base name of the embedded font file: "erasdemi" or "trebucbd"

// The font file for a language whose flag names the nation "nationId": "erasdemi" for "0", else "trebucbd".
std::string FontNameForNation(const std::string& nationId);
int SetUpLanguage();
