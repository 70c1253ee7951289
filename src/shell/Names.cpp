#include "shell/Names.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kVowels = "aeiouAEIOU";

// Length in bytes of the UTF-8 sequence that starts with this byte (1 for a stray continuation byte).
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

bool Removed(const std::string& ch) {
    if (ch.size() == 1) {
        const auto c = static_cast<unsigned char>(ch[0]);
        if (c < 32 || c == 127) return true;   // control characters never reach a file name
        return std::strchr(" !\"$%^&*(){}[]:;@'#|\\,.<>?/", ch[0]) != nullptr;
    }
    return ch == "\xC2\xA3" || ch == "\xE2\x82\xAC";   // pound and euro signs
}

}  // namespace

bool FileNameDrops(const std::string& character) {
    return Removed(character);
}

std::string GetNewChar(const std::string& c) {
    if (c.size() != 1) return c;
    const char* p = std::strchr(kVowels, c[0]);
    if (p == nullptr || c[0] == '\0') return c;
    const size_t i = static_cast<size_t>(p - kVowels);
    const size_t caseBase = i < 5 ? 0 : 5;
    return std::string(1, kVowels[caseBase + (i - caseBase + 1) % 5]);
}

void FudgeName(std::string& name) {
    if (name.empty()) return;
    // Vowels are ASCII, so they never occur inside a multi-byte character: scan the bytes after the first one.
    for (size_t i = SequenceLength(static_cast<unsigned char>(name[0])); i < name.size(); ++i) {
        if (name[i] != '\0' && std::strchr(kVowels, name[i]) != nullptr) {
            name.replace(i, 1, GetNewChar(std::string(1, name[i])));
            return;
        }
    }
}

std::string CheckFileName(std::string& name) {
    std::string result;
    int characters = 0;
    for (size_t i = 0; i < name.size();) {
        const size_t n = std::min(SequenceLength(static_cast<unsigned char>(name[i])), name.size() - i);
        const std::string ch = name.substr(i, n);
        i += n;
        if (Removed(ch)) continue;
        if (characters == 20) break;
        result += ch;
        ++characters;
    }
    name = result;
    return result;
}
