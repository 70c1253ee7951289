#include "services/StringHelpers.h"

#include <cctype>
#include <cstdio>

std::vector<std::string> qor_SplitString(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    size_t start = 0;
    while (start < text.size()) {
        const size_t p = text.find(separator, start);
        if (p == std::string::npos) {
            pieces.back() = text.substr(start);
            break;
        }
        pieces.back() = text.substr(start, p - start);
        pieces.emplace_back();
        start = p + 1;
    }
    return pieces;
}

namespace {

std::string Upper(const std::string& text) {
    std::string out = text;
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

int qor_SelectString(const std::vector<std::string>& items, const std::string& text) {
    const std::string wanted = Upper(text);
    int found = -1000;
    for (size_t i = 0; i < items.size(); ++i) {
        if (Upper(items[i]) == wanted) found = static_cast<int>(i);
    }
    return found;
}

std::string qor_Format_Float(float value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%#.9g", static_cast<double>(value));
    std::string text = buffer;
    const size_t exponent = text.find_first_of("eE");
    if (exponent != std::string::npos) text.erase(exponent);
    const size_t point = text.find('.');
    if (point == std::string::npos || decimals < 0) return text;
    const size_t end = point + 1 + static_cast<size_t>(decimals);
    return end < text.size() ? text.substr(0, end) : text;
}
