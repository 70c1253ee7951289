#include "screens/TScreen_Sponsors.h"

std::array<std::string, 6> TScreen_Sponsors::sponsor_Name;
std::array<qor_TLabel*, 6> TScreen_Sponsors::lbl_SponsorLvl{};
std::array<qor_TButton*, 36> TScreen_Sponsors::btn_Sponsor{};
