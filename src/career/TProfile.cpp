/*
 * Sets up and maintains the running career's profile. Create reloads the shop, stable, roster and
 * tournament tables through LoadData with no stream, empties the fixtures and news, and posts a
 * welcome item. It then checks the roster and writes the human's names, nation, age and looks into
 * the record with id playerId. The other methods derive age, skill total and lifestyle from the
 * dates, the human's skills and the owned shop items. UpdateCash and AddHappiness keep cash and
 * happiness inside their ranges, and other files reach the profile through gMyProfile.
 */
#include "career/TProfile.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "career/TCareerLinks.h"
#include "career/TFixture.h"
#include "career/TNews.h"
#include "career/TScreenMessage.h"
#include "career/TShopItem.h"
#include "career/TStableBlock.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "platform/Audio.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"
#include "shell/EngineMode.h"
#include "shell/SharedImages.h"
#include "shell/SoundBank.h"
#include "shell/Tuning.h"

std::shared_ptr<TProfile> gMyProfile;

std::shared_ptr<TProfile> TProfile::Create(const std::string& first, const std::string& last, int day, int month,
                                           int nationality, const std::string& save) {
    auto profile = std::make_shared<TProfile>();
    const int year = static_cast<int>(EngineTuning("gamestartyear", 0, 2222));
    profile->dateGame = FirstGameDay(year);
    // The birth day and month fall in year minus 16, and the first game day is early January, so
    // the new player starts at 16 or 15: born 20 March, with the game on 5 January, GetAge gives
    // 16 - 1 = 15.
    profile->dateDOB = QorDate::Create(day, month, year - 16);
    profile->savename = save;
    // Both gym dates start at the first game day, so CheckGymStats counts its drop allowance from
    // the career's start.
    profile->lastgym_speed = profile->dateGame.GetJulian();
    profile->lastgym_stamina = profile->lastgym_speed;

    TShopItem::LoadData(nullptr);
    TStableBlock::LoadData(nullptr);
    TVirodo_Player::LoadData(nullptr);
    TVirodo_Tournament::LoadData(nullptr);
    TFixture::list.clear();
    TNews::ClearNewsList();
    TNews::Create(profile->dateGame.GetJulian(), GetLocaleText("CMESSAGE_WELCOME"), 0);

    profile->id = playerId;
    // Without the human's row, or with an id twice, the career would have no player of its own or two
    // records that the tour takes for one: no career is made from such a table.
    const std::string problem = TVirodo_Player::RosterProblem();
    if (!problem.empty()) {
        AppLog("ERROR! >>>>>>>>>>>>>> The players table " + gAppLoc + "Media/Data/Players.csv cannot be used: " + problem);
        TCareerLinks::Get().Message("CMESSAGE_PLAYERSTABLEDAMAGED", MESSAGE_OK, problem);
        // The tables reloaded and the news cleared above stay as they are; the caller gets null
        // and no profile.
        return nullptr;
    }
    const std::shared_ptr<TVirodo_Player> human = TVirodo_Player::GetPlayerById(playerId);
    human->fname = first;
    human->lname = last;
    human->nationality = nationality;
    human->age = profile->GetAge();
    int skin = 0, hair = 0, height = 0;
    TCareerLinks::Get().NewPlayerLooks(skin, hair, height);
    // Each look is stored one higher than NewPlayerLooks hands it back.
    human->skin = skin + 1;
    human->hair = hair + 1;
    human->size = height + 1;
    human->ResetStats();
    human->ResetPoints();
    return profile;
}

QorDate TProfile::FirstGameDay(int year) {
    // The date moves on a day before each test, so a 1 January that is itself weekday 1 still
    // gives the next weekday 1, seven days later.
    QorDate day = QorDate::Create(1, 1, year);
    do {
        day.ChangeDate(1, 0, 0);
    } while (day.GetWeekday() != 1);
    return day;
}

