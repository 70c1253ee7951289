#include "screens/TScreen_Training.h"

std::array<qor_TButton*, 10> TScreen_Training::btn_GymBuy{};
std::array<qor_TButton*, 5> TScreen_Training::btn_TrainingGames{};
std::array<qor_TCanvas*, 7> TScreen_Training::prg_Ability{};
std::array<int, 10> TScreen_Training::gymEnergyCost{};
std::array<int, 10> TScreen_Training::gymSpeedGain{};
std::array<int, 10> TScreen_Training::gymStaminaGain{};
int TScreen_Training::trainingdone = 0;
