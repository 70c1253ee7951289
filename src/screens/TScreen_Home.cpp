#include "screens/TScreen_Home.h"

std::array<qor_TButton*, 12> TScreen_Home::btn_Planner{};
std::array<qor_TLabel*, 36> TScreen_Home::lbl_Planner_Details{};
std::array<qor_TLabel*, 9> TScreen_Home::lbl_SpendTime_Details{};
std::array<qor_TButton*, 3> TScreen_Home::btn_SpendTime_Tournament{};
