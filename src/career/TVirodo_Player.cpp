/*
 * Keeps every player of the career in one static list of shared records and runs their lives:
 * creation from the roster file or a save block, saving, tournament draws, energy, skill drift,
 * ranking and retirement. The static sortby picks Compare's key, and each caller sets it just
 * before SortList. SaveData, the draw and the ranking therefore each leave the shared list in
 * their own order. A retiring player's record is reused for a newcomer with the same id.
 */
#include "career/TVirodo_Player.h"

#include <algorithm>
#include <cmath>

#include "career/TNation.h"
#include "career/TNews.h"
#include "career/TProfile.h"
#include "career/TVirodo_Tournament.h"
#include "services/TableFields.h"
#include "platform/Stream.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "services/StringHelpers.h"
#include "services/Utf8.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"
#include "shell/Tuning.h"
#include "shell/Names.h"
#include "services/Random.h"
#include "shell/SaveLine.h"

TVirodo_Player::List TVirodo_Player::list;
int TVirodo_Player::sortby = 0;
std::array<plat::SoundPtr, 5> TVirodo_Player::snd_Hit;
std::array<plat::SoundPtr, 4> TVirodo_Player::snd_Feet;

namespace {

// A name drawn from lists that cannot supply one is retried this often before a stand-in is used.
constexpr int NAMEATTEMPTS = 20;

}  // namespace

TVirodo_PlayerPtr TVirodo_Player::New() {
    auto record = std::make_shared<TVirodo_Player>();
    list.push_back(record);
    return record;
}

bool TVirodo_Player::IsHuman() const {
    return gMyProfile && id == gMyProfile->id;
}

int TVirodo_Player::Compare(const TVirodo_Player& other) const {
    int mine = 0;
    int theirs = 0;
    // Key 6 is the id, 0 the per-player random number and 10 the total points. Any other key makes
    // all players equal, so the stable sort leaves the list as it was.
    switch (sortby) {
        case 6: mine = id; theirs = other.id; break;
        case 0: mine = randnum; theirs = other.randnum; break;
        case 10: mine = GetTotalPoints(100); theirs = other.GetTotalPoints(100); break;
        default: return 0;
    }
    if (mine > theirs) return 1;
    if (mine < theirs) return -1;
    return 0;
}

void TVirodo_Player::SortList(List& players, bool ascending) {
    // std::list::sort is stable: equal keys keep their list order in both directions.
    const auto before = [ascending](const TVirodo_PlayerPtr& a, const TVirodo_PlayerPtr& b) {
        const int order = a->Compare(*b);
        return ascending ? order < 0 : order > 0;
    };
    // A draw asks for its entrants once per place, each time on an already sorted list.
    if (std::is_sorted(players.begin(), players.end(), before)) return;
    players.sort(before);
}

int TVirodo_Player::Create(int id, const std::string& fname, const std::string& lname, int nationality, int age,
                           int skin, int hair, int size, float energy, int forehand, int backhand, int serve,
                           int volley, int spin, int speed, int stamina, int tournament, int rank,
                           const PointsTable& points) {
    AppLog("TVirodo_Player.Create:" + fname + " " + lname);
    if (id < 1 || id > MAXPLAYERS) {
        AppLog("Player Error. Deleting.");
        return 0;
    }
    TVirodo_PlayerPtr p = New();
    p->id = id;
    p->randnum = Rand(1, 10000);
    // Nationality is set before any name is drawn because GetNewName chooses its name file by it.
    if (nationality < 1 || nationality > MAXNATION) nationality = Rand(1, MAXNATION);
    p->nationality = nationality;

    std::string first = fname;
    // A name under 2 UTF-8 characters is redrawn from the name files. After NAMEATTEMPTS tries a
    // fixed name is used, "Player" plus the id for the last name.
    for (int attempt = 0; qor_Utf8Length(first) < 2; ++attempt) {
        if (attempt == NAMEATTEMPTS) {
            first = "Anon";
            break;
        }
        AppLog("Name Short:" + first);
        first = p->GetNewName(1, 0);
        AppLog("New FName:" + first);
    }
    std::string last = lname;
    for (int attempt = 0; qor_Utf8Length(last) < 2; ++attempt) {
        if (attempt == NAMEATTEMPTS) {
            last = "Player" + std::to_string(id);
            break;
        }
        AppLog("Name Short:" + last);
        last = p->GetNewName(0, 0);
        AppLog("New LName:" + last);
    }

    p->fname = first;
    p->lname = last;
    p->age = age;
    p->skin = skin;
    p->hair = hair;
    p->size = size;
    p->energy = energy;
    p->abForehand = forehand;
    p->abBackhand = backhand;
    p->abServe = serve;
    p->abVolley = volley;
    p->abSpin = spin;
    p->abSpeed = speed;
    p->abStamina = stamina;
    // Runs after the skills are stored because NewStat fills only a skill that is still 0.
    p->CreateNewStats();
    p->tournament = tournament;
    p->rank = rank;
    p->points = points;
    return 0;
}

