#pragma once
// The instructions overlay: the modal panel the engines show over a still of their scene (instructions
// before a kart race, darts or a drill, and a drill's verdict). The game clock stands while it is up.
#include <string>

#include "platform/Image.h"

class qor_TButton;
class qor_TLabel;
class qor_TPanel;

class TScreen_Instrucs {
public:
    static constexpr int CSTATE_INSTRUCTIONS = 0;
    static constexpr int CSTATE_SUCCESS = 1;
    static constexpr int CSTATE_FAILURE = 2;

    static plat::ImagePtr img_Bg;
    static std::string currentscreen;
    static int pausetime;      // the game clock when the overlay began
    static int instrucstate;
    static qor_TPanel* pan_Instrucs;
    static qor_TLabel* lbl_Title;
    static qor_TLabel* lbl_Instrucs;
    static qor_TButton* btn_Instrucs_OK;

    static int SetUp();
    static int SetUpInstrucs(const std::string& text, int state);
    static int DoInstrucs();
    static int DoMyDisplay();
    static int ContinueButton();
    // One pass of the overlay's input: 1 when it is done (continue input or OK).
    static int PollInput();
};
