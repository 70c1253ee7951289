/*
 * Holds the season's fixtures in one static list, which is loaded from and saved to a save-file
 * block that ends in a "//" line. PlayRound walks one round of a tournament: computer pairs are
 * simulated, and the human's match goes to TCareerLinks::PlayMatch. Losers and the champion are
 * paid points and prizes. Each two consecutive winners form a fixture of the next round, appended
 * to the same list. gMyProfile supplies the date and the human's id.
 */
#include "career/TFixture.h"

#include <algorithm>
#include <string>

#include "career/TCareerLinks.h"
#include "career/TNews.h"
#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "services/TableFields.h"
#include "platform/Stream.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "services/StringHelpers.h"
#include "shell/Formatting.h"
#include "services/Random.h"
#include "shell/SaveLine.h"

TFixture::List TFixture::list;
int TFixture::sortby = 0;

namespace {

int Today() {
    return gMyProfile ? gMyProfile->dateGame.GetJulian() : 0;
}

// The week of the game date, worked out once per day: every simulated match of a round asks for it.
int CurrentWeek() {
    if (!gMyProfile) return 0;
    static int day = 0;
    static int week = 0;
    const int today = gMyProfile->dateGame.GetJulian();
    // Week 0 counts as not cached, so a date whose week works out to 0 is recomputed on every
    // call.
    if (week == 0 || day != today) {
        day = today;
        week = GetWeekOfTheYear(gMyProfile->dateGame);
    }
    return week;
}

}  // namespace

int TFixture::Create(int id, int tid, int stage, const Players& players, const SetScores& setscores, int result) {
    auto f = std::make_shared<TFixture>();
    list.push_back(f);
    // An id of 0 takes the list size after the append, so the twelfth fixture gets id 12.
    f->id = id != 0 ? id : static_cast<int>(list.size());
    f->tid = tid;
    f->stage = stage;
    f->result = result;
    f->players = players;
    f->setscores = setscores;
    return 0;
}

int TFixture::LoadData(plat::TStream* stream) {
    list.clear();
    if (!stream) return 0;
    while (!stream->Eof()) {
        const std::string line = MyReadLine(*stream);
        // Reading stops at a line that is exactly "//", the line SaveData writes last.
        if (line == "//") return 0;
        if (!line.empty() && line[0] == ';') continue;
        std::string rest = line;
        Players players{};
        SetScores scores;
        for (auto& set : scores) set = {-1, -1};
        // Fields are read in SaveData's order: id, tid, stage, two player ids, ten game counts,
        // and the rest of the line as the result.
        const int id = FieldInt(NextField(rest));
        const int tid = FieldInt(NextField(rest));
        const int stage = FieldInt(NextField(rest));
        players[0] = FieldInt(NextField(rest));
        players[1] = FieldInt(NextField(rest));
        for (auto& set : scores) {
            set[0] = FieldInt(NextField(rest));
            set[1] = FieldInt(NextField(rest));
        }
        // A round beyond any draw, or a result that is neither side, would leave the fixture unplayable.
        const int result = std::clamp(FieldInt(rest), 0, 2);
        for (auto& set : scores) {
            // Game counts are held to -1..99; -1 is what PlaySimulated writes for sets not played.
            for (int& games : set) games = std::clamp(games, -1, 99);
        }
        Create(id, tid, std::clamp(stage, 0, 8), players, scores, result);
    }
    // The fixtures read so far stay in the list.
    AppLog("Fixtures block ended without //");
    return -1;
}

int TFixture::SaveData(plat::TStream& stream) {
    for (const TFixturePtr& f : list) {
        std::string line = std::to_string(f->id) + "," + std::to_string(f->tid) + "," + std::to_string(f->stage) +
                           "," + std::to_string(f->players[0]) + "," + std::to_string(f->players[1]);
        for (const auto& set : f->setscores) line += "," + std::to_string(set[0]) + "," + std::to_string(set[1]);
        line += "," + std::to_string(f->result);
        MyWriteLine(stream, line);
    }
    MyWriteLine(stream, "//");
    return 0;
}

// Returns 1 when the human has an unplayed fixture in this tournament and round, else 0.
int TFixture::FixtureToday(int tid, int stage) {
    if (!gMyProfile) return 0;
    const int human = gMyProfile->id;
    for (const TFixturePtr& f : list) {
        if (f->tid == tid && f->stage == stage && f->result == 0 &&
            (f->players[0] == human || f->players[1] == human)) {
            return 1;
        }
    }
    return 0;
}

int TFixture::GetWinnersId() const {
    if (result == 1) return players[0];
    if (result == 2) return players[1];
    return 0;
}

int TFixture::GetLosersId() const {
    if (result == 1) return players[1];
    if (result == 2) return players[0];
    return 0;
}

int TFixture::Compare(const TFixture& other) const {
    // Only sortby 6 orders anything, by id. Any other value makes all fixtures equal, so SortList
    // keeps their order.
    if (sortby == 6 && id != other.id) return id > other.id ? 1 : -1;
    return 0;
}