int TVirodo_Player::ResetStats() {
    abForehand = abBackhand = abServe = abVolley = abSpin = abSpeed = abStamina = 0;
    return 0;
}

int TVirodo_Player::ResetPoints() {
    for (int i = 0; i <= LASTCOUNTEDWEEK; ++i) points[i] = 0;
    return 0;
}

int TVirodo_Player::CreateNewStats() {
    NewStat(abForehand);
    NewStat(abBackhand);
    NewStat(abServe);
    NewStat(abVolley);
    NewStat(abSpin);
    NewStat(abSpeed);
    NewStat(abStamina);
    return 0;
}

// Computer players draw from a band set by id. Id 50 draws 10 to 15, with a 1 in 50 chance of 18
// to 20 instead, and id 1 always lands in 18 to 20. The human and any skill already set are left
// alone.
int TVirodo_Player::NewStat(int& skill) {
    if (id == HUMANID || skill != 0) return 0;
    int low;
    int high;
    if (id <= 4) { low = 18; high = 20; }
    else if (id <= 8) { low = 16; high = 20; }
    else if (id <= 16) { low = 14; high = 18; }
    else if (id <= 32) { low = 12; high = 16; }
    else if (id <= 64) { low = 10; high = 15; }
    else if (id <= 99) { low = 8; high = 14; }
    else { low = 6; high = 13; }
    if (Rand(1, id) == 1) {
        low = 18;
        high = 20;
    }
    skill = Rand(low, high);
    return 0;
}

int TVirodo_Player::ValidateStats() {
    if (!(energy >= 1.0f)) energy = 1.0f;   // also catches NaN
    if (energy > 100.0f) energy = 100.0f;
    for (int* skill : {&abForehand, &abBackhand, &abServe, &abVolley, &abSpin, &abSpeed, &abStamina}) {
        if (*skill < 0) *skill = 0;
        if (*skill > 20) *skill = 20;
    }
    return 0;
}

