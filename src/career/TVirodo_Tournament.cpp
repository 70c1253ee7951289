/*
 * Keeps the tournament calendar: the static `list` is filled from the CSV table or from a save
 * block, written back in the same field order, and searched by id or week. At the start of a week
 * SetUpNewTournaments draws each event listed for that week: it makes blank fixtures, takes free
 * players from TVirodo_Player::list, and places seeds in a fixed bracket pattern. On each play day
 * PlayTournaments plays the current round of each event and advances its `stage`. MatchToday tells
 * whether the human has a fixture in today's rounds. Week and day come from gMyProfile's game
 * date; without a profile both are 0.
 */
#include "career/TVirodo_Tournament.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "career/TCareerLinks.h"
#include "career/TFixture.h"
#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "services/TableFields.h"
#include "platform/Stream.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"
#include "shell/SaveLine.h"

// The shared calendar, in table or save order; every lookup, draw and round below walks it.
TVirodo_Tournament::List TVirodo_Tournament::list;
int TVirodo_Tournament::sortby = 0;
std::array<plat::ImagePtr, 8> TVirodo_Tournament::imgTournament_Clay;
std::array<plat::ImagePtr, 8> TVirodo_Tournament::imgTournament_Hard;
std::array<plat::ImagePtr, 8> TVirodo_Tournament::imgTournament_Grass;
std::array<qor_TLabel*, 3> TVirodo_Tournament::lbl_Tournament{};
std::array<qor_TButton*, 7> TVirodo_Tournament::btn_Tournament_Stage{};
std::array<plat::ImagePtr, 2> TVirodo_Tournament::btn_Tournament_Scroll;

namespace {

// The cast to unsigned char keeps bytes above 127 valid input for std::tolower.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Default prize funds of rows that give none, by tier, in the order such rows are met in one reading.
int DefaultPrize(int tier, int nth) {
    // nth is a 0-based count per tier. The 2000 tier has five set funds and gives 0 from the sixth
    // such row on; the other tiers cycle, so the fourth 1000-point row gets 150000 again.
    switch (tier) {
        case 2000: {
            static const int funds[5] = {1250000, 1500000, 2000000, 1750000, 1000000};
            return nth < 5 ? funds[nth] : 0;
        }
        case 1000: return std::array<int, 3>{150000, 200000, 250000}[nth % 3];
        case 500: return std::array<int, 3>{15000, 20000, 25000}[nth % 3];
        case 250: return std::array<int, 3>{5000, 10000, 15000}[nth % 3];
        default: return 0;
    }
}

// Gives 0 with no profile, so only events listed for week 0 would match.
int CurrentWeek() {
    return gMyProfile ? GetWeekOfTheYear(gMyProfile->dateGame) : 0;
}

// Days of a game week count 1..7; weekday 0 is the seventh.
int CurrentDay() {
    // A day of 0 counts as even in PlaysOn, so a 128 draw would then play only its later rounds.
    if (!gMyProfile) return 0;
    const int w = gMyProfile->dateGame.GetWeekday();
    return w == 0 ? 7 : w;
}

}  // namespace

// Appends without checking ids, so a repeated id gives two records; IndexById keeps the first.
int TVirodo_Tournament::Create(int id, int points, int week, const std::string& name, const std::string& town,
                               const std::string& nation, const std::string& surface, int entrants, int prize,
                               int stage) {
    auto event = std::make_shared<TVirodo_Tournament>();
    event->id = id;
    event->points = points;
    event->week = week;
    event->name = name;
    event->town = town;
    event->nation = nation;
    event->surface = surface;
    event->entrants = entrants;
    event->prize = prize;
    event->stage = stage;
    list.push_back(event);
    return 0;
}

