// The race day ("screen_stablerace"): up to six races a day, each with a fresh field of computer horses
// and the player's entries, a ladder of odds, win and place bets, the start, and the settlement.
#include "career/TCareerLinks.h"
#include "career/TProfile.h"
#include "career/TScreenMessage.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TTable.h"
#include "minigames/stable/StableGadgets.h"
#include "minigames/stable/TScreen_Stable.h"
#include "minigames/stable/TStableLinks.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Formatting.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "services/Random.h"

// racenumber goes back to 0 in DoDailyUpdate and ClearRoster; racestatus drops to 0 in ButtonHome,
// FinishRace and ClearRoster.
int TScreen_Stable::racenumber = 0;
int TScreen_Stable::racestatus = 0;
int TScreen_Stable::mybettype = 0;

using StableGadgets::Lit;
using StableGadgets::Message;
using StableGadgets::SetAlpha;

namespace {

// Matches by pointer, not by id or name, over the current field.
bool IsRunner(const THorsePtr& horse) {
    for (const THorsePtr& h : THorse::runners) {
        if (h == horse) return true;
    }
    return false;
}

// Bets are open while the first stake button is lit; RefreshStakeButtons sets that button's alpha
// from racestatus.
bool BettingOpen() {
    return Lit(TScreen_Stable::btn_Racing_Stake[0]);
}

}  // namespace

int TScreen_Stable::BetCost(const THorse& horse) {
    // A stake of 100 on a place bet costs 200; a win bet costs its stake.
    return horse.m_BetType == 1 ? 2 * horse.m_BetAmount : horse.m_BetAmount;
}

int TScreen_Stable::RefreshBetTypeButtons(int betType) {
    if (!BettingOpen()) return 0;
    // A negative type keeps the current choice and only redraws; nothing happens while betting is
    // closed.
    if (betType >= 0) mybettype = betType;
    SetAlpha(btn_Racing_BetTypeWin, mybettype == 0 ? 1.0f : 0.5f);
    SetAlpha(btn_Racing_BetTypePlace, mybettype == 1 ? 1.0f : 0.5f);
    return 0;
}

int TScreen_Stable::RefreshStakeButtons() {
    if (racestatus == 0) {
        SetAlpha(btn_Racing_BetTypeWin, 0.5f);
        SetAlpha(btn_Racing_BetTypePlace, 0.5f);
        for (qor_TButton* b : btn_Racing_Stake) SetAlpha(b, 0.5f);
    } else {
        // The stakes are lit before RefreshBetTypeButtons runs, since it does nothing unless the
        // first stake button is lit.
        for (qor_TButton* b : btn_Racing_Stake) SetAlpha(b, 1.0f);
        RefreshBetTypeButtons(-1);
    }
    return 0;
}

int TScreen_Stable::PlaceBet(int amount) {
    if (!BettingOpen() || !gMyProfile) return 0;
    // Cash is checked against this bet alone and nothing is taken yet; DoRace charges the sum of
    // all bets when the race starts.
    const int cost = mybettype == 1 ? 2 * amount : amount;
    if (gMyProfile->cash < cost) {
        Message("CMESSAGE_NOFUNDS", 0);
        return 0;
    }
    const THorsePtr horse = SelectedHorse(tbl_Racing_Runners);
    if (!horse || !IsRunner(horse)) {
        Message("CMESSAGE_SELECTHORSE", 0);
        return 0;
    }
    // A second bet on the same horse replaces the first.
    horse->m_BetType = mybettype;
    horse->m_BetAmount = amount;
    RefreshTableRunners();
    return 0;
}

int TScreen_Stable::ResetRands() {
    for (const THorsePtr& h : THorse::list) h->m_RandNo = Rand(1, 1000);
    return 0;
}

int TScreen_Stable::SelectRunners() {
    for (const THorsePtr& h : THorse::list) {
        // Every horse's bet and place are cleared, not only the last field's, so nothing carries
        // into the new race.
        h->m_BetAmount = 0;
        h->m_BetType = 0;
        h->m_BetPrice = 0;
        h->m_RacePosition = 0;
    }
    AppLog("Horselist = " + std::to_string(THorse::list.size()));
    ResetRands();
    THorse::sortby = 0;
    THorse::SortList(THorse::list, true);
    THorse::runners.clear();
    // The field size is drawn between 6 and 11 and may come out smaller when too few horses
    // qualify.
    const size_t field = static_cast<size_t>(Rand(6, 11));
    const int today = gMyProfile ? gMyProfile->dateGame.gDate : 0;
    // Only horses neither owned nor for sale (m_Owned 0) enter, in key 0 order; with today 100,
    // one with m_LastRan 92 may run and one with 93 rests; without a profile the rest check is
    // skipped.
    for (const THorsePtr& h : THorse::list) {
        if (THorse::runners.size() >= field) break;
        // Races never write m_LastRan, so computer horses rest only when a save says they ran lately.
        if (h->m_Owned == 0 && (!gMyProfile || h->m_LastRan < today - 7)) THorse::runners.push_back(h);
    }
    AppLog("Total Horses:" + std::to_string(THorse::list.size()));
    AppLog("Total Runners:" + std::to_string(THorse::runners.size()));
    SetRaceOdds();
    RefreshTableRunners();
    return 0;
}

