#pragma once
// The sponsors screen. For now only its type-level tables, by sponsor category 0..5; button
// 6 x category + level - 1 for levels 1..6.
#include <array>
#include <string>

class qor_TButton;
class qor_TLabel;

class TScreen_Sponsors {
public:
    static std::array<std::string, 6> sponsor_Name;
    static std::array<qor_TLabel*, 6> lbl_SponsorLvl;
    static std::array<qor_TButton*, 36> btn_Sponsor;
};