// A null stream reads the shipped roster: names pass through FudgeName, points are spread over
// weeks, and at most MAXPLAYERS rows are read. Otherwise one player per line comes from a save
// block, which must end with "//".
int TVirodo_Player::LoadData(plat::TStream* stream) {
    // The list is cleared first, so a failed load leaves it empty or partly filled.
    list.clear();
    plat::StreamPtr roster;
    plat::TStream* source = stream;
    const bool rosterMode = stream == nullptr;
    if (rosterMode) {
        roster = plat::ReadStream(gAppLoc + "Media/Data/Players.csv");
        if (!roster) {
            AppLog("Could not open players roster: " + gAppLoc + "Media/Data/Players.csv");
            return 0;
        }
        source = roster.get();
    }
    bool ended = false;
    while (!source->Eof()) {
        std::string line = rosterMode ? plat::ReadLine(*source) : MyReadLine(*source);
        if (line == "//") {
            ended = true;
            break;
        }
        if (!line.empty() && line[0] == ';') continue;

        std::string rest = line;
        const int id = FieldInt(NextField(rest));
        std::string fname = NextField(rest);
        if (rosterMode) FudgeName(fname);
        std::string lname = NextField(rest);
        if (rosterMode) FudgeName(lname);
        const int nationality = FieldInt(NextField(rest));
        int age = FieldInt(NextField(rest));
        // An age of 0 in the file means a random age from 17 to 30.
        if (age == 0) age = Rand(17, 30);
        int skin = FieldInt(NextField(rest));
        int hair = FieldInt(NextField(rest));
        int size = FieldInt(NextField(rest));
        double energy = FieldReal(NextField(rest));
        if (!std::isfinite(energy)) energy = 0.0;
        int skills[7];
        for (int& s : skills) s = FieldInt(NextField(rest));

        PointsTable table{};
        int tournament = 0;
        int rank = id;
        if (rosterMode) {
            // The roster's last field is a season total spread evenly over weeks 1 to 46. A total
            // of 1000 gives 21 per week, 966 in all, and the other 34 go to one random week.
            const int total = FieldInt(rest);
            int sum = 0;
            for (int i = 1; i <= 46; ++i) {
                table[i] = total / 46;
                sum += table[i];
            }
            if (sum < total) table[Rand(1, 46)] += total - sum;
        } else {
            tournament = FieldInt(NextField(rest));
            rank = FieldInt(NextField(rest));
            // Save rows carry tournament and rank, then one value per slot from 0 to
            // LASTCOUNTEDWEEK, the last one taken from the rest of the line.
            for (int i = 0; i < LASTCOUNTEDWEEK; ++i) table[i] = FieldInt(NextField(rest));
            table[LASTCOUNTEDWEEK] = FieldInt(rest);
            rank = std::clamp(rank, 0, MAXPLAYERS);
            for (int& v : table) v = std::clamp(v, 0, 2000);
        }
        // Values beyond the ranges the career keeps are brought back into them, so that no sum
        // overflows and no look indexes outside its table.
        age = std::clamp(age, 0, 120);
        skin = std::clamp(skin, 1, 4);
        hair = std::clamp(hair, 1, 5);
        size = std::clamp(size, 1, 3);
        energy = std::clamp(energy, -100.0, 100.0);
        for (int& sk : skills) sk = std::clamp(sk, 0, 20);
        Create(id, fname, lname, nationality, age, skin, hair, size, static_cast<float>(energy), skills[0], skills[1], skills[2],
               skills[3], skills[4], skills[5], skills[6], tournament, rank, table);
        if (rosterMode && list.size() == static_cast<size_t>(MAXPLAYERS)) break;
    }
    // A save block without "//" is reported with -1, while the roster file may simply end.
    if (!rosterMode && !ended) {
        AppLog("Players block ended without //");
        return -1;
    }
    return 0;
}

int TVirodo_Player::SaveData(plat::TStream& stream) {
    // Players are written in ascending id order, which also leaves the shared list sorted by id
    // and sortby at 6.
    sortby = 6;
    SortList(list, true);
    for (const TVirodo_PlayerPtr& p : list) {
        if (!p) continue;
        if (p->id == HUMANID && gMyProfile) p->age = gMyProfile->GetAge();
        // Field order matches the save rows LoadData reads: id, names, nationality, age, skin,
        // hair, size, energy, seven skills, tournament, rank and point slots.
        std::string line = std::to_string(p->id) + "," + SaveField(p->fname) + "," + SaveField(p->lname) + "," +
                           std::to_string(p->nationality) + "," + std::to_string(p->age) + "," +
                           std::to_string(p->skin) + "," + std::to_string(p->hair) + "," + std::to_string(p->size) +
                           "," + RealToString(p->energy);
        for (int s : {p->abForehand, p->abBackhand, p->abServe, p->abVolley, p->abSpin, p->abSpeed, p->abStamina}) {
            line += "," + std::to_string(s);
        }
        line += "," + std::to_string(p->tournament) + "," + std::to_string(p->rank);
        for (int v : p->points) line += "," + std::to_string(v);
        MyWriteLine(stream, line);
    }
    MyWriteLine(stream, "//");
    return 0;
}

TVirodo_PlayerPtr TVirodo_Player::GetPlayerById(int id) {
    for (const TVirodo_PlayerPtr& p : list) {
        if (p && p->id == id) return p;
    }
    return nullptr;
}

