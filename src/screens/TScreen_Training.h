#pragma once
// The training screen "screen_training": the gym (ten shop items that raise speed and stamina for energy),
// the five training games (drills in the match engine, one per stroke) and the player's skills. One
// training a game day: a gym use or a training game.
#include <array>

class qor_TButton;
class qor_TCanvas;
class qor_TPanel;
class qor_TProgressBar;

class TScreen_Training {
public:
    // 1 once today's training is done. The day advance clears it, and so does every career load or
    // creation: a flag left by another career must not block this one's day.
    static int trainingdone;
    static qor_TPanel* pan_Gym;
    static qor_TPanel* pan_TrainingGames;
    static qor_TPanel* pan_Abilities;
    static qor_TProgressBar* prg_Energy;
    static std::array<qor_TButton*, 10> btn_GymBuy;        // gym item i
    static std::array<qor_TButton*, 5> btn_TrainingGames;  // training game i + 1
    static std::array<qor_TCanvas*, 7> prg_Ability;        // one skill of the human's player each
    static float gTrainingEnergyCost;
    static std::array<int, 10> gymEnergyCost;
    static std::array<int, 10> gymSpeedGain;
    static std::array<int, 10> gymStaminaGain;

    static int SetUp();
    static int ReadTuning();
    static int SetUpScreen();
    static int SetUpPanel_GymItems();
    static int SetUpTrainingButtons();
    static int SetUpPanel_Abilities();
    static int UseGym(int k);
    static int DoTraining(int n);
    // The energy a training game costs on a difficulty: doubled on hard before truncation.
    static int TrainingCost(int difficulty);
    // The career in play has changed (loaded or created): today's training is open again.
    static void NewCareer();
};
