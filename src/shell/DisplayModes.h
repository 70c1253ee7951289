#pragma once
// The display modes the settings dialog offers: the platform's list filtered by one rule, which the dialog's
// list and the settings writer share, so that a list index names the same mode in both.
#include <string>
#include <vector>

#include "platform/Graphics.h"

// Refresh 0 or at least 60, depth 16 or 32, at least 800 by 600, and not equal to the last accepted mode.
bool AcceptsDisplayMode(const plat::DisplayMode& mode, const plat::DisplayMode& lastAccepted);
// The accepted modes in list order.
std::vector<plat::DisplayMode> AcceptedDisplayModes(const std::vector<plat::DisplayMode>& modes);
// "1024 x 768, 32-bit, 75 Hz", or "1024 x 768, 16-bit" for a refresh rate of 0.
std::string DisplayModeLabel(const plat::DisplayMode& mode);
// The item to preselect for the stored mode: the accepted count at the last listed mode equal to it (-1 when
// that comes before any accepted mode); 0 when none is equal.
int StoredDisplayModeIndex(const std::vector<plat::DisplayMode>& modes, const plat::DisplayMode& stored);
// The stored mode of the user's settings file, read with the dialog's ranges.
plat::DisplayMode ReadStoredDisplayMode();