int TScreen_Stable::SetRaceOdds() {
    // Prices follow the whole list in key 5 order, skipping non-runners, which keep 0.
    THorse::sortby = 5;
    THorse::SortList(THorse::list, false);
    for (const THorsePtr& h : THorse::list) h->m_BetPrice = 0;
    // The ladder climbs by 1 to 3 up to a cap of 20, then by 5, 10 or 15: for example 2, 5, 7, 10,
    // 13, 16, 18, 20, 30, 35.
    int odds = 2;
    for (const THorsePtr& h : THorse::list) {
        if (!IsRunner(h)) continue;
        h->m_BetPrice = odds;
        if (odds >= 20) {
            odds += 5 * Rand(1, 3);
        } else {
            odds = std::min(odds + Rand(1, 3), 20);
        }
    }
    return 0;
}

int TScreen_Stable::RefreshTableRunners() {
    AppLog("RefreshTableRunners");
    if (!tbl_Racing_Runners) return 0;
    tbl_Racing_Runners->ClearItems();
    for (const THorsePtr& h : THorse::runners) {
        AppLog(h->m_Name);
        std::string bet;
        std::string winnings;
        if (h->m_BetAmount > 0) {
            const std::string type = h->GetStringBetType();
            // The bet column shows the bet type's first letter and the cost charged, so a place
            // bet shows twice its stake.
            bet = (type.empty() ? std::string() : type.substr(0, 1)) + " " + GetStringCash(BetCost(*h));
            if (h->m_RacePosition > 0) winnings = GetStringCash(h->m_BetWinnings);
        }
        // The row's data is the horse id, which SelectedHorse reads back.
        tbl_Racing_Runners->AddItem({h->m_RacePosition > 0 ? std::to_string(h->m_RacePosition) : std::string(),
                                     h->m_Name, h->GetStringPrice(), bet, winnings},
                                    h->m_Id);
    }
    return 0;
}

int TScreen_Stable::RaceHorse() {
    if (!Lit(btn_RaceHorse)) return 0;
    // Refused once six races are done: past six, or at six with no race prepared; at six with a
    // race prepared the horse can still enter it.
    if (racenumber > MAXRACES || (racenumber == MAXRACES && racestatus == 0)) {
        Message("CMESSAGE_NOMORERACES", 0);
        return 0;
    }
    const THorsePtr horse = SelectedHorse(tbl_Owned);
    // Only the player's own horses (m_Owned 1) with health of at least 70 may enter.
    if (!horse || horse->m_Owned != 1) return 0;
    if (horse->m_Health < 70.0f) {
        Message("CMESSAGE_HORSEILL", 0, horse->m_Name);
        return 0;
    }
    // Mode 1 asks the player; 0 means declined.
    if (Message("CMESSAGE_RACEHORSE", 1, horse->m_Name) == 0) return 0;
    if (racestatus == 0) {
        SetUpNextRace();
        // SetUpNextRace leaves racestatus 0 when it prepares nothing, past six races or with no
        // runners.
        if (racestatus == 0) return 0;
    }
    // Removing first keeps the horse in the field once even when entered twice; it then runs last
    // in the list, and SetRaceOdds prices it with the rest.
    THorse::runners.remove(horse);
    THorse::runners.push_back(horse);
    SetRaceOdds();
    RefreshTableRunners();
    ButtonRace();
    return 0;
}

int TScreen_Stable::ButtonHome() {
    // The prepared race is dropped; since SetUpNextRace raises racenumber each time, a race left
    // here still counts toward the day's six.
    racestatus = 0;
    TStableLinks::OpenHome();
    return 0;
}

int TScreen_Stable::ButtonRace() {
    TStableLinks::ShowTitleProgress(1);
    SetAlpha(btn_Stable, 0.5f);
    SetAlpha(btn_Race, 1.0f);
    // Coming from another screen with a race already numbered only switches screens; otherwise the
    // press prepares a race or, with one prepared, runs it.
    if (qor_ScreenName() != "screen_stablerace" && racenumber > 0) {
        qor_SetScreen("screen_stablerace", 1);
        return 0;
    }
    qor_SetScreen("screen_stablerace", 1);
    if (racestatus == 0) {
        SetUpNextRace();
    } else {
        DoRace();
    }
    return 0;
}

int TScreen_Stable::SetUpNextRace() {
    AppLog("SetUpNextRace");
    ++racenumber;
    // Past six, racenumber stays raised, and RaceHorse refuses too.
    if (racenumber > MAXRACES) {
        Message("CMESSAGE_NOMORERACES", 0);
        return 0;
    }
    SelectRunners();
    if (THorse::runners.empty()) {
        // No computer horse can run (a short horse file, or all owned or for sale): no race to prepare.
        --racenumber;
        Message("CMESSAGE_NORUNNERS", 0);
        RefreshStakeButtons();
        return 0;
    }
    if (lbl_RaceNumber) {
        // The label always reads out of 6, matching MAXRACES.
        lbl_RaceNumber->SetText(GetLocaleText("stable_Race") + " " + std::to_string(racenumber) + " / 6");
    }
    // racestatus is set before the buttons refresh so that the stake buttons light.
    racestatus = 1;
    RefreshBetTypeButtons(-1);
    RefreshStakeButtons();
    return 0;
}

