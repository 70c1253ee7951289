/*
 * Reads the tuning file into the globals defined here, with a shipped value as the fallback for
 * every key. TuningValue is the core: it resolves the path against gAppLoc unless it starts with
 * '/', and holds the file so the file is read from disk only once. It returns the caller's shipped
 * value when the file is unreadable or the key has no usable value. A value outside min..max is
 * logged, while the value LoadVariableOr returns is still used. EngineTuning and
 * EngineTuningColour take their fallbacks from kShipped. ReadTuningValues needs gAppLoc set, which
 * Startup ensures by calling SetUpRootsAndSettings first.
 */
#include "shell/Tuning.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "services/AppLog.h"
#include "shell/ConfigFile.h"
#include "shell/ConfigFileHold.h"
#include "shell/Globals.h"

int gFlip = 0;
std::string CDEFCOL1;
std::string CDEFCOL2;
std::string CDEFCOL3;
std::string CDEFCOL4;
float OpPanelAlpha = 0.0f;
float gRestEnergyRecovery = 0.0f;
float gDailyEnergyRecovery = 0.0f;
float gHappinessFromActivity = 0.0f;
float gHappinessDrain = 0.0f;
int gTourFinalsId = 1;
int gDropSpeedDays = 0;
int gDropStaminaDays = 0;
int gRetirementAge = 0;