// Returns empty text when the list is usable; otherwise it names the first duplicate id met, or
// the missing human row. Ids outside 1 to MAXPLAYERS are passed over.
std::string TVirodo_Player::RosterProblem() {
    std::array<bool, MAXPLAYERS + 1> seen{};
    for (const TVirodo_PlayerPtr& p : list) {
        if (!p || p->id < 1 || p->id > MAXPLAYERS) continue;
        if (seen[static_cast<size_t>(p->id)]) return "the id " + std::to_string(p->id) + " stands on two rows";
        seen[static_cast<size_t>(p->id)] = true;
    }
    if (!seen[HUMANID]) return "it has no row for your player (id " + std::to_string(HUMANID) + ")";
    return std::string();
}

std::string TVirodo_Player::GetShortName() const {
    // Gives the initial, a space and the last name, cut to 12 characters: "Ann Longworthy" becomes
    // "A Longworthy", exactly 12.
    return qor_Utf8Left(qor_Utf8Left(fname, 1) + " " + lname, 12);
}

std::string TVirodo_Player::GetFullName() const {
    return fname + " " + lname;
}

// Slot 0 always counts, then slots 1 to last; last is capped at LASTCOUNTEDWEEK, so
// GetTotalPoints(100) sums every slot up to it.
int TVirodo_Player::GetTotalPoints(int last) const {
    if (last > LASTCOUNTEDWEEK) last = LASTCOUNTEDWEEK;
    int sum = points[0];
    for (int i = 1; i <= last; ++i) sum += points[i];
    return sum;
}

void TVirodo_Player::SetWeekPoints(int week, int value) {
    // Weeks count from 1, so week 1 writes slot 0; weeks outside 1 to POINTWEEKS are ignored.
    if (week < 1 || week > POINTWEEKS) return;
    points[week - 1] = value;
}

int TVirodo_Player::ResetTournamentsAll() {
    for (const TVirodo_PlayerPtr& p : list) {
        if (p) p->tournament = 0;
    }
    return 0;
}

TVirodo_PlayerPtr TVirodo_Player::GetPlayerNotInATournament(int tid) {
    sortby = 0;
    SortList(list, true);
    const std::shared_ptr<TVirodo_Tournament> event = TVirodo_Tournament::GetTournamentById(tid);
    if (!event) {
        AppLog("Could not find player!");
        return nullptr;
    }
    return GetPlayerNotInATournament(*event);
}

// Draws one free entrant and marks it with the event id. Players are tried in random-number order,
// which UpdateSkills reshuffles.
TVirodo_PlayerPtr TVirodo_Player::GetPlayerNotInATournament(const TVirodo_Tournament& event) {
    sortby = 0;
    SortList(list, true);
    const int tid = event.id;
    const int humanId = gMyProfile ? gMyProfile->id : -1;
    bool planned = false;
    if (gMyProfile) {
        for (int slot = 0; slot < 12; ++slot) {
            // The planner records an event as its id plus 100.
            if (gMyProfile->planner[slot] == tid + 100) planned = true;
        }
    }
    const TVirodo_PlayerPtr human = GetPlayerById(humanId);
    if (planned && human) {
        // A free human who planned the event gets in on a coin toss; after that the human is never
        // drawn.
        if (Rand(1, 2) == 1 && human->tournament == 0) {
            human->tournament = tid;
            return human;
        }
    }
    int limit = MAXPLAYERS;
    if (tid == gTourFinalsId) {
        limit = 8;
        // The finals take ranks 1 to 8. When the human ranks there without having planned them,
        // rank 9 may take that place.
        if (human && human->rank <= 8 && !planned) limit = 9;
    }
    for (const TVirodo_PlayerPtr& p : list) {
        if (!p || p->tournament != 0 || p->id == humanId || p->rank > limit) continue;
        // Events worth more than 250 take the first free player. Smaller ones take players ranked
        // 11 or worse at once, but each top-10 player only with a 1 in 10 chance.
        if (event.points > 250 || p->rank > 10 || Rand(1, 10) == 1) {
            p->tournament = tid;
            return p;
        }
    }
    // If the first pass found nobody, any free computer player is taken, whatever the rank limit.
    for (const TVirodo_PlayerPtr& p : list) {
        if (p && p->tournament == 0 && p->id != humanId) {
            p->tournament = tid;
            return p;
        }
    }
    AppLog("Could not find player!");
    return nullptr;
}

