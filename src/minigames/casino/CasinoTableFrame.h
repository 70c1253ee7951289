#pragma once
// The shown casino table's per-frame step, called by the management frame under the GUI.
#include <string>

// Runs TBlackJack.Main, TRoulette.Main or TSlotMachine.Main by the screen's name; other screens nothing.
void RunCasinoTableFrame(const std::string& screenName);
