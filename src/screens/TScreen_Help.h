#pragma once
// The help pop-up: the current screen's help text, page by page, as a modal pop-up over the dimmed screen.
class qor_TButton;
class qor_TCanvas;
class qor_TLabel;
class qor_TPanel;

class TScreen_Help {
public:
    static qor_TPanel* pan_HelpFore;
    static qor_TLabel* lbl_Help_PageNo;
    static qor_TButton* btn_Help_Prev;
    static qor_TButton* btn_Help_Ok;
    static qor_TButton* btn_Help_Next;
    static qor_TCanvas* can_Help;

    static int SetUp();
    // Runs the pop-up until OK or Escape; a quit request stays standing for the main loop.
    static int DoHelp();
    // The pop-up's parts, in the order DoHelp runs them: open (backdrop, placing, loading, the "no help"
    // message), one pass of its input (1 when it is to close), and close.
    static int OpenHelp();
    static int PollHelp();
    static int CloseHelp();
};