int TVirodo_Player::GetSkill() const {
    return abForehand + abBackhand + abServe + abVolley + abSpin + abSpeed + abStamina;
}

int TVirodo_Player::DropSkill(int& skill) {
    // Skills of 18 or more lose 1 to 3, 15 to 17 lose 1 to 2 and 10 to 14 lose 1; below 10 nothing
    // changes and 0 is returned.
    if (skill >= 18) skill -= Rand(1, 3);
    else if (skill >= 15) skill -= Rand(1, 2);
    else if (skill >= 10) skill -= 1;
    else return 0;
    return 1;
}

int TVirodo_Player::DoDailyUpdate() {
    for (const TVirodo_PlayerPtr& p : list) {
        if (!p || p->IsHuman()) continue;
        // Players in a tournament recover 1 a day and the rest half their stamina plus 1, so
        // stamina 15 gives 8; ValidateStats then caps energy at 100.
        if (p->tournament != 0) p->energy += 1.0f;
        else p->energy += static_cast<float>(p->abStamina / 2 + 1);
        p->ValidateStats();
    }
    return 0;
}

int TVirodo_Player::UpdateSkills() {
    for (const TVirodo_PlayerPtr& p : list) {
        if (!p) continue;
        p->randnum = Rand(1, 10000);
        // A fresh random number reshuffles the draw order, and each computer player has a 1 in 5
        // chance of one skill moving by 1.
        if (!p->IsHuman() && Rand(1, 5) == 1) p->ChangeRandomSkill(1);
    }
    return 0;
}

int TVirodo_Player::ChangeRandomSkill(int amount) {
    // Under 21 the change is always a gain. From 21 to 25 it turns into a loss 1 time in 3, from
    // 26 to 28 half the time, and from 29 on 2 times in 3.
    if (age >= 21 && age <= 25) {
        if (Rand(1, 3) == 1) amount = -amount;
    } else if (age >= 26 && age <= 28) {
        if (Rand(1, 2) == 1) amount = -amount;
    } else if (age >= 29) {
        if (Rand(1, 3) >= 2) amount = -amount;
    }
    int* skills[7] = {&abForehand, &abBackhand, &abServe, &abVolley, &abSpin, &abSpeed, &abStamina};
    *skills[Rand(1, 7) - 1] += amount;
    // The chosen skill is clamped back into 0 to 20, so a change past a limit has no effect.
    ValidateStats();
    return 0;
}

int TVirodo_Player::AddEnergy(float amount) {
    energy += amount;
    ValidateStats();
    return 0;
}

int TVirodo_Player::UpdateRanking() {
    if (gMyProfile) {
        // Every player's slot for the current week is cleared before ranks are recomputed.
        const int week = GetWeekOfTheYear(gMyProfile->dateGame);
        for (const TVirodo_PlayerPtr& p : list) {
            if (p) p->SetWeekPoints(week, 0);
        }
    }
    sortby = 10;
    // Sorts by total points, highest first, with equal totals keeping their previous list order;
    // ranks then run from 1.
    SortList(list, false);
    int rank = 1;
    for (const TVirodo_PlayerPtr& p : list) {
        if (p) p->rank = rank++;
    }
    if (gMyProfile) gMyProfile->CheckRankAchievements();
    return 0;
}

int TVirodo_Player::CheckRetirements() {
    for (const TVirodo_PlayerPtr& p : list) {
        if (!p) continue;
        if (p->id == HUMANID) {
            if (gMyProfile) p->age = gMyProfile->GetAge();
            continue;
        }
        p->age += 1;
        bool retire = false;
        // Computer players age a year; over 36 they always retire, and from 33 to 36 with a 1 in 4
        // chance.
        if (p->age > 36) retire = true;
        else if (p->age > 32) retire = Rand(1, 4) == 1;
        if (retire) p->RetirePlayer();
    }
    return 0;
}

