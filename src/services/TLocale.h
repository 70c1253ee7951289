#pragma once
// The language table: key -> texts per language, with a current and a default language.
// Lookups fall back from the current to the default language; a missing key shows as "@" + key.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "services/TLocalizedText.h"

class TLocale {
public:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    using TextMap = std::unordered_map<std::string, TLocalizedText, KeyHash, std::equal_to<>>;

    static TextMap textMap;
    static std::string defaultLocale;   // "en" at start-up
    static std::string currentLocale;   // "en" at start-up
    static std::set<std::string> langMap;   // every language code seen, "en" included

    // Throws std::runtime_error("kvt file '<path>' not found") when a disk path names no file;
    // a document that does not parse is logged and adds nothing.
    static void LoadFromKVT(const std::string& path);
    static void addText(const std::string& key, const std::string& text, const std::string& language,
                        const std::string& value);
    static std::string getText(std::string_view key, const std::string& language);
    static int32_t getValue(std::string_view key, const std::string& language);
    static void SetDefaultLocale(const std::string& code);
    static std::string GetDefaultLocale();
    static void SetCurrentLocale(const std::string& code);
    static std::string GetCurrentLocale();
    static void initLanguages();
    static void addLanguage(const std::string& code);
    static std::vector<std::string> getLocales();
};