// Clears the calendar first; a missing table leaves it empty and still returns 0.
int TVirodo_Tournament::LoadData(plat::TStream* stream) {
    list.clear();
    plat::StreamPtr table;
    plat::TStream* source = stream;
    if (!stream) {
        table = plat::ReadStream(gAppLoc + "Media/Data/Tournaments.csv");
        if (!table) {
            AppLog("Could not open tournament table: " + gAppLoc + "Media/Data/Tournaments.csv");
            return 0;
        }
        source = table.get();
    }
    // Counted per call, so each load hands out the default funds in the same order.
    int zeroPrizes[4] = {0, 0, 0, 0};   // rows without a prize met so far, per tier
    bool ended = false;
    while (!source->Eof()) {
        // Save blocks go through MyReadLine, the table through plat::ReadLine.
        const std::string line = stream ? MyReadLine(*source) : plat::ReadLine(*source);
        // Also stops a table read early; rows after a "//" line are not read.
        if (line == "//") {
            ended = true;
            break;
        }
        // Lines starting with ';' are comments in both sources.
        if (!line.empty() && line[0] == ';') continue;
        std::string rest = line;
        const int id = FieldInt(NextField(rest));
        const int points = FieldInt(NextField(rest));
        const int week = FieldInt(NextField(rest));
        const std::string name = NextField(rest);
        const std::string town = NextField(rest);
        const std::string nation = NextField(rest);
        const std::string surface = NextField(rest);
        const int entrants = FieldInt(NextField(rest));
        int prize = FieldInt(NextField(rest));
        // The stage takes whatever is left after the nine leading fields.
        int stage = FieldInt(rest);
        // Bounded as the calendar keeps them, from a save or the table alike: the round counter stops at 8,
        // prize funds are sums of money.
        stage = std::clamp(stage, 0, 8);
        prize = std::clamp(prize, 0, 100000000);
        if (prize == 0) {
            // Tier index by points; e.g. the third 500-point row without a prize gets
            // zeroPrizes[1] == 2, so 25000. Points outside the four tiers keep a prize of 0.
            const int tier = points == 250 ? 0 : points == 500 ? 1 : points == 1000 ? 2 : points == 2000 ? 3 : -1;
            if (tier >= 0) prize = DefaultPrize(points, zeroPrizes[tier]++);
        }
        Create(id, points, week, name, town, nation, surface, entrants, prize, stage);
    }
    // Only a save stream can fail here; an unended table is simply read to its end.
    if (stream && !ended) {
        AppLog("Tournaments block ended without //");
        return -1;
    }
    return 0;
}

// Writes the ten fields in LoadData's order and ends with the "//" line LoadData needs to accept
// the block.
int TVirodo_Tournament::SaveData(plat::TStream& stream) {
    for (const TVirodo_TournamentPtr& t : list) {
        MyWriteLine(stream, std::to_string(t->id) + "," + std::to_string(t->points) + "," + std::to_string(t->week) +
                                "," + SaveField(t->name) + "," + SaveField(t->town) + "," +
                                SaveField(t->nation) + "," + SaveField(t->surface) + "," +
                                std::to_string(t->entrants) + "," + std::to_string(t->prize) + "," +
                                std::to_string(t->stage));
    }
    MyWriteLine(stream, "//");
    return 0;
}

TVirodo_TournamentPtr TVirodo_Tournament::GetTournamentById(int id) {
    for (const TVirodo_TournamentPtr& t : list) {
        if (t->id == id) return t;
    }
    return nullptr;
}

TVirodo_Tournament::List TVirodo_Tournament::GetTournamentListByWeek(int week) {
    List found;
    for (const TVirodo_TournamentPtr& t : list) {
        if (t->week == week) found.push_back(t);
    }
    return found;
}

// n counts from 1 in list order: n == 2 gives the second event of that week, and n < 1 gives null.
TVirodo_TournamentPtr TVirodo_Tournament::GetTournamentByWeek(int week, int n) {
    if (n < 1) return nullptr;
    for (const TVirodo_TournamentPtr& t : list) {
        if (t->week == week && --n == 0) return t;
    }
    return nullptr;
}

// Rounds are log2 of the draw size; any other size gives 0, and SetUpTournament will not draw it.
int TVirodo_Tournament::GetNumberOfStages() const {
    switch (entrants) {
        case 128: return 7;
        case 64: return 6;
        case 32: return 5;
        case 16: return 4;
        case 8: return 3;
        case 4: return 2;
        case 2: return 1;
        default: return 0;
    }
}

int TVirodo_Tournament::GetNumberOfSets() const {
    return entrants == 128 ? 5 : 3;
}

int TVirodo_Tournament::GetNumberOfWeeks() const {
    return entrants == 128 ? 2 : 1;
}

// r counts from 0: with 32 entrants (5 rounds) r 4 is the Final, 3 the Semi-Final, 2 the
// Qtr-Final, and r 1 reads "Round 2".
std::string TVirodo_Tournament::GetStringStage(int r) const {
    const int n = GetNumberOfStages();
    if (r == n - 1) return GetLocaleText("Final");
    if (r == n - 2) return GetLocaleText("Semi-Final");
    if (r == n - 3) return GetLocaleText("Qtr-Final");
    return GetLocaleText("Round") + " " + std::to_string(r + 1);
}

