/*
 * Default career links that need no display, held in one process-wide slot that Get reads and Set
 * replaces. Also builds the message text that installed links can reuse.
 */
#include "career/TCareerLinks.h"

#include "services/AppLog.h"
#include "services/Locale.h"
#include "services/StringHelpers.h"

namespace {

std::unique_ptr<TCareerLinks>& Installed() {
    static std::unique_ptr<TCareerLinks> links = std::make_unique<TCareerLinks>();
    return links;
}

}  // namespace

std::string MessageText(const std::string& key, const std::string& item, const std::string& amount) {
    std::string text = GetLocaleText(key);
    text = ReplaceAll(text, "$item", item);
    text = ReplaceAll(text, "$amount", amount);
    // The "@" removal comes after the substitutions, so an "@" inside item or amount is removed
    // too.
    return ReplaceAll(text, "@", "");
}

// Without a display the message is only logged, and the box's default (OK / Yes) is the answer.
int TCareerLinks::Message(const std::string& key, int kind, const std::string& item, const std::string& amount) {
    (void)kind;
    // The text is kept so LastMessageText can return it later.
    lastText = MessageText(key, item, amount);
    AppLog(lastText);
    // Every kind answers 1, so a Yes/No box is always taken as Yes.
    return 1;
}

std::string TCareerLinks::SponsorName(int category) {
    // Category 0 reads the key SponsorName_1.
    return GetLocaleText("SponsorName_" + std::to_string(category + 1));
}

TCareerLinks& TCareerLinks::Get() {
    return *Installed();
}

void TCareerLinks::Set(std::unique_ptr<TCareerLinks> links) {
    // The links held before are destroyed by this assignment.
    Installed() = links ? std::move(links) : std::make_unique<TCareerLinks>();
}