int TScreen_Stable::DoRace() {
    AppLog("DoRace");
    if (THorse::runners.empty()) {
        Message("CMESSAGE_NORUNNERS", 0);
        return 0;
    }
    if (!gMyProfile) return 0;
    int total = 0;
    for (const THorsePtr& h : THorse::runners) total += BetCost(*h);
    // All stakes are charged in one call; a 0 result stops the start before any runner is placed.
    if (gMyProfile->UpdateCash(-total, 1) == 0) return 0;
    gMyProfile->gamblingspend += total;
    float lane = static_cast<float>(static_cast<int>(110.0f + gOffSetY));
    int j = Rand(0, 11);
    for (const THorsePtr& h : THorse::runners) {
        // Start x runs from 2800 to 2999, which with the camera at -3000 draws every horse just
        // left of the screen, from -200 to -1.
        h->x = static_cast<float>(3000 - Rand(1, 200));
        h->oldx = h->x;
        // Strength 80 and energy 90 give a starting speed of 80 x 90 x 0.0015 = 10.8.
        h->xvel = h->m_Strength * h->m_Energy * 0.0015f;
        h->yvel = 0.0f;
        h->m_TextPos = 0.0f;
        h->y = lane;
        h->oldy = lane;
        h->frame = Rand(0, 19);
        // Jockey pictures are handed out in turn from a random one of twelve, wrapping with % 12;
        // lanes are 20 pixels apart.
        h->img_myjockey = THorse::img_jockey[static_cast<size_t>(j)];
        j = (j + 1) % 12;
        lane += 20.0f;
    }
    // Both origins start at -3000 so the first frames do not blend from the last race's camera.
    gStableOriginX = -3000;
    gStableOldOriginX = -3000;
    gEngineMode = 2;
    TScreenMessage::ClearAll();
    return 0;
}

int TScreen_Stable::FinishRace() {
    AppLog("FinishRace");
    // Engine mode 0 comes first, so Update stops calling into the race.
    gEngineMode = 0;
    THorse::sortby = 4;
    // Key 4 order is the finishing order DoWinnings reads its places from.
    THorse::SortList(THorse::runners, true);
    DoWinnings();
    RefreshTableRunners();
    racestatus = 0;
    // With racestatus 0 this dims the stake buttons and so closes betting.
    RefreshStakeButtons();
    return 0;
}

int TScreen_Stable::DoWinnings() {
    if (!gMyProfile) return 0;
    static const char* const PLACEKEYS[] = {"CMESSAGE_HORSEPLACE1ST", "CMESSAGE_HORSEPLACE2ND",
                                            "CMESSAGE_HORSEPLACE3RD"};
    int total = 0;
    int place = 1;
    // A runner's place is its position in the sorted field, not its m_RacePosition.
    for (const THorsePtr& h : THorse::runners) {
        h->m_BetWinnings = 0;
        h->PostRaceUpdate(place);
        if (place == 1) {
            // A win pays stake x price on first place whatever the bet type; place bets also pay
            // on second at half the stake and on third at a third, in whole numbers: stake 250 at
            // price 8 gives 2000, 125 x 8 = 1000 and 83 x 8 = 664.
            h->m_BetWinnings += h->m_BetAmount * h->m_BetPrice;
            if (h->m_BetAmount > 0) gMyProfile->CheckAchievement(29);
            if (h->m_Owned == 1) gMyProfile->CheckAchievement(31);
        } else if (place == 2 && h->m_BetType == 1) {
            h->m_BetWinnings += (h->m_BetAmount / 2) * h->m_BetPrice;
        } else if (place == 3 && h->m_BetType == 1) {
            h->m_BetWinnings += (h->m_BetAmount / 3) * h->m_BetPrice;
        }
        // The owner's prize for one of the player's horses in the top three is paid at once, apart
        // from bets: 50000, 25000 or 10000.
        if (h->m_Owned == 1 && place <= 3) {
            const int prize = OWNERPRIZE[static_cast<size_t>(place - 1)];
            Message(PLACEKEYS[place - 1], 0, h->m_Name, GetStringCash(prize));
            gMyProfile->UpdateCash(prize, 1);
            gMyProfile->horseearn += prize;
            h->m_Prize += prize;
        }
        if (h->m_BetAmount > 0) {
            AppLog("RaceBet:" + std::to_string(place) + " " + std::to_string(h->m_BetType) + " " +
                   std::to_string(h->m_BetAmount) + " " + std::to_string(h->m_BetPrice) + " " +
                   std::to_string(h->m_BetWinnings));
        }
        total += h->m_BetWinnings;
        ++place;
    }
    // Bet winnings of the whole field are paid in one sum.
    gMyProfile->UpdateCash(total, 1);
    gMyProfile->gamblingwin += total;
    return 0;
}