std::string TVirodo_Tournament::GetStringNumberOfWeeks() const {
    return entrants == 128 ? "2 " + GetLocaleText("Weeks") : "1 " + GetLocaleText("Week");
}

std::string TVirodo_Tournament::GetStringTownNation() const {
    return town + ", " + nation;
}

// Case-insensitive; "indoor" gives 0 here, while GetTournamentImage shows it as hard.
int TVirodo_Tournament::GetSurfaceInt() const {
    const std::string s = Lower(surface);
    if (s == "hard") return 1;
    if (s == "clay") return 2;
    if (s == "grass") return 3;
    return 0;
}

plat::ImagePtr TVirodo_Tournament::GetTournamentImage(int large) const {
    // Index 0..3 by tier (250 and unknown points give 0), plus 4 for the small image; a small
    // 1000-point clay image is imgTournament_Clay[6].
    int index = points == 500 ? 1 : points == 1000 ? 2 : points == 2000 ? 3 : 0;
    if (large == 0) index += 4;
    const std::string s = Lower(surface);
    if (s == "clay") return imgTournament_Clay[index];
    if (s == "hard" || s == "indoor") return imgTournament_Hard[index];
    if (s == "grass") return imgTournament_Grass[index];
    return nullptr;
}

// Key 11 orders by week, then id; key 6 by id alone; any other key makes all events equal.
int TVirodo_Tournament::Compare(const TVirodo_Tournament& other) const {
    if (sortby == 11) {
        if (week != other.week) return week > other.week ? 1 : -1;
    }
    if (sortby == 11 || sortby == 6) {
        if (id != other.id) return id > other.id ? 1 : -1;
    }
    return 0;
}

// std::list::sort is stable, so equal keys keep list order in either direction.
void TVirodo_Tournament::SortList(List& events, bool ascending) {
    events.sort([ascending](const TVirodo_TournamentPtr& a, const TVirodo_TournamentPtr& b) {
        const int order = a->Compare(*b);
        return ascending ? order < 0 : order > 0;
    });
}

// A 128 draw spans two weeks: one listed for week 10 also runs in week 11.
bool TVirodo_Tournament::RunsInWeek(int w) const {
    return week == w || (entrants == 128 && week == w - 1);
}

// Smaller draws play every day of their week. A 128 draw plays rounds 1..4 on odd days and round 5
// on in even days; e.g. stage 3 on day 4 does not play.
bool TVirodo_Tournament::PlaysOn(int w, int day) const {
    if (!RunsInWeek(w)) return false;
    if (entrants != 128) return true;
    return (stage < 5 && day % 2 == 1) || (stage >= 5 && day % 2 == 0);
}

// Holds one event per id, so callers find the first record of a repeated id.
TVirodo_Tournament::IdIndex TVirodo_Tournament::IndexById() {
    IdIndex events;
    events.reserve(list.size());
    for (const TVirodo_TournamentPtr& t : list) {
        if (t) events.emplace(t->id, t);   // the first of an id stays
    }
    return events;
}

// Draws only events whose listed week is the current week; an event that already has an unplayed
// round-1 fixture counts as drawn and is skipped.
int TVirodo_Tournament::SetUpNewTournaments() {
    const int w = CurrentWeek();
    // Copy: drawing does not change the calendar, but the home screen may sort it.
    const List events = list;
    const IdIndex byId = IndexById();
    // One walk over the fixtures, so each event looks only at its own.
    auto unplayed = TFixture::UnplayedByTournament();
    bool drewAny = false;
    for (const TVirodo_TournamentPtr& t : events) {
        if (t->week != w) continue;
        // SetUpTournament appends the new fixtures to this event's own vector.
        std::vector<TFixturePtr>& own = unplayed[t->id];
        const bool drawn = std::any_of(own.begin(), own.end(), [&](const TFixturePtr& f) {
            return f->tid == t->id && f->stage == 1 && f->result == 0;
        });
        if (drawn) continue;
        t->SetUpTournament(byId, own);
        drewAny = true;
    }
    // Nothing is drawn on screen between two draws, so one refresh after them shows the same home screen
    // as one after each, without rebuilding it once per event.
    if (drewAny) TCareerLinks::Get().RefreshHome();
    return 0;
}

