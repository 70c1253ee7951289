#include "screens/MessageBox.h"

#include "services/AppLog.h"
#include "services/Locale.h"

namespace {

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    if (what.empty()) return;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

}  // namespace

std::string MessageText(const std::string& key, const std::string& item, const std::string& amount) {
    std::string text = GetLocaleText(key);
    ReplaceAll(text, "$item", item);
    ReplaceAll(text, "$amount", amount);
    ReplaceAll(text, "@", "");
    return text;
}

int DoMessage(const std::string& key, int, const std::string& item, const std::string&, const std::string&,
              const std::string& amount, int) {
    AppLog(MessageText(key, item, amount));
    return 1;
}