void TFixture::SortList(List& fixtures, bool ascending) {
    fixtures.sort([ascending](const TFixturePtr& a, const TFixturePtr& b) {
        const int order = a->Compare(*b);
        return ascending ? order < 0 : order > 0;
    });
}

int TFixture::ClearPlanner(const TVirodo_Tournament& tournament) {
    if (!gMyProfile) return 0;
    auto& planner = gMyProfile->planner;
    const int wd = gMyProfile->dateGame.GetWeekday();
    // A weekday below 3 clears slot 1, and below 5 clears slot 2. Slots 3 to 5 are cleared
    // together when slot 3 holds this tournament's id plus 100, e.g. 107 for tournament 7.
    if (wd < 3) planner[1] = 0;
    if (wd < 5) planner[2] = 0;
    if (planner[3] == tournament.id + 100) planner[3] = planner[4] = planner[5] = 0;
    return 0;
}

int TFixture::SimulateResult(TVirodo_Player& player1, TVirodo_Player& player2) {
    // The weights depend only on the two players, so they are worked out once; each game then only
    // takes the server's deduction.
    const int week = CurrentWeek();
    auto baseWeight = [week](const TVirodo_Player& p) {
        // Skill minus abStamina plus a tenth of energy, truncated: skill 60, abStamina 8 and
        // energy 75 give 59.
        int w = static_cast<int>(static_cast<double>(p.GetSkill() - p.abStamina) + static_cast<double>(p.energy) / 10.0);
        // After week 10, a player ranked below 32nd with fewer than 45 points gets 15 more.
        if (week > 10 && p.rank > 32 && p.GetTotalPoints(week) < 45) w += 15;
        return w;
    };
    int base1 = baseWeight(player1);
    int base2 = baseWeight(player2);
    // The better-ranked player gains a quarter of the rank gap: ranks 10 and 50 add 10 to player1.
    // Equal ranks add nothing.
    if (player1.rank < player2.rank) base1 += (player2.rank - player1.rank) / 4;
    else base2 += (player1.rank - player2.rank) / 4;

    int toggle = 1;
    // All five sets are simulated; PlaySimulated decides how many of them count.
    for (auto& set : setscores) {
        set = {0, 0};
        for (;;) {
            // Toggle starts at 1, so the first game takes player2's abServe off, and the games
            // then alternate between the two sides.
            toggle = 1 - toggle;
            int w1 = base1;
            int w2 = base2;
            if (toggle == 0) w2 -= player2.abServe;
            else w1 -= player1.abServe;
            const int sum = w1 + w2;
            // Player1 takes the game when r is at most w1. With w1 50 and w2 30, the draw spans
            // 1..80 and player2 needs r above 50.
            const int r = Rand(std::min(sum, 1), std::max(sum, 1));
            if (r > w1) ++set[1];
            else ++set[0];
            const int a = set[0];
            const int b = set[1];
            // A set ends at 6 with the other below 5, or as soon as either side reaches 7: 6-4
            // ends, while 6-5 plays on to 7-5 or to 6-6 and then 7-6.
            if ((a == 6 && b < 5) || (b == 6 && a < 5) || a == 7 || b == 7) break;
        }
    }
    return 0;
}

int TFixture::PlaySimulated(TVirodo_Player& player1, TVirodo_Player& player2, int sets) {
    SimulateResult(player1, player2);
    // Each player loses 21 minus abStamina in energy, e.g. 13 at abStamina 8.
    player1.energy -= static_cast<float>(21 - player1.abStamina);
    player2.energy -= static_cast<float>(21 - player2.abStamina);
    int won1 = 0;
    int won2 = 0;
    for (auto& set : setscores) {
        // Once a result is reached, the remaining sets are marked -1.
        if (result == 1 || result == 2) {
            set = {-1, -1};
            continue;
        }
        // A tied set counts for player2.
        if (set[0] > set[1]) ++won1;
        else ++won2;
        // Only 1, 3 or 5 sets can decide a match. The winner needs (sets+1)/2 sets, e.g. 3 of 5;
        // any other count leaves result 0.
        if (sets == 1 || sets == 3 || sets == 5) {
            if (won1 == (sets + 1) / 2) result = 1;
            else if (won2 == (sets + 1) / 2) result = 2;
        }
    }
    return 0;
}

std::unordered_map<int, std::vector<TFixturePtr>> TFixture::UnplayedByTournament() {
    std::unordered_map<int, std::vector<TFixturePtr>> unplayed;
    for (const TFixturePtr& f : list) {
        if (f->result == 0) unplayed[f->tid].push_back(f);
    }
    return unplayed;
}

int TFixture::PlayFixtures(int tid, int stage) {
    if (list.empty()) return 0;
    const TVirodo_TournamentPtr t = TVirodo_Tournament::GetTournamentById(tid);
    if (!t) {
        AppLog("PlayFixtures: no tournament " + std::to_string(tid));
        return 0;
    }
    std::vector<TFixturePtr> unplayed;
    for (const TFixturePtr& f : list) {
        if (f->tid == tid && f->result == 0) unplayed.push_back(f);
    }
    return PlayRound(*t, stage, unplayed);
}

