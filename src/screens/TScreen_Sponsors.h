#pragma once
// The sponsors screen "screen_sponsors": six sponsor categories by six levels as a grid of image buttons.
// A reached level can be chosen, one per category; the choice colours one item of the player's kit.
#include <array>
#include <string>

class qor_TButton;
class qor_TLabel;
class qor_TPanel;

class TScreen_Sponsors {
public:
    static std::array<std::string, 6> sponsor_Name;   // by category 0..5, in the language of start-up
    static qor_TPanel* pan_Sponsors;
    static std::array<qor_TLabel*, 6> lbl_SponsorLvl;
    // Button 6 x category + level - 1 for levels 1..6.
    static std::array<qor_TButton*, 36> btn_Sponsor;

    static int SetUp();
    static int SetUpScreen();
    static int SelectSponsor(int i);
};
