#pragma once
// The screens keep plain references to their gadgets. A fixture that empties the GUI (qor_GUI::Reset) frees
// those gadgets: it forgets the references with the GUI, and a fixture that parses the layouts again sets up
// every screen its tests draw, the shared header included, so no screen reaches a gadget of an earlier one.
#include "gui/SharedGadgets.h"
#include "screens/TScreen_Achievements.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Help.h"
#include "screens/TScreen_Sponsors.h"
#include "screens/TScreen_Training.h"

namespace cvtest {

// Called after qor_GUI::Reset.
inline void ForgetScreenGadgets() {
    BindSharedGadgets();   // over an empty GUI every shared reference becomes null
    using H = TScreen_HeaderNavDate;
    H::pan_Date = H::pan_Header = H::pan_NavBar = nullptr;
    H::lbl_Date_Day = H::lbl_Date_Week = H::lbl_Date = H::lbl_Title = nullptr;
    H::btn_Header_Quit = H::btn_Header_Options = H::btn_Header_Help = nullptr;
    H::btn_NavBar_Home = H::btn_NavBar_Sponsors = H::btn_NavBar_Calendar = nullptr;
    H::btn_NavBar_Achievements = H::btn_NavBar_Play = nullptr;
    H::prg_Title = nullptr;
    using T = TScreen_Training;
    T::pan_Gym = T::pan_TrainingGames = T::pan_Abilities = nullptr;
    T::prg_Energy = nullptr;
    T::btn_GymBuy.fill(nullptr);
    T::btn_TrainingGames.fill(nullptr);
    T::prg_Ability.fill(nullptr);
    TScreen_Sponsors::pan_Sponsors = nullptr;
    TScreen_Sponsors::lbl_SponsorLvl.fill(nullptr);
    TScreen_Sponsors::btn_Sponsor.fill(nullptr);
    TScreen_Achievements::lbl_AchievementDesc = nullptr;
    TScreen_Achievements::tbl_Achievements = TScreen_Achievements::tbl_Rankings = nullptr;
    TScreen_Achievements::pan_Rankings = nullptr;
    TScreen_Help::pan_HelpFore = nullptr;
    TScreen_Help::lbl_Help_PageNo = nullptr;
    TScreen_Help::btn_Help_Prev = TScreen_Help::btn_Help_Ok = TScreen_Help::btn_Help_Next = nullptr;
    TScreen_Help::can_Help = nullptr;
}

}  // namespace cvtest
