#pragma once
// The embedded list of language codes ("incbin::languages.xml") with English and native names.
#include <map>
#include <string>
#include <vector>

#include "services/TLanguage.h"

class TLanguages {
public:
    static std::map<std::string, TLanguage> languages;

    static void loadLanguages();
    // native 0: the English name; otherwise the native name (English when it has none).
    // A code not in the list gives the code itself.
    static std::string GetLanguage(const std::string& code, int native);
    static std::vector<std::string> getLocales();
};
