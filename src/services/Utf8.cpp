/*
 * Counts, slices and builds UTF-8 text by characters rather than bytes. A character starts at
 * every byte that is not a continuation byte, so malformed bytes are counted without checks. Code
 * points are encoded into one to four bytes.
 */
#include "services/Utf8.h"

namespace {
// Continuation bytes have the bit pattern 10xxxxxx.
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

int qor_Utf8Length(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) {
        if (!Continuation(c)) ++n;
    }
    return n;
}

size_t qor_Utf8Offset(const std::string& text, int index) {
    if (index <= 0) return 0;
    int n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!Continuation(static_cast<unsigned char>(text[i]))) {
            // For "aéb" (bytes 61 C3 A9 62), index 2 returns 3, the lead byte of "b". An index at
            // or past the end gives the text size.
            if (n == index) return i;
            ++n;
        }
    }
    return text.size();
}

std::string qor_Utf8Left(const std::string& text, int count) { return text.substr(0, qor_Utf8Offset(text, count)); }

std::string qor_Utf8Encode(int cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}