// Clears `tournament` for players whose event is unknown, not running this week, or has a stage
// outside 1..its round count, as after PlayTournaments pushed it past the final.
void TVirodo_Tournament::FreePlayersOfEndedEvents(int w, const IdIndex& events) {
    // A player whose event still runs stays entered: a 128 draw must not take him a second time.
    for (const TVirodo_PlayerPtr& p : TVirodo_Player::list) {
        if (!p || p->tournament == 0) continue;
        const auto found = events.find(p->tournament);
        const TVirodo_TournamentPtr t = found == events.end() ? nullptr : found->second;
        const bool running = t && t->RunsInWeek(w) && t->stage >= 1 && t->stage <= t->GetNumberOfStages();
        if (!running) p->tournament = 0;
    }
}

// Builds the index and the event's unplayed fixtures itself, for a call outside the weekly draw.
int TVirodo_Tournament::SetUpTournament() {
    std::vector<TFixturePtr> unplayed;
    for (const TFixturePtr& f : TFixture::list) {
        if (f->tid == id && f->result == 0) unplayed.push_back(f);
    }
    return SetUpTournament(IndexById(), unplayed);
}

// Steps must run in this order: reset stage, free players, make n/2 blank fixtures, gather
// entrants, then seed. Fixtures the event had unplayed join the draw as well.
int TVirodo_Tournament::SetUpTournament(const IdIndex& events, std::vector<TFixturePtr>& unplayed) {
    AppLog("SetUpTournament:" + town + " " + nation);
    const int n = entrants;
    const int fixtures = n / 2;
    if (GetNumberOfStages() == 0) {
        AppLog("SetUpTournament: no draw of " + std::to_string(n) + " entrants");
        return 0;
    }
    stage = 1;
    // Only 128 draws release players from ended events before entrants are picked.
    if (n == 128) FreePlayersOfEndedEvents(CurrentWeek(), events);

    for (int i = 0; i < fixtures; ++i) {
        TFixture::Players players{0, 0};
        TFixture::SetScores scores;
        // Scores of -1 mark sets not yet played.
        for (auto& set : scores) set = {-1, -1};
        TFixture::Create(0, id, 1, players, scores, 0);
        unplayed.push_back(TFixture::list.back());
    }
    // This event's unplayed fixtures in list order: any it had, then the ones just made.
    TFixture::List draw;
    for (const TFixturePtr& f : unplayed) {
        if (f->tid == id && f->result == 0) draw.push_back(f);
    }

    // The entry rules are those of the first event of this id, as a lookup by id finds it.
    const auto rules = events.find(id);
    TVirodo_Player::List entrantsFound;
    // Asks n times; a null answer adds no one, so the field can be smaller than the draw.
    for (int i = 0; i < n; ++i) {
        TVirodo_PlayerPtr p = rules == events.end() ? TVirodo_Player::GetPlayerNotInATournament(id)
                                                    : TVirodo_Player::GetPlayerNotInATournament(*rules->second);
        if (p) entrantsFound.push_back(p);
    }
    TVirodo_Player::sortby = 10;
    // Descending by ranking total: the best `fixtures` players become seeds, e.g. the top 16 of 32
    // entrants.
    TVirodo_Player::SortList(entrantsFound, false);
    std::vector<TVirodo_PlayerPtr> seeds;
    TVirodo_Player::List others;
    for (const TVirodo_PlayerPtr& p : entrantsFound) {
        if (static_cast<int>(seeds.size()) < fixtures) seeds.push_back(p);
        else others.push_back(p);
    }
    TVirodo_Player::sortby = 0;
    // The unseeded are ordered by randnum, which decides who meets which seed.
    TVirodo_Player::SortList(others, true);
    AppLog("Seeds:" + std::to_string(seeds.size()) + "Non-Seeds:" + std::to_string(others.size()));

    TFixture::sortby = 6;
    TFixture::SortList(draw, true);
    std::vector<TFixturePtr> numbered(draw.begin(), draw.end());

    // Seed 1 takes fixture 1; seed s in (2^(k-1), 2^k] goes to n/2^(k+1)*(2m-1)+1 with m =
    // s-2^(k-1). For 32 entrants seed 2 goes to 9, seeds 3 and 4 to 5 and 13, seeds 5..8 to 3, 7,
    // 11, 15, and seeds 9..16 to 2, 4, ..., 16. k stops at 6, covering the 64 seeds of a 128 draw.
    for (int s = 1; s <= static_cast<int>(seeds.size()); ++s) {
        int place = 1;
        for (int k = 1; k <= 6; ++k) {
            const int low = 1 << (k - 1);
            if (s > low && s <= (1 << k)) {
                const int m = s - low;
                place = (n / (1 << (k + 1))) * (2 * m - 1) + 1;
            }
        }
        AppLog("PlayerCount:" + std::to_string(s) + "  Split:" + std::to_string(place));
        // Seeds whose place has no fixture are left out.
        if (place < 1 || place > static_cast<int>(numbered.size())) continue;
        const TFixturePtr& f = numbered[place - 1];
        f->players[0] = seeds[s - 1]->id;
        // When the unseeded run out, the seed's opponent stays 0.
        if (!others.empty()) {
            f->players[1] = others.front()->id;
            others.pop_front();
        }
        AppLog("Fix " + std::to_string(f->id) + ": " + std::to_string(f->players[0]) + " v " +
               std::to_string(f->players[1]));
    }
    return 0;
}

