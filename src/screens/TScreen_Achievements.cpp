/*
 * Fills the achievements screen from the loaded profile and the tour player list. SetUp loads the
 * earned and unearned icons and finds the gadgets once, and SetUpScreen switches to the screen and
 * refreshes both tables each time it opens. Achievement n sits in table row n-1; its earned day
 * comes from the profile's achievements array at index n, where a value above 0 is a Julian day.
 * The rankings table lists every non-null player in the order given by SortList.
 */
#include "screens/TScreen_Achievements.h"

#include <algorithm>
#include <string>

#include "career/TNation.h"
#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TTable.h"
#include "screens/ScreenFind.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "services/QorDate.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"
#include "shell/ResourceLoaders.h"

plat::ImagePtr TScreen_Achievements::imgAchievementNo;
plat::ImagePtr TScreen_Achievements::imgAchievementYes;
qor_TLabel* TScreen_Achievements::lbl_AchievementDesc = nullptr;
qor_TTable* TScreen_Achievements::tbl_Achievements = nullptr;
qor_TPanel* TScreen_Achievements::pan_Rankings = nullptr;
qor_TTable* TScreen_Achievements::tbl_Rankings = nullptr;

namespace {
std::string AchievementText(int n) {
    // Achievement numbers count from 1, so the text keys are ACHIEVEMENT_1 to ACHIEVEMENT_46.
    return GetLocaleText("ACHIEVEMENT_" + std::to_string(n));
}
}  // namespace

int TScreen_Achievements::SetUp() {
    imgAchievementNo = LoadMyImage(gAppLoc + "Media/Images/Interface/AchievementNo.png", -1);
    imgAchievementYes = LoadMyImage(gAppLoc + "Media/Images/Interface/AchievementYes.png", -1);
    lbl_AchievementDesc = FindGadget<qor_TLabel>("pan_achievements/lbl_desc");
    tbl_Achievements = FindGadget<qor_TTable>("pan_achievements/tbl_achievements");
    if (tbl_Achievements) {
        tbl_Achievements->SetHeader(0);
        // Column 0 holds the earned or unearned icon at 32 pixels wide.
        tbl_Achievements->SetImageWidth(0, 32);
    }
    pan_Rankings = FindGadget<qor_TPanel>("pan_rankings");
    tbl_Rankings = FindGadget<qor_TTable>("pan_rankings/tbl_rankings");
    return 0;
}

int TScreen_Achievements::SetUpScreen() {
    AppLog("SetUpScreen_Achievements");
    qor_SetScreen("screen_achievements", 1);
    TScreen_HeaderNavDate::ShowTitleProgress(0);
    RefreshAchievementsTable();
    SetUpPanel_Rankings();
    return 0;
}

int TScreen_Achievements::RefreshAchievementsTable() {
    if (!tbl_Achievements || !gMyProfile) return 0;
    tbl_Achievements->ClearItems();
    int latestDay = 0;
    int latestRow = -1;
    for (int n = 1; n <= noofachievements; ++n) {
        const int r = n - 1;
        tbl_Achievements->AddItem({AchievementText(n)}, 0);
        const int day = gMyProfile->achievements[static_cast<size_t>(n)];
        if (day > 0) {
            tbl_Achievements->SetImage(r, 0, imgAchievementYes);
            // Only a strictly later day replaces the pick, so among achievements earned on the
            // same day the lowest row wins.
            if (day > latestDay) {
                latestDay = day;
                latestRow = r;
            }
        } else {
            tbl_Achievements->SetImage(r, 0, imgAchievementNo);
        }
    }
    // latestRow is still -1 when nothing is earned, and the description label is then left
    // unchanged.
    tbl_Achievements->SelectItem(latestRow);
    tbl_Achievements->ShowItem(latestRow);
    if (latestRow >= 0) UpdateAchievementLabel();
    qor_FlushEvents();
    return 0;
}

int TScreen_Achievements::UpdateAchievementLabel() {
    if (!tbl_Achievements || !gMyProfile) return 0;
    const int n = tbl_Achievements->SelectedItem() + 1;
    // A selection outside rows 0 to 45 gives an n outside 1 to 46 and leaves the label as it is.
    if (n < 1 || n > noofachievements) return 0;
    std::string text = AchievementText(n);
    const int day = gMyProfile->achievements[static_cast<size_t>(n)];
    if (day > 0) {
        QorDate date;
        // The stored day is a Julian day number; an earned one adds the date in brackets after the
        // achievement text.
        date.SetJulian(day);
        text += " (" + GetStringDate(date, 1) + ")";
    }
    if (lbl_AchievementDesc) lbl_AchievementDesc->SetText(text);
    return 0;
}

int TScreen_Achievements::SetUpPanel_Rankings() {
    if (!tbl_Rankings || !gMyProfile) return 0;
    tbl_Rankings->ClearItems();
    TVirodo_Player::sortby = 10;
    TVirodo_Player::SortList(TVirodo_Player::list, false);
    // Ranks count from 1 and advance only for players that are actually listed, so a null entry
    // leaves no gap.
    int p = 1;
    int humanRow = 0;
    for (const auto& player : TVirodo_Player::list) {
        if (!player) continue;
        if (player->id == gMyProfile->id) humanRow = p - 1;
        std::shared_ptr<TNation> nation = TNation::GetNationById(player->nationality);
        tbl_Rankings->AddItem({std::to_string(p), player->GetFullName(), nation ? nation->tla : std::string(),
                               std::to_string(player->GetTotalPoints(100))},
                              0);
        ++p;
    }
    tbl_Rankings->SelectItem(humanRow);
    // The table is asked to show the row 8 above the player's own, clamped at 0: a player in row
    // 20 brings row 12 into view.
    tbl_Rankings->ShowItem(std::max(humanRow - 8, 0));
    qor_FlushEvents();
    return 0;
}
