/*
 * Looks up single values in key-value text files. Each reader resolves the path under the data
 * root and gets the file's split lines through ConfigFileHold, either from a live hold or from a
 * fresh read. It scans the lines from the last one upward for a key prefix, ignoring case, and
 * converts the rest of the line. Matching works on Latin-1 bytes, so UTF-8 keys are converted and
 * lower-cased first, and string results are converted back to UTF-8.
 */
#include "shell/ConfigFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Stream.h"
#include "services/AppLog.h"
#include "shell/ConfigFileHold.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"

namespace {

// Latin-1 lower-casing: A-Z and the accented capitals (not the multiplication sign).
char LowerLatin1(char c) {
    // Adding 0x20 maps each capital to its small letter, e.g. 0xC9 to 0xE9.
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) return static_cast<char>(u + 0x20);
    return c;
}

std::string LowerLatin1(std::string s) {
    for (char& c : s) c = LowerLatin1(c);
    return s;
}

std::string CompletePath(const std::string& path) {
    // An empty root is contained in every path, so nothing changes before start-up sets the roots.
    if (path.find(gAppLoc) != std::string::npos || path.find(gSaveLoc) != std::string::npos) return path;
    return gAppLoc + path;
}

// Lower bound first, written so that a NaN fails it; with min > max the result is max.
float Clamp(float value, float min, float max) {
    // Clamp(5, 10, 2) first raises 5 to 10, then lowers it to 2.
    if (!(value >= min)) value = min;
    if (!(value <= max)) value = max;
    return value;
}

struct Lookup {
    bool opened = false;
    bool matched = false;
    std::string value;   // Latin-1, lower case, of the last matching line
};

// The last line of the file that begins with the key (CRs dropped, lines ended by LF or a zero byte).
Lookup Find(const std::string& path, const std::string& lowerKey, bool keepCase = false) {
    Lookup result;
    ConfigFileHold::Text scratch;
    const ConfigFileHold::Text& text = ConfigFileHold::Get(path, scratch);
    if (!text.opened) return result;
    result.opened = true;
    const std::string& bytes = text.bytes;
    const size_t keyLength = lowerKey.size();
    // Scanning from the end lets a later line override an earlier one for the same key.
    for (auto line = text.lines.rbegin(); line != text.lines.rend(); ++line) {
        const auto [start, end] = *line;
        if (end - start < keyLength) continue;
        size_t i = 0;
        while (i < keyLength && LowerLatin1(bytes[start + i]) == lowerKey[i]) ++i;
        if (i < keyLength) continue;
        result.matched = true;
        // The one character after the key is skipped, whatever it is; nothing is trimmed.
        const size_t from = start + keyLength + 1;
        const std::string value = from < end ? bytes.substr(from, end - from) : std::string();
        result.value = keepCase ? value : LowerLatin1(value);
        break;
    }
    return result;
}

}  // namespace

std::string ConfigFilePath(const std::string& path) { return CompletePath(path); }

float HeldToFloat(double read) { return static_cast<float>(std::clamp(read, -3.0e38, 3.0e38)); }

bool ConfigFileReadable(const std::string& path) {
    ConfigFileHold::Text scratch;
    return ConfigFileHold::Get(CompletePath(path), scratch).opened;
}

float LoadVariable(const std::string& path, const std::string& key, float min, float max) {
    const std::string full = CompletePath(path);
    const std::string lowerKey = LowerLatin1(plat::Utf8ToLatin1(key));
    const std::string keyText = plat::Latin1ToUtf8(lowerKey);
    float value = 0.0f;
    const Lookup found = Find(full, lowerKey);
    if (!found.opened) {
        AppLog("Could not open file: " + full + ": " + keyText);
    } else {
        if (found.matched) {
            // strtod reads the leading number and ignores what follows it, so "60 hz" gives 60 and
            // text with no number gives 0.
            value = HeldToFloat(std::strtod(found.value.c_str(), nullptr));
        } else {
            AppLog("Could not load variable: " + keyText);
        }
    }
    // A missing file, a missing key and non-numeric text all leave 0 here, so with min 16 and max
    // 32 the result is 16.
    value = Clamp(value, min, max);
    if (found.opened) AppLog("Load variable: " + keyText + " = " + RealToString(value));
    return value;
}

float LoadVariableOr(const std::string& path, const std::string& key, float min, float max, float fallback,
                     bool* found, double* asRead) {
    const std::string full = CompletePath(path);
    const std::string lowerKey = LowerLatin1(plat::Utf8ToLatin1(key));
    const std::string keyText = plat::Latin1ToUtf8(lowerKey);
    const Lookup lookup = Find(full, lowerKey);
    bool number = false;
    double read = 0.0;
    if (lookup.matched) {
        const char* text = lookup.value.c_str();
        char* end = nullptr;
        read = std::strtod(text, &end);
        // The value counts only when strtod consumed at least one character and the result is
        // finite. "abc" and "inf" fall back; "12abc" gives 12.
        number = end != text && std::isfinite(read);
    }
    if (found) *found = number;
    // asRead keeps the number before clamping. For example, 5000 read with max 1000 returns 1000
    // but stores 5000 here.
    if (asRead) *asRead = number ? read : static_cast<double>(fallback);
    if (!number) {
        AppLog("Could not load variable: " + keyText + ", default " + RealToString(fallback));
        // The fallback is clamped the same way as a value read from the file.
        return Clamp(fallback, min, max);
    }
    const float value = Clamp(HeldToFloat(read), min, max);
    AppLog("Load variable: " + keyText + " = " + RealToString(value));
    return value;
}

namespace {
std::string ReadString(const std::string& path, const std::string& key, bool keepCase) {
    const std::string full = CompletePath(path);
    const std::string lowerKey = LowerLatin1(plat::Utf8ToLatin1(key));
    const std::string keyText = plat::Latin1ToUtf8(lowerKey);
    // This log comes before the lookup, so it appears even when the file cannot be opened.
    AppLog("Load variable: " + keyText);
    const Lookup found = Find(full, lowerKey, keepCase);
    if (!found.opened) {
        AppLog("Could not open file: " + full + ": " + keyText);
        return "";
    }
    if (!found.matched) {
        AppLog("Could not load variable: " + keyText);
        return "";
    }
    return plat::Latin1ToUtf8(found.value);
}
}  // namespace

std::string LoadVariableString(const std::string& path, const std::string& key) {
    return ReadString(path, key, false);
}

std::string LoadVariableStringKeepCase(const std::string& path, const std::string& key) {
    return ReadString(path, key, true);
}
