// The profile's rewards and periodic checks: sponsor offers, achievements, the money grant, gym decay
// with injuries, and the season-end skill loss.
#include <array>

#include "career/TCareerLinks.h"
#include "career/TNation.h"
#include "career/TNews.h"
#include "career/TProfile.h"
#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "platform/Audio.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"
#include "shell/SoundBank.h"
#include "shell/Tuning.h"
#include "services/Random.h"

namespace {

// Sponsor levels run from 1 up to this; 0 marks a slot with no contract.
constexpr int SPONSORTOPLEVEL = 6;
constexpr int SPONSORPAYMENT = 1000;       // per level reached
constexpr float SPONSORHAPPINESS = 50.0f;  // happiness a level-up needs
constexpr int SPONSORLIFESTYLE = 12;       // lifestyle per level a level-up needs
constexpr int GRANTAMOUNT = 1000;
constexpr int GRANTCASHLIMIT = 500;
constexpr float INJURYENERGY = 5.0f;       // injuries only strictly below this energy
constexpr int INJURYSKILLFLOOR = 8;

}  // namespace

// Each call does at most one thing. With a stage won, the first unsigned slot is signed at level 1
// and paid. Otherwise one signed sponsor may move up: only levels below both the top and stagesWon
// qualify, and the lowest of them wins, the first slot on a tie. For levels {3,2,2,6,4,5} and
// stagesWon 4, slot 1 goes to level 3 for 3000.
int TProfile::CheckSponsorOffers(int stagesWon) {
    TCareerLinks& links = TCareerLinks::Get();
    const int today = dateGame.GetJulian();
    if (stagesWon >= 1) {
        for (int k = 0; k < SPONSORS; ++k) {
            if (sponsor_Level[k] != 0) continue;
            sponsor_Level[k] = 1;
            const int amount = SPONSORPAYMENT;
            links.Message("CMESSAGE_SPONSORNEW", MESSAGE_OK, links.SponsorName(k), GetStringCash(amount));
            // A positive amount is never refused by the funds check, which only stops payments.
            UpdateCash(amount, 1);
            sponsorearnings += amount;
            TNews::Create(today, links.LastMessageText(), 1);
            CheckAchievement(32);
            return 0;
        }
    }
    int candidate = -1;
    for (int k = 0; k < SPONSORS; ++k) {
        const int level = sponsor_Level[k];
        if (level < 1 || level >= SPONSORTOPLEVEL || level >= stagesWon) continue;
        if (candidate < 0 || level < sponsor_Level[candidate]) candidate = k;
    }
    if (candidate < 0) return 0;
    const int newLevel = sponsor_Level[candidate] + 1;
    const int amount = newLevel * SPONSORPAYMENT;
    const std::string name = links.SponsorName(candidate);
    // A coin flip picks which test applies: happiness of at least 50, or lifestyle of at least 12
    // per new level (36 for level 3). A refusal leaves the level unchanged.
    if (Rand(1, 2) == 1) {
        if (happiness < SPONSORHAPPINESS) {
            links.Message("CMESSAGE_NOSPONSORHAPPINESS", MESSAGE_OK, name);
            return 0;
        }
    } else if (GetLifestyle() < SPONSORLIFESTYLE * newLevel) {
        links.Message("CMESSAGE_NOSPONSORLIFESTYLE", MESSAGE_OK, name);
        return 0;
    }
    links.Message("CMESSAGE_SPONSORUPDATE", MESSAGE_OK, name, GetStringCash(amount));
    UpdateCash(amount, 1);
    sponsor_Level[candidate] = newLevel;
    sponsorearnings += amount;
    TNews::Create(today, links.LastMessageText(), 1);
    // Achievement 33 comes at the first top level and 34 once all six slots are at the top;
    // repeats are ignored by CheckAchievement.
    if (newLevel == SPONSORTOPLEVEL) {
        CheckAchievement(33);
        bool all = true;
        for (int level : sponsor_Level) all = all && level == SPONSORTOPLEVEL;
        if (all) CheckAchievement(34);
    }
    return 0;
}

// Returns 1 only when the achievement is newly earned; callers use that to show their message
// once. The entry keeps the day it was earned.
int TProfile::CheckAchievement(int n) {
    if (n < 0 || n >= ACHIEVEMENTS) return 0;
    if (achievements[n] != 0) return 0;
    TCareerLinks& links = TCareerLinks::Get();
    if (snd_Achievement) {
        const plat::ChannelPtr channel = plat::PlaySound(snd_Achievement);
        plat::SetChannelVolume(channel, links.SoundFxVolume() / 100.0f);
    }
    const std::string text = GetLocaleText("ACHIEVEMENT_" + std::to_string(n));
    const std::string title = GetLocaleText("New Achievement!");
    TScreenMessage::Create(gScreenW / 2, gScreenH - 100, title, 2500, 1.0f, 255, 255, 255, links.AchievementImage());
    const int today = dateGame.GetJulian();
    TNews::Create(today, title + " " + text, 0);
    achievements[n] = today;
    return 1;
}