int TVirodo_Player::RetirePlayer() {
    // The news item is built before the record changes, so it carries the leaving player's name
    // and final age.
    std::string text = GetLocaleText("CMESSAGE_RETIREDCOMPLAYER");
    text = ReplaceAll(text, "$item", GetFullName());
    text = ReplaceAll(text, "$amount", std::to_string(age));
    TNews::Create(gMyProfile ? gMyProfile->dateGame.GetJulian() : 0, text, 0);

    const std::string oldFirst = fname;
    const std::string oldLast = lname;
    // The newcomer keeps the id; both new names must exceed 2 characters, and failing that an old
    // name longer than 2 characters is kept, or a fixed one.
    for (int attempt = 0;; ++attempt) {
        if (attempt == NAMEATTEMPTS) {
            // The lists cannot name a newcomer: keep a usable name rather than loop for ever.
            if (qor_Utf8Length(fname) <= 2) fname = qor_Utf8Length(oldFirst) > 2 ? oldFirst : "Anon";
            if (qor_Utf8Length(lname) <= 2) lname = qor_Utf8Length(oldLast) > 2 ? oldLast : "Player" + std::to_string(id);
            break;
        }
        fname = GetNewName(1, 0);
        lname = GetNewName(0, 0);
        if (qor_Utf8Length(fname) > 2 && qor_Utf8Length(lname) > 2) break;
    }

    age = Rand(17, 21);
    // Hair is redrawn to suit the skin: skin 3 gives 1 or 3 only, with 1 twice as likely, and skin
    // 4 always 1.
    if (skin == 1 || skin == 2) {
        hair = Rand(1, 5);
    } else if (skin == 3) {
        hair = Rand(1, 3);
        if (hair == 2) hair = 1;
    } else if (skin == 4) {
        hair = 1;
    }
    size = Rand(1, 3);
    ResetPoints();
    // Between 0 and 3 random weeks from 2 to 40 get 20, 45 or 90 points; a week drawn twice keeps
    // the later value.
    const int extra = Rand(1, 4);
    for (int i = 1; i < extra; ++i) {
        const int kind = Rand(1, 3);
        const int entry = Rand(2, 40);
        points[entry] = kind == 1 ? 20 : kind == 2 ? 45 : 90;
    }
    energy = 100.0f;
    for (int* skill : {&abForehand, &abBackhand, &abServe, &abVolley, &abSpin, &abSpeed, &abStamina}) {
        // The single-precision 0.7 times the skill, in double: 10 gives 6.99999988, so 6.
        *skill = static_cast<int>(static_cast<double>(*skill) * static_cast<double>(0.7f));
    }
    return 0;
}

// Draws a random name from the nation's first- or last-name file. It falls back to the shared X
// list when the nation is unknown, its file is missing, or the file lists fewer than 10 names.
// With no usable list, the player's current name of that kind is passed through CheckFileName and
// returned.
std::string TVirodo_Player::GetNewName(int first, int fallback) {
    std::string path;
    const std::shared_ptr<TNation> nation = fallback ? nullptr : TNation::GetNationById(nationality);
    if (fallback == 0 && !nation) return GetNewName(first, 1);
    if (fallback) path = gAppLoc + (first ? "Media/Data/Names/XFNames.dat" : "Media/Data/Names/XLNames.dat");
    else path = gAppLoc + "Media/Data/Names/" + nation->name + (first ? "FNames.dat" : "LNames.dat");
    AppLog(GetFullName() + " retiring. " + path);

    plat::StreamPtr file = plat::ReadStream(path);
    if (!file) {
        if (fallback == 0) return GetNewName(first, 1);
        std::string& own = first ? fname : lname;
        CheckFileName(own);
        return own;
    }
    const int count = FieldInt(plat::ReadLine(*file));
    // A short fallback list is still used while it holds a name; going to "the fallback" again would
    // be this same list.
    if (count < 10 && (fallback == 0 || count < 1)) {
        file.reset();
        if (fallback == 0) return GetNewName(first, 1);
        std::string& own = first ? fname : lname;
        CheckFileName(own);
        return own;
    }
    // Reads through to the pick-th name; if the file ends early the last line read is kept, and
    // "X" only when nothing follows the count.
    const int pick = Rand(1, count);
    std::string name = "X";
    for (int i = 0; i < pick && !file->Eof(); ++i) name = plat::ReadLine(*file);
    file.reset();
    CheckFileName(name);
    AppLog(name);
    return name;
}
