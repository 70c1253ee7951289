#include "screens/TScreen_Finances.h"

std::array<qor_TButton*, 10> TScreen_Finances::btn_CarsBuy{};
std::array<qor_TLabel*, 10> TScreen_Finances::lbl_Cars{};
std::array<qor_TButton*, 10> TScreen_Finances::btn_PropertyBuy{};
std::array<qor_TLabel*, 10> TScreen_Finances::lbl_Property{};
