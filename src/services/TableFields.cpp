/*
 * Takes comma-ended fields off a text and reads integers and reals from field text.
 */
#include "services/TableFields.h"

#include <cstdint>
#include <cstdlib>

std::string NextField(std::string& rest) {
    const size_t comma = rest.find(',');
    // Without a comma, rest stays as it is and the result is empty, so a last field with no
    // trailing comma is never returned.
    if (comma == std::string::npos) return std::string();
    std::string field = rest.substr(0, comma);
    rest.erase(0, comma + 1);
    return field;
}

// An optional sign may be followed by "$" for hex or "%" for binary, and reading stops at the
// first character that is not a digit. "-$1F" gives -31 and "12ab" gives 12.
int FieldInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && text[i] == '%') {
        base = 2;
        ++i;
    }
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else break;
        // A decimal digit too large for the base, such as '2' in binary, ends the number.
        if (digit >= base) break;
        value = value * base + digit;
        // Capping at INT32_MAX + 1 lets "-2147483648" negate to exactly INT32_MIN, while positive
        // overflow clamps below.
        if (value > INT32_MAX) value = static_cast<int64_t>(INT32_MAX) + 1;   // saturate, keep looping cheap
    }
    if (negative) value = -value;
    if (value > INT32_MAX) value = INT32_MAX;
    if (value < INT32_MIN) value = INT32_MIN;
    return static_cast<int>(value);
}

double FieldReal(const std::string& text) {
    // strtod also reads "inf", "nan" and hexadecimal forms; only plain decimals count here.
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    size_t j = i;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const bool digitOrPoint = j < text.size() && ((text[j] >= '0' && text[j] <= '9') || text[j] == '.');
    // A leading "0x" and non-digits such as "inf" give 0.0 before strtod sees them.
    if (!digitOrPoint || (text[j] == '0' && j + 1 < text.size() && (text[j + 1] == 'x' || text[j + 1] == 'X'))) {
        return 0.0;
    }
    return std::strtod(text.c_str() + i, nullptr);
}
