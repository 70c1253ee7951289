#pragma once
// The darts engine (engine mode 4): one leg of 501, the human against the computer. The human aims a
// wobbling crosshair with the mouse and clicks to throw; the computer aims at the targets of the checkout
// tables. The first to bring the score to exactly 0 wins; no double needed.
#include <array>
#include <functional>
#include <string>

#include "platform/Audio.h"
#include "platform/Image.h"

class qor_TLabel;
class qor_TPanel;

class TEngine_Darts {
public:
    // What the match needs of the shell and the screens; they fill it in. Missing pieces are skipped.
    struct Links {
        std::function<int()> dispatchGuiEvents;                       // 1 on the program's exit request
        std::function<void()> openHome;                              // the home screen
        std::function<void(const std::string&, int)> setUpInstrucs;  // the instructions overlay's text, state
        std::function<void()> doInstrucs;                            // shows it until the player goes on
    };
    static Links links;

    static plat::ChannelPtr chn_BarAmbience;
    static plat::SoundPtr snd_BarAmbience;
    static plat::ImagePtr imgBg_Darts;
    static plat::ImagePtr img_DartBoard;
    static plat::ImagePtr img_Aim1;
    static plat::ImagePtr img_Aim2;
    static float aimx;
    static float aimy;
    static float speed;
    static float direc1;
    static float direc2;
    static float wobbleangle;   // kept in [0, 360): the same path, without losing precision over a long run
    static int myscore;
    static int oppscore;
    static std::array<qor_TPanel*, 2> pan_scores;
    static std::array<qor_TLabel*, 2> lbl_scores;
    static qor_TLabel* lbl_tip;
    static int currentplayer;   // 1 the human, 2 the computer, 3 the leg is decided
    static int currentdart;     // 1..3 the next dart, 4 none left this turn
    static int totaldartcount;  // the human's darts this match
    static int doinstrucs;

    static void SetUp();
    static void SetUpDarts();
    static void Finish();
    static void UpdateScorePanels();
    static void Update();
    static void ResetDarts();
    static void ResetAimSpeed();
    static void Render(float tween);
    static void WobbleMouse();
    static void DrawAim();
    static void ResetMouse();

    // The turn's end for a thrower's score: the score after the turn, or the old one on a bust.
    static int TurnEnd(int score, int total);
    // The bottom-left corner where clicks count for nothing.
    static bool InDeadCorner(int mouseX, int mouseY);
};
