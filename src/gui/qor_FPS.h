#pragma once
// Frames per second over windows of at least a second.
class qor_FPS {
public:
    static void Update();
    static int GetFPS();
    static int FPS;
    static int counter;
    static long long timer;
};
