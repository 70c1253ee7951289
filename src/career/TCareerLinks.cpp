#include "career/TCareerLinks.h"

#include "screens/MessageBox.h"
#include "services/Locale.h"

namespace {

std::unique_ptr<TCareerLinks>& Installed() {
    static std::unique_ptr<TCareerLinks> links = std::make_unique<TCareerLinks>();
    return links;
}

}  // namespace

int TCareerLinks::Message(const std::string& key, int kind, const std::string& item, const std::string& amount) {
    lastText = MessageText(key, item, amount);
    return DoMessage(key, kind, item, std::string(), std::string(), amount, 0);
}

std::string TCareerLinks::SponsorName(int category) {
    return GetLocaleText("SponsorName_" + std::to_string(category + 1));
}

TCareerLinks& TCareerLinks::Get() {
    return *Installed();
}

void TCareerLinks::Set(std::unique_ptr<TCareerLinks> links) {
    Installed() = links ? std::move(links) : std::make_unique<TCareerLinks>();
}
