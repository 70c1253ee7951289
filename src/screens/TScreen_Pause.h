#pragma once
// The pause overlay: freezes the running engine (match or drill, kart race, darts, horse race) and shows
// the pause menu over a still of its last frame. The game clock stands while the pause lasts.
#include <string>

#include "platform/Image.h"

class qor_TButton;
class qor_TLabel;
class qor_TPanel;
class TQorPad;

class TScreen_Pause {
public:
    static qor_TPanel* pan_Paused;
    static qor_TButton* btn_Quit;
    static qor_TButton* btn_Options;
    static qor_TButton* btn_Continue;
    static qor_TPanel* pan_Instrucs;
    static qor_TLabel* lbl_Instrucs;
    static qor_TButton* btn_InstrucsOK;
    static plat::ImagePtr img_Pause;
    static int enginemode;            // the engine mode running when the pause began
    static std::string currentscreen; // the screen current when the pause began
    static int pausetime;             // the game clock when the pause began

    static int SetUp();
    static int CheckPause();
    static int PauseEngine(int n);    // 1 enters the pause, 0 leaves it
    static int RenderPause();
    static int Quit();
    static int Options();
    // The pad whose button 0 pauses: the human's in a match or drill, else the human kart's; null for none.
    static TQorPad* PausePad();
};
