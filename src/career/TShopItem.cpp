/*
 * Holds the shop catalogue in one static list and keeps, for each of the three item kinds, a list
 * of ids in load order that maps a screen position to an item. LoadData rebuilds all four lists
 * from the catalogue file or a save block. SaveData writes them back in the same comma-separated
 * rows, ending with "//". Buy chains the lookups from position to id to item, then checks cash and
 * prerequisite, asks for confirmation, takes payment, and runs the refreshes and achievement
 * checks.
 */
#include "career/TShopItem.h"

#include "career/TCareerLinks.h"
#include "career/TProfile.h"
#include "services/TableFields.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"
#include "shell/SaveLine.h"

std::unique_ptr<TShopItem::List> TShopItem::list;
std::unique_ptr<TShopItem::IdList> TShopItem::idlist_cars;
std::unique_ptr<TShopItem::IdList> TShopItem::idlist_property;
std::unique_ptr<TShopItem::IdList> TShopItem::idlist_gym;

namespace {

// Clears an existing list or creates a missing one, so the list can be dereferenced afterwards.
template <typename T>
void Empty(std::unique_ptr<T>& l) {
    if (l) {
        l->clear();
    } else {
        l = std::make_unique<T>();
    }
}

TShopItem::IdList* IdListOf(int type) {
    switch (type) {
    case 1: return TShopItem::idlist_cars.get();
    case 2: return TShopItem::idlist_property.get();
    case 3: return TShopItem::idlist_gym.get();
    default: return nullptr;
    }
}

}  // namespace

// Every item goes into the main list, but only kinds 1 to 3 also get their id, as decimal text, in
// a kind list. An item of any other kind can be found by id but not by position.
int TShopItem::Create(int id, const std::string& name, int type, int price, int owned) {
    auto item = std::make_shared<TShopItem>();
    item->m_Id = id;
    item->m_Name = name;
    item->m_ItemType = type;
    item->m_Value = price;
    item->m_Owned = owned;
    if (!list) list = std::make_unique<List>();
    if (!idlist_cars) idlist_cars = std::make_unique<IdList>();
    if (!idlist_property) idlist_property = std::make_unique<IdList>();
    if (!idlist_gym) idlist_gym = std::make_unique<IdList>();
    switch (type) {
    case 1:
        AppLog("Create Car: " + name);
        idlist_cars->push_back(std::to_string(id));
        break;
    case 2:
        AppLog("Create Property: " + name);
        idlist_property->push_back(std::to_string(id));
        break;
    case 3:
        AppLog("Create Gym Item: " + name);
        idlist_gym->push_back(std::to_string(id));
        break;
    default:
        break;
    }
    list->push_back(item);
    return 0;
}

int TShopItem::LoadData(plat::TStream* stream) {
    AppLog("SetUpShopDatabase");
    // Loading always starts from empty lists, so a reload replaces the catalogue instead of adding
    // to it.
    Empty(list);
    Empty(idlist_cars);
    Empty(idlist_property);
    Empty(idlist_gym);
    plat::StreamPtr file;
    if (!stream) {
        file = plat::ReadStream(gAppLoc + "Media/Data/ShopItems.ini");
        if (!file) {
            AppLog("Could not open file: " + gAppLoc + "Media/Data/ShopItems.ini");
            return 0;
        }
    }
    plat::TStream& in = stream ? *stream : *file;
    // Reading stops at a "//" line or the end of the stream, and lines starting with ';' are
    // skipped. Each row is id, name, type, price and then the owned count as the rest of the line,
    // the order SaveData writes.
    while (!in.Eof()) {
        std::string line = stream ? MyReadLine(in) : plat::ReadLine(in);
        if (line == "//") break;
        if (!line.empty() && line[0] == ';') continue;
        const int id = FieldInt(NextField(line));
        const std::string name = NextField(line);
        const int type = FieldInt(NextField(line));
        const int price = FieldInt(NextField(line));
        Create(id, name, type, price, FieldInt(line));
    }
    return 0;
}

int TShopItem::SaveData(plat::TStream& stream) {
    if (list) {
        for (const auto& item : *list) {
            MyWriteLine(stream, std::to_string(item->m_Id) + "," + SaveField(item->m_Name) + "," +
                                    std::to_string(item->m_ItemType) + "," + std::to_string(item->m_Value) +
                                    "," + std::to_string(item->m_Owned));
        }
    }
    MyWriteLine(stream, "//");
    return 0;
}

// Walks the kind's id list to the 0-based position; a position past its end, or an id that reads
// as 0, gives null.
std::shared_ptr<TShopItem> TShopItem::GetSelectedItemFromList(int position, int type) {
    const IdList* ids = IdListOf(type);
    if (!ids || position < 0) return nullptr;
    int id = 0;
    int index = 0;
    for (const auto& text : *ids) {
        if (index++ == position) {
            id = FieldInt(text);
            break;
        }
    }
    if (id == 0) return nullptr;
    return GetItemById(id);
}

