#pragma once
// One key of the language table with its texts, one per language code.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "services/TLocalePart.h"

class TLocalizedText {
public:
    std::string tag;
    std::unordered_map<std::string, TLocalePart> locales;

    static TLocalizedText create(const std::string& tag, const std::string& text, const std::string& language,
                                 int32_t value);
    void addLocale(const std::string& text, const std::string& language, int32_t value);
    // The text for the language, else for the default language, else "@" + tag.
    std::string getText(const std::string& language) const;
    int32_t getValue(const std::string& language) const;   // 0 when neither language has a part

private:
    const TLocalePart* find(const std::string& language) const;
};
