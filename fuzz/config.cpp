// The "key=value" configuration reader (Settings.ini, Engine.ini, the tuning and theme files): every value
// comes back inside the caller's range, whatever the file holds.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "shell/ConfigFile.h"
#include "shell/Globals.h"
#include "support/FuzzSupport.h"

namespace {

struct Key {
    const char* name;
    float min;
    float max;
};

// The keys and ranges the game asks for.
const Key kKeys[] = {
    {"screenW", 800, 12000}, {"screenH", 600, 12000}, {"bitdepth", 16, 32},        {"hertz", 0, 1000},
    {"fullscreen", 0, 1},    {"lowdetail", 0, 1},     {"debug", 0, 2},             {"flip", -1, 1},
    {"panalpha", 0, 1},      {"retirementage", 15, 50}, {"dropspeeddays", 20, 1000}, {"tourfinalsid", 1, 1000},
    {"updatespersecond", 10, 120}, {"gamestartyear", 0, 2222}, {"dailyenergyrecovery", 0, 100},
    {"upside", 5, 1},   // min above max: max wins
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietStart();
    fuzz::SetInput(data, size);
    gAppLoc.clear();
    gSaveLoc.clear();
    for (const Key& k : kKeys) {
        const float v = LoadVariable(fuzz::kInput, k.name, k.min, k.max);
        const float lo = k.min > k.max ? k.max : k.min;
        if (!std::isfinite(v) || v < lo || v > k.max) __builtin_trap();
    }
    for (const char* key : {"language", "coltext", "colpanel", "col4"}) LoadVariableString(fuzz::kInput, key);
    LoadVariableStringKeepCase(fuzz::kInput, "saveloc");
    return 0;
}
