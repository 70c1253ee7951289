// The stable block of a career save: the input is the block as plain text, each line scrambled as the game
// writes it. A block the reader takes must write and read back to the same bytes, and the daily care and
// every sort must run over whatever it holds; a block it refuses leaves the roster as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "career/TSaveBuffer.h"
#include "minigames/stable/THorse.h"
#include "minigames/stable/TScreen_Stable.h"
#include "shell/Globals.h"
#include "shell/SaveLine.h"
#include "services/Random.h"
#include "support/FuzzSupport.h"

namespace {

std::string Written() {
    TSaveBuffer out;
    TScreen_Stable::SaveData(out);
    return out.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietStart();
    // No pictures: the horses' images are looked for in the empty scratch folder.
    gAppLoc = fuzz::ScratchDir();
    SeedRnd(11);
    THorse::list.clear();
    THorse::runners.clear();
    TSaveBuffer in;
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        MyWriteLine(in, text.substr(start, end - start));
        start = end + 1;
    }
    in.Seek(0);
    if (TScreen_Stable::LoadData(&in) == 0) {
        const std::string first = Written();
        TSaveBuffer again(first);
        if (TScreen_Stable::LoadData(&again) != 0) __builtin_trap();
        if (Written() != first) __builtin_trap();
        TScreen_Stable::DoDailyUpdate();
        TScreen_Stable::SetUpHorsesForSale();
        for (int mode : {0, 3, 4, 5, 7, 8}) {
            THorse::sortby = mode;
            THorse::SortList(THorse::list, mode % 2 == 0);
        }
        for (const auto& h : THorse::list) {
            if (THorse::GetHorseByName(h->m_Name) != h) __builtin_trap();   // names stay unique
            (void)h->GetValue();
        }
    } else if (!THorse::list.empty()) {
        __builtin_trap();   // a refused block replaced the (empty) roster
    }
    THorse::list.clear();
    THorse::runners.clear();
    return 0;
}