int TFixture::PlayRound(const TVirodo_Tournament& event, int stage, std::vector<TFixturePtr>& unplayed) {
    const TVirodo_Tournament* const t = &event;
    const int tid = event.id;
    const int humanId = gMyProfile ? gMyProfile->id : -1;
    const int stages = t->GetNumberOfStages();
    int pairing = 1;
    int waiting = 0;
    // The next round's fixtures are appended to the list and to `unplayed` during the walk; the walk
    // covers the fixtures there were at its start (the new ones are of the next round).
    const size_t count = unplayed.size();
    for (size_t i = 0; i < count; ++i) {
        const TFixturePtr f = unplayed[i];
        // Fixtures of other rounds, or ones already decided, are skipped and do not advance
        // pairing.
        if (f->tid != tid || f->stage != stage || f->result != 0) continue;
        const TVirodo_PlayerPtr p1 = TVirodo_Player::GetPlayerById(f->players[0]);
        const TVirodo_PlayerPtr p2 = TVirodo_Player::GetPlayerById(f->players[1]);

        if (p1 && p2) {
            if (p1->id == humanId || p2->id == humanId) {
                const bool first = p1->id == humanId;
                TCareerLinks::Get().PlayMatch(p1, first ? 1 : 0, p2, first ? 0 : 1, t->GetSurfaceInt(), f);
                if (f->result != 1 && f->result != 2) {
                    // No result came back from the match: the human forfeits, as when he abandons it.
                    AppLog("Match ended without a result: forfeit");
                    for (auto& set : f->setscores) set = first ? std::array<int, 2>{0, 6} : std::array<int, 2>{6, 0};
                    f->result = first ? 2 : 1;
                }
            } else {
                f->PlaySimulated(*p1, *p2, t->GetNumberOfSets());
            }
        } else {
            // A walkover: the present player goes through; with nobody the place goes through empty.
            f->result = (p1 || !p2) ? 1 : 2;
        }

        // This is the finishing place of the round's loser: with 5 stages, a final loser (stage 5)
        // is 2nd and a first-round loser (stage 1) is 6th.
        const int position = stages - f->stage + 2;
        const TVirodo_PlayerPtr loser = TVirodo_Player::GetPlayerById(f->GetLosersId());
        if (loser && (f->result == 1 || f->result == 2)) {
            const int prize = t->GetPrizeByPosition(position);
            const int pts = t->GetPointsByPosition(position);
            loser->tournament = 0;
            loser->SetWeekPoints(t->week, pts);
            if (loser->id == humanId) {
                gMyProfile->UpdateCash(prize, 1);
                gMyProfile->prizeearnings += prize;
                ClearPlanner(*t);
                if (prize > 0) TCareerLinks::Get().Message("CMESSAGE_PRIZEMONEY", MESSAGE_OK, "", GetStringCash(prize));
                if (pts > 0) TCareerLinks::Get().Message("CMESSAGE_POINTS", MESSAGE_OK, "", std::to_string(pts));
                // Sponsor offers are checked with the round before the one lost.
                gMyProfile->CheckSponsorOffers(f->stage - 1);
            }
        }

        // Only the final crowns a champion. A human champion also gets achievement 8, and
        // achievement 9 when the draw had 128 entrants.
        if (f->stage == stages) {
            const TVirodo_PlayerPtr champion = TVirodo_Player::GetPlayerById(f->GetWinnersId());
            if (champion) {
                const int pts = t->GetPointsByPosition(1);
                champion->tournament = 0;
                champion->SetWeekPoints(t->week, pts);
                std::string text = GetLocaleText("CNEWS_TOURNAMENTWINNER");
                text = ReplaceAll(text, "$playername", champion->GetShortName());
                text = ReplaceAll(text, "$tournamentname", t->town);
                TNews::Create(Today(), text, 1);
                if (champion->id == humanId) {
                    const int prize = t->GetPrizeByPosition(1);
                    gMyProfile->UpdateCash(prize, 1);
                    gMyProfile->prizeearnings += prize;
                    gMyProfile->CheckAchievement(8);
                    if (t->entrants == 128) gMyProfile->CheckAchievement(9);
                    TCareerLinks::Get().Message("CMESSAGE_PRIZEMONEY", MESSAGE_OK, "", GetStringCash(prize));
                    TCareerLinks::Get().Message("CMESSAGE_POINTS", MESSAGE_OK, "", std::to_string(pts));
                    gMyProfile->CheckSponsorOffers(f->stage);
                }
            }
        }

        const int winner = f->GetWinnersId();
        // An odd-numbered fixture parks its winner, and the next fixture pairs that winner with
        // its own in a new fixture of stage+1 with zero scores. With an odd count, the last winner
        // gets no fixture.
        if (pairing % 2 == 1) {
            waiting = winner;
        } else {
            SetScores zeros{};
            Create(0, tid, f->stage + 1, Players{waiting, winner}, zeros, 0);
            // The new fixture joins unplayed too, so a later PlayRound call with the same vector
            // finds the next round there.
            unplayed.push_back(list.back());
        }
        ++pairing;
    }
    return 0;
}