int TProfile::CheckRankAchievements() {
    const std::shared_ptr<TVirodo_Player> player = GetPlayer();
    if (!player) return 0;
    TCareerLinks& links = TCareerLinks::Get();
    const int rank = player->rank;
    bool shown = false;
    // Rank 1 earns 13 with its own message and marks it shown, so the step messages below stay
    // silent.
    if (rank == 1 && CheckAchievement(13) == 1) {
        links.Message("CMESSAGE_RANK1", MESSAGE_OK);
        shown = true;
    }
    struct Step {
        int limit;
        int achievement;
        const char* amount;
    };
    // Each limit the rank is within earns its achievement, but only the first new one brings a
    // message: rank 7 earns 12, 11 and 10 at once and shows only the top-10 text.
    for (const Step& s : {Step{10, 12, "10"}, Step{50, 11, "50"}, Step{100, 10, "100"}}) {
        if (rank > s.limit) continue;
        if (CheckAchievement(s.achievement) == 1 && !shown) {
            links.Message("CMESSAGE_NEWRANK", MESSAGE_OK, std::string(), s.amount);
            shown = true;
        }
    }
    return 0;
}

int TProfile::CheckPersonalAchievements() {
    // Happiness of 100, lifestyle of 100 and a million in cash each earn their achievement once.
    if (happiness >= 100.0f) CheckAchievement(35);
    if (GetLifestyle() >= 100.0) CheckAchievement(36);
    if (cash >= 1000000) CheckAchievement(37);
    return 0;
}

int TProfile::CheckMoneyGrant() {
    const int week = GetWeekOfTheYear(dateGame);
    // The grant comes only in weeks 10, 20 and 30, and only while cash is at most 500. After a
    // grant cash is past that limit, so another grant in the same week needs cash to fall back to
    // 500 or below.
    if ((week != 10 && week != 20 && week != 30) || cash > GRANTCASHLIMIT) return 0;
    const std::shared_ptr<TVirodo_Player> player = GetPlayer();
    // A missing player looks up nation 0, and a missing nation leaves the name text empty.
    const std::shared_ptr<TNation> nation = TNation::GetNationById(player ? player->nationality : 0);
    TCareerLinks::Get().Message("CMESSAGE_MONEYGRANT", MESSAGE_OK, nation ? nation->nationality : std::string(),
                                GetStringCash(GRANTAMOUNT));
    UpdateCash(GRANTAMOUNT, 1);
    othermoney += GRANTAMOUNT;
    return 0;
}

int TProfile::InjuryOdds(int difficulty) {
    // Difficulty 2 gives 1 in 90, 3 gives 1 in 60, and any other 1 in 120.
    switch (difficulty) {
    case 2: return 90;
    case 3: return 60;
    default: return 120;
    }
}

// At most one change per call, in this order: a speed drop, a stamina drop, an injury roll. Each
// drop ends the call.
int TProfile::CheckGymStats() {
    const std::shared_ptr<TVirodo_Player> player = GetPlayer();
    if (!player) return 0;
    TCareerLinks& links = TCareerLinks::Get();
    const int age = GetAge();
    const int today = dateGame.GetJulian();
    // 64-bit: a hand-edited save may hold any day numbers.
    const int64_t speedAllowance = static_cast<int64_t>(gDropSpeedDays) - age;
    const int64_t staminaAllowance = static_cast<int64_t>(gDropStaminaDays) - age;
    if (player->abSpeed > 1 && today > lastgym_speed + speedAllowance) {
        links.Message("CMESSAGE_DROPSPEED", MESSAGE_OK, std::string(), std::to_string(speedAllowance));
        --player->abSpeed;
        lastgym_speed = today;
        return 0;
    }
    if (player->abStamina > 1 && today > lastgym_stamina + staminaAllowance) {
        links.Message("CMESSAGE_DROPSTAMINA", MESSAGE_OK, std::string(), std::to_string(staminaAllowance));
        --player->abStamina;
        lastgym_stamina = today;
        return 0;
    }
    // An injury needs energy below 5 and a hit on the difficulty's odds. One of the seven skills
    // is picked at random and lowered only when above 8; otherwise nothing is shown.
    if (player->energy < INJURYENERGY && Rand(1, InjuryOdds(links.Difficulty())) == 1) {
        struct Injury {
            int TVirodo_Player::*skill;
            const char* key;
        };
        static const std::array<Injury, 7> injuries{{
            {&TVirodo_Player::abForehand, "CMESSAGE_INJURYFOREHAND"},
            {&TVirodo_Player::abBackhand, "CMESSAGE_INJURYBACKHAND"},
            {&TVirodo_Player::abServe, "CMESSAGE_INJURYSERVE"},
            {&TVirodo_Player::abVolley, "CMESSAGE_INJURYVOLLEY"},
            {&TVirodo_Player::abSpin, "CMESSAGE_INJURYSPIN"},
            {&TVirodo_Player::abSpeed, "CMESSAGE_INJURYSPEED"},
            {&TVirodo_Player::abStamina, "CMESSAGE_INJURYSTAMINA"},
        }};
        const Injury& injury = injuries[static_cast<size_t>(Rand(1, 7) - 1)];
        int& skill = (*player).*(injury.skill);
        if (skill > INJURYSKILLFLOOR) {
            --skill;
            links.Message(injury.key, 0);
        }
    }
    return 0;
}

int TProfile::DoEndSeasonSkillLoss() {
    const std::shared_ptr<TVirodo_Player> p = GetPlayer();
    if (!p) return 0;
    int lowered = 0;
    for (int* skill : {&p->abBackhand, &p->abForehand, &p->abServe, &p->abSpeed, &p->abSpin, &p->abStamina,
                       &p->abVolley}) {
        lowered += TVirodo_Player::DropSkill(*skill);
    }
    // The message appears once, when the DropSkill results for the seven skills add up to more
    // than zero.
    if (lowered > 0) TCareerLinks::Get().Message("CMESSAGE_OFFSEASONSTATSFALL", MESSAGE_OK);
    return 0;
}
