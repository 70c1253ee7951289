/*
 * Filters the platform's display modes with one acceptance rule, labels them, and reads the stored
 * mode from the settings file. It also finds the dialog index of the stored mode.
 * AcceptedDisplayModes and StoredDisplayModeIndex walk the list in the same way, so their indexes
 * agree.
 */
#include "shell/DisplayModes.h"

#include "shell/ConfigFile.h"
#include "shell/Globals.h"

namespace {
bool SameMode(const plat::DisplayMode& a, const plat::DisplayMode& b) {
    return a.width == b.width && a.height == b.height && a.depth == b.depth && a.hertz == b.hertz;
}
}  // namespace

bool AcceptsDisplayMode(const plat::DisplayMode& mode, const plat::DisplayMode& lastAccepted) {
    // Only a mode equal to the one accepted just before is dropped, so the list A, B, A keeps all
    // three.
    return (mode.hertz >= 60 || mode.hertz == 0) && (mode.depth == 16 || mode.depth == 32) && mode.width >= 800 &&
           mode.height >= 600 && !SameMode(mode, lastAccepted);
}

std::vector<plat::DisplayMode> AcceptedDisplayModes(const std::vector<plat::DisplayMode>& modes) {
    std::vector<plat::DisplayMode> accepted;
    plat::DisplayMode last{0, 0, 0, 0};
    for (const plat::DisplayMode& mode : modes) {
        if (!AcceptsDisplayMode(mode, last)) continue;
        accepted.push_back(mode);
        last = mode;
    }
    return accepted;
}

std::string DisplayModeLabel(const plat::DisplayMode& mode) {
    std::string text = std::to_string(mode.width) + " x " + std::to_string(mode.height) + ", " +
                       std::to_string(mode.depth) + "-bit";
    if (mode.hertz > 0) text += ", " + std::to_string(mode.hertz) + " Hz";
    return text;
}

int StoredDisplayModeIndex(const std::vector<plat::DisplayMode>& modes, const plat::DisplayMode& stored) {
    int counter = -1;
    int selected = 0;
    plat::DisplayMode last{0, 0, 0, 0};
    for (const plat::DisplayMode& mode : modes) {
        if (AcceptsDisplayMode(mode, last)) {
            ++counter;
            last = mode;
        }
        // Rejected modes are compared too, so a repeat of the mode just accepted keeps that mode's
        // index. With a rejected 640x480 followed by two entries equal to the stored mode, the
        // result is 0.
        if (SameMode(mode, stored)) selected = counter;
    }
    return selected;
}

plat::DisplayMode ReadStoredDisplayMode() {
    const std::string file = gSaveLoc + "Settings/Settings.ini";
    plat::DisplayMode stored;
    // Each call opens the file anew unless a ConfigFileHold of it lives. A missing value becomes
    // the range minimum (800 by 600, 16-bit, 0 Hz), and the float is truncated to int.
    stored.width = static_cast<int>(LoadVariable(file, "screenW", 800, 12000));
    stored.height = static_cast<int>(LoadVariable(file, "screenH", 600, 12000));
    stored.depth = static_cast<int>(LoadVariable(file, "bitdepth", 16, 32));
    stored.hertz = static_cast<int>(LoadVariable(file, "hertz", 0, 1000));
    return stored;
}
