#pragma once
// The finances and shop screen. For now only its gadget arrays: element i stands for position i of its kind
// in the shop catalogue.
#include <array>

class qor_TButton;
class qor_TLabel;

class TScreen_Finances {
public:
    static std::array<qor_TButton*, 10> btn_CarsBuy;
    static std::array<qor_TLabel*, 10> lbl_Cars;
    static std::array<qor_TButton*, 10> btn_PropertyBuy;
    static std::array<qor_TLabel*, 10> lbl_Property;
};
