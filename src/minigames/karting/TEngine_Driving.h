#pragma once
// The kart race engine (engine mode 3): its tuning from "Driving/Settings/Engine.ini", its sounds, the race
// set-up, the logic step, the frame and the camera that follows the player's kart.
#include <functional>
#include <string>

#include "platform/Audio.h"

class TEngine_Driving {
public:
    static float CHANDLING_STANDARD;
    static float CACCEL_STANDARD;
    static float CTOPSPEED_STANDARD;
    static float CCOMSPEED_EASY;
    static float CCOMSPEED_NORMAL;
    static float CCOMSPEED_HARD;
    static float CDRIFT;
    static float CFRIC_TARMAC;
    static float CFRIC_RUMBLE;
    static float CFRIC_GRASS;
    static float CVOL_ENGINE;
    static float gGameSpeedEasy;
    static float gGameSpeedNormal;
    static float gGameSpeedHard;

    static plat::ChannelPtr chn_CrashFX;
    static plat::SoundPtr snd_EngineSports;
    static plat::SoundPtr snd_Gravel;
    static plat::SoundPtr snd_Edge;
    static plat::SoundPtr snd_Rumble;
    static plat::SoundPtr snd_Crash_Car;
    static plat::SoundPtr snd_Crash_Wall;

    static float originx;
    static float originy;
    static float oldoriginx;
    static float oldoriginy;
    static int doinstrucs;   // frames before the instructions open; -1 before the first race
    static int updatesPerSecond;   // logic steps a second, as the engine loop runs them (start-up sets it)

    static constexpr const char* TUNINGFILE = "Driving/Settings/Engine.ini";
    static constexpr const char* TRACKNAME = "Kart_Track_01";

    static int SetUpEngine();
    static void ReadTuning();
    // One value of the tuning file held to its bounds min..max; a missing file, key or unreadable value gives
    // the shipped value. Both are logged, unless log is false.
    static float Tuning(const std::string& key, float min, float max, float shipped, bool log = true);
    // Starts a kart race (engine mode 3); a missing track starts none and returns to the home screen.
    static int FreeDrive();
    static int Update();
    static int Render(float tween);
    static int UpdateOrigin();
    static int ContinueButton();
    static int KartCount(int difficulty);
    static const char* RaceColour(int driverId);
};

// The speed multiplier of the current difficulty.
float GetKartGameSpeed();
// Turns a point inside a square tile by the tile's rotation, a clockwise quarter turn per 90 degrees.
int RotateTilePoint(float& x, float& y, float rotation, int size);

// What the kart race asks of the management screens above it: the options it reads, the instructions
// overlay and the home screen. The screens install them; the defaults run a race without any screen.
class TKartLinks {
public:
    static std::function<void(const std::string& text, int state)> setUpInstrucs;
    static std::function<void()> doInstrucs;
    static std::function<void()> openHome;
    static std::function<std::string(int control)> bindingLabel;   // 0 accelerate, 1 brake, 2 left, 3 right
};
