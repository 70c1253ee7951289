/*
 * Maps the source gadget of a GUI event to the screen call it triggers by comparing the source
 * pointer with the gadget references the screens keep. RouteSelection tries the groups in a fixed
 * order: the exit button, then title, options, header, shop, career, casino and stable, then the
 * two groups of the second routes file. The first group that knows the source runs its handler and
 * ends the search. RouteAction knows only the two volume sliders: it copies the slider's value
 * into the options volume and reruns the options panel set-up.
 */
#include "screens/GuiRoutes.h"

#include <array>

#include "career/TShopItem.h"
#include "career/TVirodo_Tournament.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TSlider.h"
#include "gui/qor_TTable.h"
#include "minigames/casino/CasinoRoutes.h"
#include "minigames/stable/TScreen_Stable.h"
#include "platform/Input.h"
#include "screens/ScreenSetUps.h"
#include "screens/TScreen_Finances.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Home.h"
#include "screens/TScreen_NewPlayer.h"
#include "screens/TScreen_Options.h"
#include "screens/TScreen_Start.h"
#include "screens/TScreen_Tournament.h"
#include "shell/Globals.h"

namespace {

using O = TScreen_Options;
using H = TScreen_HeaderNavDate;

// Index of the element of an array of gadget references that is the source, or -1.
template <size_t N, class G>
int IndexOf(const std::array<G*, N>& gadgets, const qor_TGadget* source) {
    // Linear scan in which the first match wins, so a gadget listed twice gives its lower index.
    // Null entries are skipped: for {a, null, b} and source b the result is 2.
    for (size_t i = 0; i < N; ++i) {
        if (gadgets[i] && gadgets[i] == source) return static_cast<int>(i);
    }
    return -1;
}

// The Proceed button: with a debug level and the left Control key held, days pass while it stays held.
void ProceedRoute() {
    constexpr int KEY_CONTROLLEFT = 162;
    // Without a debug level or without Control held, one release makes exactly one ButtonPlay
    // call.
    if (gDebugMode == 0 || !plat::KeyDown(KEY_CONTROLLEFT)) {
        H::ButtonPlay();
        return;
    }
    // The do-while makes at least one ButtonPlay call even when Control is let go between the
    // check above and here. It then repeats once per pass for as long as the key stays down.
    do {
        H::ButtonPlay();
    } while (plat::KeyDown(KEY_CONTROLLEFT));
}

bool TitleRoutes(const qor_TGadget* s) {
    using S = TScreen_Start;
    // RouteSelection has already dropped a null source. This guard keeps a null source from
    // matching a title button reference that is also null.
    if (!s) return false;
    if (s == S::btn_NewGame) TScreen_NewPlayer::SetUpScreen();
    else if (s == S::btn_LoadGame) S::ButtonLoadGamePanel();
    else if (s == S::btn_QuickGame) S::ButtonQuickGamePanel();
    else if (s == S::btn_StartOptions) S::ButtonStartOptions();
    else if (s == S::btn_LoadGame_Load) S::LoadGame(std::string());
    else if (s == S::btn_LoadGame_Delete) S::ButtonDeleteGame();
    else if (s == S::btn_QuickGame_Surf) S::ButtonQuickMatchSurface();
    else if (s == S::btn_QuickGame_Game) S::ButtonQuickMatch();
    else if (s == TScreen_NewPlayer::btn_Skin) TScreen_NewPlayer::ButtonSkin();
    else if (s == TScreen_NewPlayer::btn_Hair) TScreen_NewPlayer::ButtonHair();
    else if (s == TScreen_NewPlayer::btn_Height) TScreen_NewPlayer::ButtonHeight();
    else if (s == TScreen_NewPlayer::btn_NewPlayer_Proceed) TScreen_NewPlayer::NewPlayer_Proceed();
    else return false;
    // Reached only when one of the branches above ran.
    return true;
}

bool OptionsRoutes(const qor_TGadget* s) {
    if (s == O::btn_Options_Difficulty1) O::ButtonDifficulty(1);
    else if (s == O::btn_Options_Difficulty2) O::ButtonDifficulty(2);
    else if (s == O::btn_Options_Difficulty3) O::ButtonDifficulty(3);
    else if (s == O::btn_Options_Sets1) O::ButtonSets(1);
    else if (s == O::btn_Options_Sets3) O::ButtonSets(3);
    else if (s == O::btn_Options_Sets5) O::ButtonSets(5);
    else if (s == O::btn_Options_Games3) O::ButtonGames(3);
    else if (s == O::btn_Options_Games4) O::ButtonGames(4);
    else if (s == O::btn_Options_Games5) O::ButtonGames(5);
    else if (s == O::btn_Options_Games6) O::ButtonGames(6);
    else if (s == O::btn_Options_Joy) O::ButtonChangeJoy();
    else if (s == O::btn_Options_OK) O::ButtonOptionsOK();
    else {
        // The capture buttons are tried only after every fixed option button has missed. Each pair
        // ties a button to the binding that CaptureBinding rewrites. A null button is skipped
        // rather than compared.
        const std::pair<qor_TButton*, O::Binding*> bindings[] = {
            {O::btn_Options_Left, &O::j_Left},       {O::btn_Options_Right, &O::j_Right},
            {O::btn_Options_Up, &O::j_Up},           {O::btn_Options_Down, &O::j_Down},
            {O::btn_Options_Shoot1, &O::j_Button1}, {O::btn_Options_Shoot2, &O::j_Button2},
            {O::btn_Options_Shoot3, &O::j_Button3}, {O::btn_Options_Shoot4, &O::j_Button4},
            {O::btn_Options_Accel, &O::j_Accel},     {O::btn_Options_Brake, &O::j_Brake},
            {O::btn_Options_Pause, &O::j_Pause},
        };
        for (const auto& [button, binding] : bindings) {
            if (button && s == button) {
                O::CaptureBinding(*binding);
                return true;
            }
        }
        // No option gadget matched, so RouteSelection goes on to the header routes.
        return false;
    }
    return true;
}

bool HeaderRoutes(const qor_TGadget* s) {
    if (s == H::btn_Header_Quit) H::ButtonQuitGame();
    else if (s == H::btn_Header_Options) O::SetUpScreen();
    else if (s == H::btn_Header_Help) OpenHelp();
    else if (s == H::btn_NavBar_Home) TScreen_Home::SetUpScreen();
    else if (s == H::btn_NavBar_Calendar) TScreen_Tournament::SetUpScreen_Calendar();
    else if (s == H::btn_NavBar_Play) ProceedRoute();
    else return false;
    return true;
}

bool ShopRoutes(const qor_TGadget* s) {
    // The button's array index is the shop item's index, passed to Buy with category 1 for cars
    // and 2 for properties. The item is used only when Buy returns exactly 1. The source counts as
    // handled whatever Buy returns, so later groups are not tried.
    if (const int i = IndexOf(TScreen_Finances::btn_CarsBuy, s); i >= 0) {
        if (TShopItem::Buy(1, i) == 1) TScreen_Finances::UseCar(i);
        return true;
    }
    if (const int i = IndexOf(TScreen_Finances::btn_PropertyBuy, s); i >= 0) {
        if (TShopItem::Buy(2, i) == 1) TScreen_Finances::UseProperty(i);
        return true;
    }
    return false;
}

bool CareerRoutes(const qor_TGadget* s) {
    if (const int i = IndexOf(TScreen_Home::btn_Planner, s); i >= 0) {
        TScreen_Home::ButtonPlanner(i);
        return true;
    }
    // Stage buttons are indexed from 0, but ButtonChooseStage receives i + 1, so the first stage
    // button passes 1.
    if (const int i = IndexOf(TVirodo_Tournament::btn_Tournament_Stage, s); i >= 0) {
        TScreen_Tournament::ButtonChooseStage(i + 1);
        return true;
    }
    // Both references are null-guarded, so a missing calendar or news table never matches.
    if (TScreen_Tournament::tbl_Calendar && s == TScreen_Tournament::tbl_Calendar) {
        TScreen_Tournament::ButtonCalendarRow();
        return true;
    }
    if (TScreen_Home::tbl_News && s == TScreen_Home::tbl_News) {
        TScreen_Home::ButtonNews();
        return true;
    }
    return false;
}

}  // namespace

