/*
 * Keeps the nations in one static list, which LoadData refills from Nations.txt under gAppLoc and
 * Create appends to. The lookups walk that list in order and return the first match, or null. Sort
 * orders the list through Compare by the field that sortby selects.
 */
#include "career/TNation.h"

#include "services/TableFields.h"
#include "platform/Stream.h"
#include "services/AppLog.h"
#include "shell/Globals.h"
#include "services/Random.h"

std::unique_ptr<TNation::List> TNation::list;
int TNation::sortby = 0;

namespace {

template <typename Match>
std::shared_ptr<TNation> FirstWhere(Match match) {
    // Before any load or Create, every lookup returns null.
    if (!TNation::list) return nullptr;
    for (const auto& n : *TNation::list) {
        if (match(*n)) return n;
    }
    return nullptr;
}

}  // namespace

int TNation::LoadData() {
    AppLog("TNation.SelectAll");
    // An empty table rather than none, so callers can walk it after any load.
    if (list) {
        list->clear();
    } else {
        list = std::make_unique<List>();
    }
    plat::StreamPtr file = plat::ReadStream(gAppLoc + "Media/Data/Nations.txt");
    if (!file) {
        AppLog("Could not open file: Nations.txt");
        return 0;
    }
    // The first line is a header and is never parsed as a nation.
    plat::ReadLine(*file);   // header
    while (!file->Eof()) {
        std::string line = plat::ReadLine(*file);
        const std::string idText = NextField(line);
        const std::string name = NextField(line);
        const std::string tla = NextField(line);
        // Whatever remains after the third field becomes the nationality. Every line read creates
        // a nation, blank lines included.
        Create(FieldInt(idText), name, tla, line);
    }
    AppLog(std::to_string(list ? list->size() : 0) + " Nations Selected");
    return 0;
}

int TNation::Create(int id, const std::string& name, const std::string& tla, const std::string& nationality) {
    auto nation = std::make_shared<TNation>();
    nation->id = id;
    nation->name = name;
    nation->tla = tla;
    nation->nationality = nationality;
    if (!list) list = std::make_unique<List>();
    list->push_back(nation);
    return 0;
}

std::shared_ptr<TNation> TNation::SelectById(int id) {
    return FirstWhere([id](const TNation& n) { return n.id == id; });
}

std::shared_ptr<TNation> TNation::GetNationById(int id) {
    if (auto nation = SelectById(id)) return nation;
    // If the fallback id is also absent from the table, the result is null.
    return SelectById(Rand(1, 210));
}

std::shared_ptr<TNation> TNation::SelectByNationality(const std::string& nationality) {
    return FirstWhere([&nationality](const TNation& n) { return n.nationality == nationality; });
}

std::shared_ptr<TNation> TNation::GetNationByTLA(const std::string& tla) {
    return FirstWhere([&tla](const TNation& n) { return n.tla == tla; });
}

void TNation::Sort() {
    if (!list) return;
    list->sort([](const std::shared_ptr<TNation>& a, const std::shared_ptr<TNation>& b) {
        // a goes before b exactly when b->Compare(*a) is 1, that is, when b sorts after a.
        return b->Compare(*a) > 0;
    });
}

int TNation::Compare(const TNation& other) const {
    if (this == &other) return 0;
    const std::string* mine = nullptr;
    const std::string* theirs = nullptr;
    if (sortby == 1) {
        mine = &name;
        theirs = &other.name;
    } else if (sortby == 2) {
        mine = &nationality;
        theirs = &other.nationality;
    } else {
        return 0;
    }
    // Character codes, byte by byte (unsigned), as the table's texts are compared in the game.
    const int c = mine->compare(*theirs);
    return c > 0 ? 1 : -1;
}
