#pragma once
// The fruit machine: three reels, a play button that takes the lit stake and spins them, three nudge
// buttons. Three equal fruits pay the spin's stake times the fruit's multiplier, stake included; a paid
// line of exactly two equal fruits earns a hidden nudge, usable from the next paid spin (at most 3 held).
#include <array>
#include <memory>

#include "minigames/casino/TSlotStrip.h"

class qor_TButton;
class qor_TLabel;
class qor_TPanel;

class TSlotMachine {
public:
    static constexpr std::array<int, 8> Multiplier = {3, 5, 10, 15, 20, 25, 30, 35};
    static constexpr std::array<int, 3> ReelX = {256, 357, 458};

    static qor_TPanel* pan_SlotsNudges;
    static qor_TButton* btn_SlotMachinePlay;
    static qor_TButton* btn_SlotMachineNudge1;
    static qor_TButton* btn_SlotMachineNudge2;
    static qor_TButton* btn_SlotMachineNudge3;
    static qor_TLabel* lbl_nudges;

    TSlotStripPtr slot1;
    TSlotStripPtr slot2;
    TSlotStripPtr slot3;
    int spinning = 0;
    int nudging = 0;
    int nudges = 0;
    int hiddennudges = 0;
    // The stake the last paid spin took: that spin's line and the lines of its nudges pay on it, whatever
    // stake is lit by the time the reels stop.
    int spinstake = 0;

    TSlotMachine();

    static void SetUp();   // binds the gadgets
    void SetUpGame();      // each entry into the screen: idle, no nudges, reels at rest
    void Main();
    void Spin();
    void DoPrize();
    void UpdateNudgeButtons();
    void Nudge(int n);

    // The payout of a line of three for a stake, stake included; 0 for any other line.
    static int LinePayout(int f1, int f2, int f3, int stake);
    // Exactly two equal fruits.
    static bool NearMiss(int f1, int f2, int f3);
};

using TSlotMachinePtr = std::shared_ptr<TSlotMachine>;
extern TSlotMachinePtr gSlotMachine;
