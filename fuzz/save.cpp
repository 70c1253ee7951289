// The career save loader. The input is a save file's bytes, scrambled lines and all, loaded as the title
// screen loads a player's save, with every block's reader registered (the stable's too). A save that loads
// holds only values in their ranges.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "career/TFixture.h"
#include "career/TNews.h"
#include "career/TProfile.h"
#include "career/TShopItem.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "minigames/stable/THorse.h"
#include "minigames/stable/TScreen_Stable.h"
#include "platform/FileSystem.h"
#include "shell/Globals.h"
#include "support/FuzzSupport.h"

namespace {

void Start() {
    static bool done = false;
    if (done) return;
    done = true;
    // The loader reads the nations table; nothing else of the data root (no horse pictures per run).
    namespace fs = std::filesystem;
    const std::string root = fuzz::ScratchDir() + "data/";
    std::error_code ec;
    fs::create_directories(root + "Media/Data", ec);
    fs::copy_file(fuzz::DataRoot() + "Media/Data/Nations.txt", root + "Media/Data/Nations.txt",
                  fs::copy_options::overwrite_existing, ec);
    gAppLoc = root;
    gSaveLoc = fuzz::ScratchDir();
    plat::CreateDir(gSaveLoc + "Save", true);
    TScreen_Stable::RegisterSaveBlock();
}

void ClearCareer() {
    TVirodo_Player::list.clear();
    TVirodo_Tournament::list.clear();
    TFixture::list.clear();
    TNews::ClearNewsList();
    THorse::list.clear();
    THorse::runners.clear();
    if (TShopItem::list) TShopItem::list->clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietStart();
    Start();
    if (!fuzz::WriteFile(TProfile::SavePath("fuzz"), data, size)) return 0;
    TProfile profile;
    if (profile.TryLoadProfile("fuzz")) {
        const int day = profile.dateGame.GetJulian();
        if (day < TProfile::FIRSTDAY || day > TProfile::LASTDAY) __builtin_trap();
        if (profile.stablesize < 0 || profile.stablesize > TScreen_Stable::MAXSTALLS) __builtin_trap();
        for (const auto& p : TVirodo_Player::list) {
            if (p->rank < 0 || p->rank > TVirodo_Player::MAXPLAYERS) __builtin_trap();
        }
    }
    ClearCareer();
    return 0;
}
