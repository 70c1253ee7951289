// The career's data tables (nations, players, tournaments, shop items, a name list): the first byte picks one,
// the rest replaces it, and that table is read by its own reader, then looked up as the career looks it up.
// Whatever the file holds, what was read stays inside the ranges the career indexes with.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "career/TNation.h"
#include "career/TShopItem.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "services/Random.h"
#include "shell/Globals.h"
#include "support/FuzzSupport.h"

namespace {

const char* const kTables[] = {"Media/Data/Nations.txt", "Media/Data/Players.csv", "Media/Data/Tournaments.csv",
                               "Media/Data/ShopItems.ini", "Media/Data/Names/XFNames.dat"};
constexpr int kTableCount = sizeof kTables / sizeof kTables[0];

// A private folder for the table under test; the readers find nothing else there.
const std::string& Root() {
    static const std::string root = [] {
        const std::string dir = fuzz::ScratchDir() + "data/";
        std::error_code ec;
        std::filesystem::create_directories(dir + "Media/Data/Names", ec);
        return dir;
    }();
    return root;
}

void ReadNations() {
    TNation::LoadData();
    if (!TNation::list) return;
    for (const auto& n : *TNation::list) (void)TNation::GetNationById(n->id);
    TNation::list->clear();
}

void ReadPlayers() {
    TVirodo_Player::LoadData(nullptr);
    if (TVirodo_Player::list.size() > static_cast<size_t>(TVirodo_Player::MAXPLAYERS)) __builtin_trap();
    TVirodo_Player::UpdateRanking();
    for (const auto& p : TVirodo_Player::list) {
        if (p->rank < 1 || p->rank > TVirodo_Player::MAXPLAYERS) __builtin_trap();
        (void)p->GetTotalPoints(TVirodo_Player::LASTCOUNTEDWEEK);
    }
    TVirodo_Player::list.clear();
}

void ReadTournaments() {
    TVirodo_Tournament::LoadData(nullptr);
    for (int week = 0; week <= 53; ++week) (void)TVirodo_Tournament::GetTournamentListByWeek(week);
    for (const auto& t : TVirodo_Tournament::list) (void)t->GetStringNumberOfWeeks();
    TVirodo_Tournament::list.clear();
}

void ReadShop() {
    TShopItem::LoadData(nullptr);
    for (int type = 0; type <= 3; ++type) (void)TShopItem::GetValueOfItemsOwned(type);
    for (int type = 1; type <= 3; ++type) {
        for (int position = 0; position < 12; ++position) (void)TShopItem::GetSelectedItemFromList(position, type);
    }
    if (TShopItem::list) TShopItem::list->clear();
}

void ReadNames() {
    TVirodo_Player player;
    player.fname = "Fuzz";
    player.lname = "Name";
    for (int i = 0; i < 3; ++i) player.fname = player.GetNewName(1, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietStart();
    const int table = fuzz::TakeSelector(data, size, kTableCount);
    if (!fuzz::WriteFile(Root() + kTables[table], data, size)) return 0;
    gAppLoc = Root();
    SeedRnd(1234);
    switch (table) {
        case 0: ReadNations(); break;
        case 1: ReadPlayers(); break;
        case 2: ReadTournaments(); break;
        case 3: ReadShop(); break;
        default: ReadNames(); break;
    }
    std::error_code ec;
    std::filesystem::remove(Root() + kTables[table], ec);
    return 0;
}
