// The language table (Languages.kvt, built from data/lang/*.tsv): texts and values looked up in every
// language the file names.
#include <cstddef>
#include <cstdint>
#include <string>

#include "services/Locale.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietStart();
    const std::string path = fuzz::ScratchDir() + "Languages.kvt";
    if (!fuzz::WriteFile(path, data, size)) return 0;
    TLocale::textMap.clear();
    SetDefaultLocale("en");
    SetCurrentLocale("en");
    TLocale::initLanguages();
    LoadLocaleFile(path);
    for (const std::string& code : GetAvailableLocales()) {
        for (const char* key : {"CMESSAGE_SAVEFAILED", "CNEWS_TOURNAMENTWINNER", "x", ""}) {
            GetLocaleText(key, code);
            GetLocaleValue(key, code);
        }
    }
    GetLocaleText("CMESSAGE_SAVEFAILED");
    return 0;
}
