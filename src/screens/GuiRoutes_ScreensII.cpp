/*
 * The second half of the routing table covers the sponsor and achievement navigation, the gym and
 * training buttons, the achievement table and the match-side buttons. RouteSelection tries these
 * last, after the casino and stable routes. Each function checks its gadgets in order through
 * null-guarded helpers. It returns true once one of them took the source, and false to let the
 * caller fall through.
 */
#include "screens/GuiRoutes.h"

#include <array>

#include "career/TShopItem.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TTable.h"
#include "screens/TScreen_Achievements.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Match.h"
#include "screens/TScreen_MatchStats.h"
#include "screens/TScreen_Options.h"
#include "screens/TScreen_Pause.h"
#include "screens/TScreen_Sponsors.h"
#include "screens/TScreen_Training.h"

namespace {
// Linear search over buttons only, in which the lowest matching index wins and null entries never
// match.
template <size_t N>
int IndexIn(const std::array<qor_TButton*, N>& buttons, const qor_TGadget* source) {
    for (size_t i = 0; i < N; ++i) {
        if (buttons[i] && buttons[i] == source) return static_cast<int>(i);
    }
    return -1;
}

// A null reference never matches, not even a null source.
bool Is(const qor_TGadget* reference, const qor_TGadget* source) {
    return reference != nullptr && reference == source;
}
}  // namespace

bool RouteCareerScreensII(const qor_TGadget* s) {
    if (Is(TScreen_HeaderNavDate::btn_NavBar_Sponsors, s)) {
        TScreen_Sponsors::SetUpScreen();
        return true;
    }
    if (Is(TScreen_HeaderNavDate::btn_NavBar_Achievements, s)) {
        TScreen_Achievements::SetUpScreen();
        return true;
    }
    // One release either buys a gym item or, when it was owned before, uses it.
    if (const int k = IndexIn(TScreen_Training::btn_GymBuy, s); k >= 0) {
        // Any non-zero result of Buy with category 3 leads to UseGym with the same index k.
        if (TShopItem::Buy(3, k) != 0) TScreen_Training::UseGym(k);
        return true;
    }
    if (const int k = IndexIn(TScreen_Training::btn_TrainingGames, s); k >= 0) {
        // Training buttons are indexed from 0 and DoTraining gets k + 1, so the first button
        // passes 1.
        TScreen_Training::DoTraining(k + 1);
        return true;
    }
    if (Is(TScreen_Achievements::tbl_Achievements, s)) {
        TScreen_Achievements::UpdateAchievementLabel();
        return true;
    }
    if (const int k = IndexIn(TScreen_Sponsors::btn_Sponsor, s); k >= 0) {
        // The sponsor index is passed as it stands, starting at 0.
        TScreen_Sponsors::SelectSponsor(k);
        return true;
    }
    return false;
}

bool RouteMatchScreens(const qor_TGadget* s) {
    if (Is(TScreen_Match::btn_MatchPlay, s)) TScreen_Match::Play();
    else if (Is(TScreen_Match::btn_MatchOptions, s)) TScreen_Options::SetUpScreen();
    else if (Is(TScreen_Pause::btn_Quit, s)) TScreen_Pause::Quit();
    else if (Is(TScreen_Pause::btn_Options, s)) TScreen_Pause::Options();
    else if (Is(TScreen_Pause::btn_Continue, s) || Is(TScreen_Pause::btn_InstrucsOK, s)) TScreen_Pause::PauseEngine(0);
    else if (Is(TScreen_MatchStats::btn_Continue, s)) TScreen_MatchStats::ButtonContinue();
    else return false;
    // Reached only when one of the branches above ran.
    return true;
}
