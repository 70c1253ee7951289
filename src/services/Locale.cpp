/*
 * Free functions over the TLocale and TLanguages statics: each call forwards to the matching
 * member, with locale_Init preparing them once at start-up.
 */
#include "services/Locale.h"

#include <cstddef>

#include "platform/EmbeddedTables.h"
#include "platform/Incbin.h"

namespace {
bool gLocaleInitDone = false;
}

void locale_Init() {
    if (gLocaleInitDone) return;
    gLocaleInitDone = true;
    // The loop stops at the first entry whose name is null; each entry is registered under its
    // name with a length of end minus begin.
    for (const cv_langlist::Entry* e = cv_langlist::entries(); e->name; ++e) {
        plat::IncbinAdd(e->name, e->begin, static_cast<size_t>(e->end - e->begin));
    }
    // The embedded data is registered before the table is reset and the languages are read, and
    // only on the first call.
    TLocale::textMap.clear();
    TLocale::initLanguages();
    TLanguages::loadLanguages();
}

void LoadLocaleFile(const std::string& path) {
    TLocale::LoadFromKVT(path);
}

std::string GetLocaleText(std::string_view key, const std::string& language) {
    return TLocale::getText(key, language);
}

int32_t GetLocaleValue(std::string_view key, const std::string& language) {
    return TLocale::getValue(key, language);
}

void AddLocaleText(const std::string& key, const std::string& text, const std::string& language, int32_t value) {
    // The number is handed on as its decimal text.
    TLocale::addText(key, text, language, std::to_string(value));
}

void SetCurrentLocale(const std::string& code) {
    TLocale::SetCurrentLocale(code);
}

std::string GetCurrentLocale() {
    return TLocale::GetCurrentLocale();
}

void SetDefaultLocale(const std::string& code) {
    TLocale::SetDefaultLocale(code);
}

std::string GetDefaultLocale() {
    return TLocale::GetDefaultLocale();
}

std::vector<std::string> GetAvailableLocales() {
    return TLocale::getLocales();
}

std::vector<std::string> GetSystemLocales() {
    return TLanguages::getLocales();
}

std::string GetLanguage(const std::string& code, int native) {
    return TLanguages::GetLanguage(code, native);
}
