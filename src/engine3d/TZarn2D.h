#pragma once
// Hands the GL state between the 2D drawing layer (the resting state) and the engine's 3D state.
// EndVelt2D and BeginVelt2D strictly alternate; a call out of turn is ignored and logged.
#include <string>

struct TZarn2D {
    static int EndVelt2D();
    static int BeginVelt2D();
    static int Text(int x, int y, const std::string& text);
    // The display set-up's own save of the 2D state: counts as the first EndVelt2D.
    static void SaveAndEnter3D();
    static void SetUp3DState();
    static bool In3D();
    // Forget the hand-over state (a new context starts in neither).
    static void Reset();
};
