#pragma once
// The training screen. For now only its type-level tables; the screen's set-up fills them (the gym tables
// from "gymenergycost_<i>", "gymspeedgain_<i>" and "gymstaminagain_<i>" of "Settings/Engine.ini").
#include <array>

class qor_TButton;
class qor_TCanvas;

class TScreen_Training {
public:
    static std::array<qor_TButton*, 10> btn_GymBuy;        // gym item i
    static std::array<qor_TButton*, 5> btn_TrainingGames;  // training game i + 1
    static std::array<qor_TCanvas*, 7> prg_Ability;        // one skill of the human's player each
    static std::array<int, 10> gymEnergyCost;
    static std::array<int, 10> gymSpeedGain;
    static std::array<int, 10> gymStaminaGain;
    static int trainingdone;   // 1 once a gym item or a training game was used today
};
