/*
 * Text helpers for splitting on a separator, finding a text in a list without regard to case,
 * writing reals in a fixed nine-digit form, cutting that form to a number of decimals, and
 * replacing every occurrence of a text. qor_Format_Float chains RealToString and CutAfterPoint;
 * the other helpers stand alone.
 */
#include "services/StringHelpers.h"

#include <cctype>
#include <cstdio>

std::vector<std::string> qor_SplitString(const std::string& text, char separator) {
    // The vector starts with one empty piece, so empty text gives {""}, and a trailing separator
    // leaves an empty last piece: "a," gives "a" and "".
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
        // There is no break, so a later match overwrites an earlier one and the last equal element
        // wins.
        if (Upper(items[i]) == wanted) found = static_cast<int>(i);
    }
    return found;
}

std::string RealToString(double value) {
    char buffer[64];
    // With "#" the point and trailing zeros stay, so 2.5 gives "2.50000000".
    std::snprintf(buffer, sizeof buffer, "%#.9g", value);
    return buffer;
}

std::string CutAfterPoint(const std::string& text, long long decimals) {
    const size_t dot = text.find('.');
    if (dot == std::string::npos) return text;
    // For "2.50000000" with 2 decimals, dot is 1 and keep is 4, giving "2.50". With -1 decimals
    // keep equals dot, giving "2".
    const long long keep = static_cast<long long>(dot) + 1 + decimals;
    if (keep <= 0) return "";
    if (keep >= static_cast<long long>(text.size())) return text;
    return text.substr(0, static_cast<size_t>(keep));
}

std::string qor_Format_Float(float value, int decimals) {
    std::string text = RealToString(static_cast<double>(value));
    const size_t exponent = text.find_first_of("eE");
    // Everything from the exponent letter on is erased before cutting, so the cut counts only
    // mantissa digits.
    if (exponent != std::string::npos) text.erase(exponent);
    return decimals < 0 ? text : CutAfterPoint(text, decimals);
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    if (what.empty()) return text;
    // The search resumes after the inserted text, so replacing "a" with "aa" ends instead of
    // looping.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}
