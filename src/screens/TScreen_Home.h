#pragma once
// The home screen. For now only its gadget arrays, which the screen's set-up fills and the event
// dispatcher reads by index; the screen itself comes with the management screens.
#include <array>

class qor_TButton;
class qor_TLabel;

class TScreen_Home {
public:
    // Planner slot i: week column i / 3 (0 the current week), row i % 3 (Tuesday, Thursday, Saturday).
    static std::array<qor_TButton*, 12> btn_Planner;
    static std::array<qor_TLabel*, 36> lbl_Planner_Details;       // line i % 3 of planner button i / 3
    static std::array<qor_TLabel*, 9> lbl_SpendTime_Details;      // line i % 3 of chooser button i / 3
    static std::array<qor_TButton*, 3> btn_SpendTime_Tournament;  // the week's tournaments in calendar order
};