int TShopItem::CountItemsOwned(int type) {
    int count = 0;
    if (!list) return 0;
    for (const auto& item : *list) {
        if (item->m_ItemType == type && item->m_Owned != 0) ++count;
    }
    return count;
}

int64_t TShopItem::GetValueOfItemsAll() {
    int64_t sum = 0;
    if (!list) return 0;
    // Prices of every item are summed, owned or not.
    for (const auto& item : *list) sum += item->m_Value;
    return sum;
}

int64_t TShopItem::GetValueOfItemsOwned(int type) {
    int64_t sum = 0;
    if (!list) return 0;
    for (const auto& item : *list) {
        // The owned count multiplies the price, and the 64-bit sum keeps many costly items from
        // overflowing an int.
        if (type == 0 || item->m_ItemType == type) sum += static_cast<int64_t>(item->m_Owned) * item->m_Value;
    }
    return sum;
}

std::shared_ptr<TShopItem> TShopItem::GetItemById(int id) {
    if (!list) return nullptr;
    for (const auto& item : *list) {
        if (item->m_Id == id) return item;
    }
    return nullptr;
}

int TShopItem::CheckOwnAtLeast(int type, int id) {
    if (!list) return 0;
    for (const auto& item : *list) {
        // Any owned item of the kind with an id at or above the given one passes, so a higher item
        // stands in for a lower one.
        if (item->m_ItemType == type && item->m_Id >= id && item->m_Owned > 0) return 1;
    }
    return 0;
}

int TShopItem::PrerequisiteId(int type, int id) {
    int need = 0;
    switch (type) {
    // The tests run in rising order and each later match overwrites need: car id 7 passes the
    // first four tests and needs 14.
    case 1:
        if (id >= 4) need = 11;
        if (id >= 5) need = 12;
        if (id >= 6) need = 13;
        if (id >= 7) need = 14;
        if (id >= 8) need = 16;
        if (id >= 9) need = 18;
        break;
    case 2:
        if (id == 20) need = 10;
        break;
    case 3:
        if (id >= 25) need = 13;
        if (id >= 28) need = 16;
        if (id == 30) need = 18;
        break;
    default:
        break;
    }
    return need;
}

int TShopItem::Buy(int type, int position) {
    AppLog("TShopItem.Buy");
    TCareerLinks& links = TCareerLinks::Get();
    const std::shared_ptr<TShopItem> item = GetSelectedItemFromList(position, type);
    if (!item || !gMyProfile) return 0;
    if (item->m_Owned != 0) return 1;
    const int price = item->m_Value > 0 ? item->m_Value : 0;   // a negative price would pay out
    if (gMyProfile->cash < price) {
        links.Message("CMESSAGE_NOFUNDS", MESSAGE_OK);
        return 0;
    }
    const int need = PrerequisiteId(item->m_ItemType, item->m_Id);
    // Needs of 1 to 10 are looked up among cars and 11 to 20 among properties; for example, gym
    // item 28 needs property 16 or higher.
    if (need >= 1 && need <= 20) {
        const int needType = need <= 10 ? 1 : 2;
        if (CheckOwnAtLeast(needType, need) == 0) {
            const std::shared_ptr<TShopItem> needed = GetItemById(need);
            links.Message("CMESSAGE_NEEDITEM", MESSAGE_OK, needed ? GetLocaleText(needed->m_Name) : std::string());
            return 0;
        }
    }
    // The player is asked only after funds and prerequisite pass; declining, or UpdateCash not
    // returning 1, leaves the item unowned and the cash untouched here.
    if (links.Message("CMESSAGE_BUYITEM", MESSAGE_YESNO, std::string(), GetStringCash(price)) != 1) return 0;
    if (gMyProfile->UpdateCash(-price, 1) != 1) return 0;
    ++item->m_Owned;
    switch (item->m_ItemType) {
    case 1:
        links.RefreshFinances();
        gMyProfile->CheckAchievement(23);
        // The second achievement of each kind is checked only on the purchase that makes that
        // kind's owned count exactly 10.
        if (CountItemsOwned(1) == 10) gMyProfile->CheckAchievement(26);
        break;
    case 2:
        links.RefreshFinances();
        gMyProfile->CheckAchievement(24);
        if (CountItemsOwned(2) == 10) gMyProfile->CheckAchievement(27);
        break;
    case 3:
        links.RefreshTraining();
        gMyProfile->CheckAchievement(25);
        if (CountItemsOwned(3) == 10) gMyProfile->CheckAchievement(28);
        break;
    default:
        break;
    }
    return 0;
}