// Returns 1 only when an event playing today is at a round in which the human, identified by
// gMyProfile->id, has an unplayed fixture.
int TVirodo_Tournament::MatchToday() {
    if (!gMyProfile) return 0;
    const int w = CurrentWeek();
    const int day = CurrentDay();
    // The rounds in which the human has an unplayed fixture, from one walk over the fixtures.
    const int human = gMyProfile->id;
    std::unordered_map<int, std::vector<int>> humanRounds;
    for (const TFixturePtr& f : TFixture::list) {
        if (f->result == 0 && (f->players[0] == human || f->players[1] == human)) {
            humanRounds[f->tid].push_back(f->stage);
        }
    }
    if (humanRounds.empty()) return 0;
    for (const TVirodo_TournamentPtr& t : list) {
        if (!t->PlaysOn(w, day)) continue;
        const auto found = humanRounds.find(t->id);
        if (found == humanRounds.end()) continue;
        if (std::find(found->second.begin(), found->second.end(), t->stage) != found->second.end()) return 1;
    }
    return 0;
}

// Each event playing today plays its current round, then its stage goes up by one, even with no
// fixtures at all. byId comes from the same list, so at() finds every id.
int TVirodo_Tournament::PlayTournaments() {
    const int w = CurrentWeek();
    const int day = CurrentDay();
    AppLog("PlayTournaments Week:" + std::to_string(w) + "  Day:" + std::to_string(day));
    const List events = list;
    const IdIndex byId = IndexById();
    // One walk over the fixtures; each round then goes through its own event's fixtures only.
    auto unplayed = TFixture::UnplayedByTournament();
    for (const TVirodo_TournamentPtr& t : events) {
        if (!t->PlaysOn(w, day)) continue;
        if (!TFixture::list.empty()) TFixture::PlayRound(*byId.at(t->id), t->stage, unplayed[t->id]);
        t->stage += 1;
    }
    return 0;
}

int TVirodo_Tournament::GetPointsByPosition(int position) const {
    // Position 1 is the first entry of each table; a 500-point event pays 180 for position 3;
    // unknown tiers pay 0.
    if (position < 1 || position > 7) return 0;
    static const int tier250[7] = {250, 150, 90, 45, 20, 0, 0};
    static const int tier500[7] = {500, 300, 180, 90, 45, 0, 0};
    static const int tier1000[7] = {2000, 600, 360, 180, 90, 45, 0};
    static const int tier2000[7] = {2000, 1200, 720, 360, 180, 90, 45};
    switch (points) {
        case 250: return tier250[position - 1];
        case 500: return tier500[position - 1];
        case 1000: return tier1000[position - 1];
        case 2000: return tier2000[position - 1];
        default: return 0;
    }
}

// Each position pays the one above it halved, from a third for position 2: a 1500000 fund gives
// 125000 at position 4. Positions 6 and 7 pay only in draws of at least 64 and of 128 entrants.
int TVirodo_Tournament::GetPrizeByPosition(int position) const {
    const int f = prize;
    switch (position) {
        case 1: return f;
        case 2: return f / 3;
        case 3: return f / 6;
        case 4: return f / 12;
        case 5: return f / 24;
        case 6: return entrants >= 64 ? f / 100 : 0;
        case 7: return entrants == 128 ? f / 200 : 0;
        default: return 0;
    }
}