// A null source returns 0 without any route running.
int RouteSelection(qor_TGadget* source) {
    if (!source) return 0;
    // The exit check comes before every group and is the only path that returns 1.
    if (TScreen_Start::btn_ExitGame && source == TScreen_Start::btn_ExitGame) return 1;
    if (TitleRoutes(source)) return 0;
    if (OptionsRoutes(source)) return 0;
    if (HeaderRoutes(source)) return 0;
    if (ShopRoutes(source)) return 0;
    if (CareerRoutes(source)) return 0;
    // The casino routes receive a callback that opens the home screen.
    if (RouteCasinoSelection(source, [] { TScreen_Home::SetUpScreen(); })) return 0;
    if (TScreen_Stable::RouteSelection(source)) return 0;
    if (RouteCareerScreensII(source)) return 0;
    if (RouteMatchScreens(source)) return 0;
    // An unknown source returns 0, the same as a handled one, so the caller cannot tell the two
    // apart.
    return 0;
}

void RouteAction(qor_TGadget* source) {
    if (!source) return;
    // Each slider is null-guarded. After the value is stored, the options panel set-up runs again.
    if (O::sld_Options_SoundFX && source == O::sld_Options_SoundFX) {
        O::vol_SoundFX = static_cast<float>(O::sld_Options_SoundFX->GetValue());
        O::SetUpPanel_Options();
    } else if (O::sld_Options_Music && source == O::sld_Options_Music) {
        O::vol_Music = static_cast<float>(O::sld_Options_Music->GetValue());
        O::SetUpPanel_Options();
    }
}
