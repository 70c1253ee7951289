// The darts checkout tables: the input holds Outs_1, Outs_2 and Outs_3 (split by lines of "---"), read from
// disk as the game reads them; then the computer asks for a target at every remaining score with each dart
// in hand and aims at it, as a leg would.
#include <cstddef>
#include <cstdint>
#include <string>

#include "minigames/darts/TDart.h"
#include "minigames/darts/TDart_Outs.h"
#include "shell/Globals.h"
#include "services/Random.h"
#include "support/FuzzSupport.h"

namespace {

// The target the first line of the table for `remaining` holds, or the built-in fallback.
std::string Expected(int remaining, int dart) {
    const auto& table = dart == 2 ? TDart_Outs::list_2 : dart == 3 ? TDart_Outs::list_1 : TDart_Outs::list_3;
    for (const auto& out : table) {
        if (out->remainingscore == remaining) return out->target[0];
    }
    return remaining > 120 ? "T20" : "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietStart();
    gScreenW = 800;
    gScreenH = 600;
    SeedRnd(7);
    const std::string root = fuzz::ScratchDir();
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (int n = 1; n <= 3; ++n) {
        size_t end = n < 3 ? text.find("\n---\n", start) : std::string::npos;
        if (end == std::string::npos) end = text.size();
        const std::string part = start < text.size() ? text.substr(start, end - start) : std::string();
        const std::string path = root + "Media/Data/Outs_" + std::to_string(n) + ".txt";
        if (!fuzz::WriteFile(path, reinterpret_cast<const uint8_t*>(part.data()), part.size())) return 0;
        start = end + 5;
    }
    gAppLoc = root;
    TDart_Outs::LoadOuts();
    for (int dart = 1; dart <= 4; ++dart) {
        for (int remaining = -2; remaining <= 200; ++remaining) {
            const std::string target = TDart_Outs::GetOut(remaining, dart);
            if (target != Expected(remaining, dart)) __builtin_trap();
            int number = 0;
            int type = 0;
            TDart_Outs::ParseOutString(target, number, type);
            float x = 0;
            float y = 0;
            TDart::GetBoardPosition(x, y, number, type);
            int hitNumber = 0;
            int hitType = 0;
            TDart::ScorePoint(x, y, hitNumber, hitType);
            const int points = TDart::PointsOf(hitNumber, hitType);
            if (points < 0 || points > 60) __builtin_trap();
        }
    }
    TDart_Outs::list_1.clear();
    TDart_Outs::list_2.clear();
    TDart_Outs::list_3.clear();
    return 0;
}
