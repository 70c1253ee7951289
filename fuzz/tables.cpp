// The career's data tables (nations, players, tournaments, shop items, a name list): one of them replaced
// by the input, then a new career on them, a few days of the tour, and a save that must load.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "../bench/TourSeason.h"
#include "career/TShopItem.h"
#include "platform/FileSystem.h"
#include "services/Random.h"
#include "support/FuzzSupport.h"

namespace {

const char* const kTables[] = {"Media/Data/Nations.txt", "Media/Data/Players.csv", "Media/Data/Tournaments.csv",
                               "Media/Data/ShopItems.ini", "Media/Data/Names/XFNames.dat"};
constexpr int kTableCount = sizeof kTables / sizeof kTables[0];

// A private copy of the data the career reads, so one table at a time can be swapped.
const std::string& Root() {
    static const std::string root = [] {
        namespace fs = std::filesystem;
        const std::string dir = fuzz::ScratchDir() + "data/";
        std::error_code ec;
        for (const char* sub : {"Media/Data", "Settings"}) {
            fs::create_directories(dir + sub, ec);
            fs::copy(fuzz::DataRoot() + sub, dir + sub, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
                     ec);
        }
        return dir;
    }();
    return root;
}

bool CopyFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietStart();
    const int table = fuzz::TakeSelector(data, size, kTableCount);
    const std::string path = Root() + kTables[table];
    if (!fuzz::WriteFile(path, data, size)) return 0;
    SeedRnd(1234);
    gSaveLoc = fuzz::ScratchDir();
    plat::CreateDir(gSaveLoc + "Save");
    toursim::StartCareer(Root(), 2010);
    TShopItem::LoadData(nullptr);
    toursim::Stats stats;
    for (int day = 0; day < 9; ++day) toursim::PlayDay(stats, false);
    if (!TVirodo_Player::list.empty()) {
        TVirodo_PlayerPtr first = TVirodo_Player::list.front();
        first->fname = first->GetNewName(1, 1);
    }
    // Whatever the tables held, the career saves and the save loads.
    gMyProfile->savename = "tables";
    if (gMyProfile->SaveProfile() != 0) __builtin_trap();
    TProfile loaded;
    if (!loaded.TryLoadProfile("tables")) __builtin_trap();
    CopyFile(fuzz::DataRoot() + kTables[table], path);
    TVirodo_Player::list.clear();
    TVirodo_Tournament::list.clear();
    TFixture::list.clear();
    TNews::ClearNewsList();
    gMyProfile.reset();
    return 0;
}
