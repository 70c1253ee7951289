// The career save loader. The input is a save as plain text; each line is scrambled the way the game writes
// it and the file is loaded as a player's save would be. A save that loads must save and load again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "career/TFixture.h"
#include "career/TNews.h"
#include "career/TProfile.h"
#include "career/TSaveBuffer.h"
#include "career/TShopItem.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "shell/Globals.h"
#include "shell/SaveLine.h"
#include "support/FuzzSupport.h"

namespace {

void ClearCareer() {
    TVirodo_Player::list.clear();
    TVirodo_Tournament::list.clear();
    TFixture::list.clear();
    TNews::ClearNewsList();
    if (TShopItem::list) TShopItem::list->clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietStart();
    gAppLoc = fuzz::DataRoot();
    gSaveLoc = fuzz::ScratchDir();
    TSaveBuffer scrambled;
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        MyWriteLine(scrambled, text.substr(start, end - start));
        start = end + 1;
    }
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(scrambled.Bytes().data());
    if (!fuzz::WriteFile(TProfile::SavePath("fuzz"), bytes, scrambled.Bytes().size())) return 0;
    TProfile profile;
    if (profile.TryLoadProfile("fuzz")) {
        // Whatever loads must save, and what was saved must load again.
        profile.savename = "again";
        if (profile.SaveProfile() != 0) __builtin_trap();
        TProfile again;
        if (!again.TryLoadProfile("again")) __builtin_trap();
    }
    ClearCareer();
    return 0;
}
