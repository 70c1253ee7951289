/*
 * Parses six-digit hex colour texts into red, green and blue values, formats up to three channel
 * values back into upper-case hex, and passes parsed colours to the platform's drawing and clear
 * colours. Each pair of characters is read by ReadPair, which uses HexDigit to stop at the first
 * character that is not a hex digit.
 */
#include "services/ColourHelpers.h"

#include "platform/Draw2D.h"

namespace {

// Upper and lower case give the same value, 0..15; -1 marks a character that is not a hex digit,
// which ReadPair treats as the end of the number.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads up to two hex digits; stops at the first character that is not one.
int ReadPair(char a, char b) {
    const int hi = HexDigit(a);
    if (hi < 0) return 0;
    const int lo = HexDigit(b);
    // So "7z" gives 7 rather than 0x70, and "z7" gives 0.
    return lo < 0 ? hi : hi * 16 + lo;
}

}  // namespace

int qor_HexColour(const std::string& text, int& red, int& green, int& blue) {
    // A text of the wrong length leaves the channels as the caller set them, which is why both
    // setters below start from 0.
    if (text.size() != 6) return 0;
    red = ReadPair(text[0], text[1]);
    green = ReadPair(text[2], text[3]);
    blue = ReadPair(text[4], text[5]);
    return 0;
}

std::string qor_ColourToHex(const std::vector<int>& rgb) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < 3; ++i) {
        // Masking keeps one byte per channel: 300 gives 44, written "2C", and -1 gives 255,
        // written "FF". Missing elements give "00".
        const unsigned v = i < rgb.size() ? static_cast<unsigned>(rgb[i]) & 0xFFu : 0u;
        out += kDigits[v >> 4];
        out += kDigits[v & 0xF];
    }
    return out;
}

void qor_SetHexColour(const std::string& text) {
    int r = 0, g = 0, b = 0;
    qor_HexColour(text, r, g, b);
    plat::SetColor(r, g, b);
}

void qor_SetHexClsColour(const std::string& text) {
    int r = 0, g = 0, b = 0;
    qor_HexColour(text, r, g, b);
    plat::SetClsColor(r, g, b);
}
