/*
 * Holds one key's translations per language and resolves lookups against TLocale's shared
 * defaultLocale, so changing that default changes the fallback of every key at once.
 */
#include "services/TLocalizedText.h"

#include "services/TLocale.h"

TLocalizedText TLocalizedText::create(const std::string& tag, const std::string& text, const std::string& language,
                                      int32_t value) {
    TLocalizedText entry;
    entry.tag = tag;
    entry.locales.emplace(language, TLocalePart::Create(text, value));
    return entry;
}

void TLocalizedText::addLocale(const std::string& text, const std::string& language, int32_t value) {
    // A repeated language replaces its earlier text and value.
    locales.insert_or_assign(language, TLocalePart::Create(text, value));
}

// The part for the language, else (when that is not the default) the default language's part.
const TLocalePart* TLocalizedText::find(const std::string& language) const {
    auto it = locales.find(language);
    if (it != locales.end()) return &it->second;
    // This skips a second search when the language asked for is the default itself.
    if (language != TLocale::defaultLocale) {
        it = locales.find(TLocale::defaultLocale);
        if (it != locales.end()) return &it->second;
    }
    return nullptr;
}

std::string TLocalizedText::getText(const std::string& language) const {
    const TLocalePart* part = find(language);
    return part ? part->text : "@" + tag;
}

int32_t TLocalizedText::getValue(const std::string& language) const {
    const TLocalePart* part = find(language);
    return part ? part->value : 0;
}