bool TProfile::CalendarAtEnd() const {
    // Worked out once, from LASTDAY's year; every date in that year counts as at the end.
    static const int lastYear = [] {
        QorDate last;
        last.SetJulian(LASTDAY);
        return last.GetYear();
    }();
    return dateGame.GetYear() >= lastYear;
}

int TProfile::GetAge() const {
    int gameDay = 0, gameMonth = 0, gameYear = 0;
    int birthDay = 0, birthMonth = 0, birthYear = 0;
    dateGame.GetDate(gameDay, gameMonth, gameYear);
    dateDOB.GetDate(birthDay, birthMonth, birthYear);
    // The birthday not yet reached takes a year off: game 10 June 2030, birth 11 June 2010 gives
    // 20, then the same month with 11 > 10 gives 19.
    int age = gameYear - birthYear;
    if (birthMonth > gameMonth) --age;
    if (birthMonth == gameMonth && birthDay > gameDay) --age;
    return age;
}

double TProfile::GetSkillTotal() const {
    const std::shared_ptr<TVirodo_Player> p = GetPlayer();
    if (!p) return 0.0;
    double sum = 0.0;
    for (int skill : {p->abForehand, p->abBackhand, p->abServe, p->abVolley, p->abSpin, p->abSpeed, p->abStamina}) {
        sum += skill;
    }
    // Seven skills over 140, as a percentage: every skill at 10 gives 70 / 140 * 100 = 50.
    return sum / 140.0 * 100.0;
}

int TProfile::LifestylePoints(int itemId) {
    // With each of ids 1 to 20 owned once, the points add to 1+2+3+4 + 14*5 + 2*10 = 100, the
    // lifestyle that achievement 36 asks for.
    if (itemId >= 1 && itemId <= 4) return itemId;
    if (itemId >= 5 && itemId <= 18) return 5;
    if (itemId == 19 || itemId == 20) return 10;
    return 0;
}

double TProfile::GetLifestyle() const {
    double score = 0.0;
    // No shop list gives a lifestyle of 0.
    if (!TShopItem::list) return score;
    for (const auto& item : *TShopItem::list) {
        if (item->m_Owned != 0) score += LifestylePoints(item->m_Id);
    }
    return score;
}

int TProfile::UpdateCash(int amount, int check) {
    AppLog("UpdateCash:" + std::to_string(amount));
    const int64_t balance = static_cast<int64_t>(cash) + amount;
    // Only a checked payment is refused: cash 300 with -500 and check 1 shows the no-funds message
    // and leaves cash at 300; with check 0 the same payment leaves 0.
    if (amount < 0 && check == 1 && balance < 0) {
        TCareerLinks::Get().Message("CMESSAGE_NOFUNDS", MESSAGE_OK);
        return 0;
    }
    // Saturate rather than wrap: a payment made without the check forgives the rest.
    cash = static_cast<int>(std::clamp<int64_t>(balance, 0, INT_MAX));
    // The sound and floating amount appear only for a nonzero change in management mode; the title
    // progress is shown for every applied call, including zero.
    if (amount != 0 && gEngineMode == ENGINE_MANAGEMENT) {
        if (snd_Cash) plat::PlaySound(snd_Cash, chn_FX);
        TScreenMessage::Create(static_cast<int>(gOffSetX + 120), static_cast<int>(gOffSetY + 70), GetStringCash(amount),
                               2000, 0.5f, 255, 255, 255, imgCash);
    }
    TCareerLinks::Get().ShowTitleProgress();
    return 1;
}

int TProfile::UpdateGambling(float, int) {
    return 0;
}

std::shared_ptr<TVirodo_Player> TProfile::GetPlayer() const {
    return TVirodo_Player::GetPlayerById(id);
}

int TProfile::AddHappiness(float delta) {
    // Kept within 0 to 100: 95 plus 10 gives 100.
    happiness = std::clamp(happiness + delta, 0.0f, 100.0f);
    return 0;
}
