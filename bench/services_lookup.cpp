// Nanoseconds per text lookup by key in the language table.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "services/Locale.h"

namespace {

// Gives the mean time of one call over rounds × keys lookups; summing the text lengths into
// checksum, which main prints, gives every lookup a used result.
double NsPerLookup(const std::vector<std::string>& keys, int rounds, size_t& checksum) {
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r) {
        for (const std::string& key : keys) checksum += GetLocaleText(key).size();
    }
    const auto end = std::chrono::steady_clock::now();
    const double ns = std::chrono::duration<double, std::nano>(end - start).count();
    return ns / (static_cast<double>(rounds) * static_cast<double>(keys.size()));
}

}  // namespace

int main() {
    locale_Init();
    // A table the size of the game's: 1500 keys in English, most of them also in German.
    std::vector<std::string> keys;
    for (int i = 0; i < 1500; ++i) {
        // One key in three gets the CMESSAGE_TEXT_ prefix: i = 3 gives "CMESSAGE_TEXT_3" and i = 4
        // gives "settings_Item4".
        const std::string key = (i % 3 == 0 ? "CMESSAGE_TEXT_" : "settings_Item") + std::to_string(i);
        AddLocaleText(key, "An English text for key number " + std::to_string(i), "en", 0);
        // The 150 keys with i a multiple of 10 have English text only; these are the 10% the first
        // result line reports as falling back.
        if (i % 10 != 0) AddLocaleText(key, "Ein deutscher Text " + std::to_string(i), "de", 0);
        keys.push_back(key);
    }
    // German becomes current only after the table is filled.
    SetCurrentLocale("de");

    std::vector<std::string> shortKeys{"Yes", "No", "OK", "Home", "Week"};
    // These five keys exist only in German, each text equal to its key.
    for (const std::string& k : shortKeys) AddLocaleText(k, k, "de", 0);
    std::vector<std::string> missing;
    // None of these keys is ever added.
    for (int i = 0; i < 100; ++i) missing.push_back("no_such_key_" + std::to_string(i));

    size_t checksum = 0;
    NsPerLookup(keys, 20, checksum);   // warm up
    const double mixed = NsPerLookup(keys, 400, checksum);
    // Round counts differ so that each run is sizeable: 5 × 200,000 short lookups against 1,500 ×
    // 400 mixed ones and 100 × 5,000 missing ones.
    const double shortOnes = NsPerLookup(shortKeys, 200000, checksum);
    const double absent = NsPerLookup(missing, 5000, checksum);
    std::printf("GetLocaleText, 1500-key table (10%% falling back to the default language): %.1f ns per lookup\n",
                mixed);
    std::printf("GetLocaleText, short keys (\"Yes\", \"OK\" ...): %.1f ns per lookup\n", shortOnes);
    std::printf("GetLocaleText, missing keys (\"@\" + key): %.1f ns per lookup\n", absent);
    std::printf("(checksum %zu)\n", checksum);
    return 0;
}
