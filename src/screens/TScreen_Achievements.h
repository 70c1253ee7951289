#pragma once
// The achievements screen "screen_achievements": the career's 46 achievements with their earned icons and
// the text and date of the selected one, beside the world ranking of every tour player.
#include "platform/Image.h"

class qor_TLabel;
class qor_TPanel;
class qor_TTable;

class TScreen_Achievements {
public:
    static constexpr int noofachievements = 46;
    static plat::ImagePtr imgAchievementNo;
    static plat::ImagePtr imgAchievementYes;   // also the picture of the "New Achievement!" notice
    static qor_TLabel* lbl_AchievementDesc;
    static qor_TTable* tbl_Achievements;
    static qor_TPanel* pan_Rankings;
    static qor_TTable* tbl_Rankings;

    static int SetUp();
    static int SetUpScreen();
    static int RefreshAchievementsTable();
    static int UpdateAchievementLabel();
    static int SetUpPanel_Rankings();
};