namespace {

// What the shipped "Settings/Engine.ini" holds for the keys read outside the match (the match keeps its
// own); a test holds the two together.
struct ShippedKey {
    const char* key;
    const char* value;
};
// ShippedTuning searches this table in order and the first matching key wins. Numbers are kept as
// text and parsed with strtod by EngineTuning.
constexpr ShippedKey kShipped[] = {
    {"flip", "-1"},
    {"colpanel", "1C3552"},
    {"colbutton", "3E74B0"},
    {"coltext", "FFFFFF"},
    {"col4", "FFFFFF"},
    {"panalpha", "0.85"},
    {"restenergyrecovery", "25"},
    {"dailyenergyrecovery", "10"},
    {"happinessfromactivity", "12"},
    {"dailyhappinessdrain", "4"},
    {"dropspeeddays", "100"},
    {"dropstaminadays", "100"},
    {"retirementage", "35"},
    {"tourfinalsid", "80"},
    {"gamestartyear", "2027"},
    {"updatespersecond", "60"},
    {"trainingenergycost", "15"},
    {"gymenergycost_0", "10"}, {"gymspeedgain_0", "1"}, {"gymstaminagain_0", "0"},
    {"gymenergycost_1", "12"}, {"gymspeedgain_1", "0"}, {"gymstaminagain_1", "1"},
    {"gymenergycost_2", "15"}, {"gymspeedgain_2", "1"}, {"gymstaminagain_2", "1"},
    {"gymenergycost_3", "18"}, {"gymspeedgain_3", "2"}, {"gymstaminagain_3", "0"},
    {"gymenergycost_4", "18"}, {"gymspeedgain_4", "0"}, {"gymstaminagain_4", "2"},
    {"gymenergycost_5", "22"}, {"gymspeedgain_5", "2"}, {"gymstaminagain_5", "1"},
    {"gymenergycost_6", "22"}, {"gymspeedgain_6", "1"}, {"gymstaminagain_6", "2"},
    {"gymenergycost_7", "26"}, {"gymspeedgain_7", "2"}, {"gymstaminagain_7", "2"},
    {"gymenergycost_8", "30"}, {"gymspeedgain_8", "3"}, {"gymstaminagain_8", "1"},
    {"gymenergycost_9", "30"}, {"gymspeedgain_9", "1"}, {"gymstaminagain_9", "3"},
};

constexpr const char* kEngineFile = "Settings/Engine.ini";

// %g keeps six significant digits in the shorter form: 0.85 prints as 0.85 and 1000000 as 1e+06.
std::string Short(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Exactly six hex digits in either case: "1c3552" passes, while "#1C3552" and "1C355" fail.
bool IsHexColour(const std::string& text) {
    if (text.size() != 6) return false;
    for (char c : text) {
        const bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!digit) return false;
    }
    return true;
}

// Whether the tuning file can be read. One that cannot is logged once, not once for each of its keys, until
// it reads again. Start-up reads some files before the log can be on: the lines wait for it.
bool Readable(const std::string& file, const std::string& path) {
    // Paths are kept, not file names. A file that reads again leaves the set, so a later failure
    // of that file is logged again.
    static std::set<std::string> unreadable;
    if (ConfigFileReadable(path)) {
        unreadable.erase(path);
        return true;
    }
    if (unreadable.insert(path).second) {
        AppLogKept("Tuning: " + file + " could not be read; the shipped values are used");
    }
    return false;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ShippedTuningValues() {
    std::vector<std::pair<std::string, std::string>> values;
    for (const ShippedKey& k : kShipped) values.emplace_back(k.key, k.value);
    return values;
}

std::string ShippedTuning(const std::string& key) {
    for (const ShippedKey& k : kShipped) {
        if (key == k.key) return k.value;
    }
    return std::string();
}

float TuningValue(const std::string& file, const std::string& key, float min, float max, float shipped, bool log) {
    // A leading '/' marks an absolute path; any other name, the empty one included, is taken
    // relative to gAppLoc.
    const std::string path = !file.empty() && file[0] == '/' ? file : gAppLoc + file;
    const ConfigFileHold hold(path);   // the check and the read take the file from disk once
    if (!Readable(file, path)) return shipped;
    bool found = false;
    double read = 0.0;
    const float held = LoadVariableOr(path, key, min, max, shipped, &found, &read);
    if (!found) {
        if (log) {
            AppLogKept("Tuning: no usable value for " + key + " in " + file + "; the shipped " + Short(shipped) +
                       " is used");
        }
        return shipped;
    }
    // Judged as the float that is kept: 0.1 read as a double lies a hair below the float bound 0.1.
    const float kept = HeldToFloat(read);
    if (log && (kept < min || kept > max)) {
        AppLogKept("Tuning: " + key + " " + Short(read) + " is outside " + Short(min) + " to " + Short(max) +
                   "; " + Short(held) + " is used");
    }
    return held;
}

float EngineTuning(const std::string& key, float min, float max) {
    // A key missing from kShipped gives empty text, which strtod turns into 0.
    const float shipped = static_cast<float>(std::strtod(ShippedTuning(key).c_str(), nullptr));
    return TuningValue(kEngineFile, key, min, max, shipped);
}

std::string EngineTuningColour(const std::string& key) {
    const ConfigFileHold hold(gAppLoc + kEngineFile);
    if (!Readable(kEngineFile, gAppLoc + kEngineFile)) return ShippedTuning(key);
    const std::string read = LoadVariableString(gAppLoc + kEngineFile, key);
    // Any text that is not exactly six hex digits, an absent key included, is logged and replaced
    // by the shipped colour.
    if (IsHexColour(read)) return read;
    const std::string shipped = ShippedTuning(key);
    AppLogKept("Tuning: no usable colour for " + key + " in Settings/Engine.ini; the shipped " + shipped +
               " is used");
    return shipped;
}

float DesignOffset(int displaySize, int designSize) {
    // The division is on ints before the conversion: 1025 against 800 gives 225 / 2 = 112, not
    // 112.5, and a display 10 narrower gives -5.
    return static_cast<float>((displaySize - designSize) / 2);
}

// Uses gScreenW and gScreenH as they stand at the call; Startup calls it before the game display
// is set up.
void SetDesignOffsets() {
    gOffSetX = DesignOffset(gScreenW, 800);
    gOffSetY = DesignOffset(gScreenH, 600);
}

void ReadTuningValues() {
    // The float results are truncated toward zero, so a file value of 0.9 for flip becomes 0.
    gFlip = static_cast<int>(EngineTuning("flip", -1, 1));
    CDEFCOL1 = EngineTuningColour("colpanel");
    CDEFCOL2 = EngineTuningColour("colbutton");
    CDEFCOL3 = EngineTuningColour("coltext");
    CDEFCOL4 = EngineTuningColour("col4");
    OpPanelAlpha = EngineTuning("panalpha", 0, 1);
    gRestEnergyRecovery = EngineTuning("restenergyrecovery", 0, 100);
    gDailyEnergyRecovery = EngineTuning("dailyenergyrecovery", 0, 100);
    gHappinessFromActivity = EngineTuning("happinessfromactivity", 0, 100);
    gHappinessDrain = EngineTuning("dailyhappinessdrain", 0, 100);
    gDropSpeedDays = static_cast<int>(EngineTuning("dropspeeddays", 20, 1000));
    gDropStaminaDays = static_cast<int>(EngineTuning("dropstaminadays", 20, 1000));
    gRetirementAge = static_cast<int>(EngineTuning("retirementage", 15, 50));
    gTourFinalsId = static_cast<int>(EngineTuning("tourfinalsid", 1, 1000));
}
