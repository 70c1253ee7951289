/*
 * Sets up and runs the karting mini-game. SetUpEngine reads the tuning file into the static
 * constants and loads the sounds, and FreeDrive builds the drivers and karts, loads the track and
 * switches the engine mode. Each frame, Update steps the karts, particles and track before moving
 * the camera origin, and Render draws with a tween between the old and new origin. The statics
 * here are shared with the kart code, which reads the origin, sounds and speed constants.
 */
#include "minigames/karting/TEngine_Driving.h"

#include <algorithm>

#include "career/TCareerLinks.h"
#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "gui/qorpad.h"
#include "minigames/karting/TCar.h"
#include "minigames/karting/TParticle.h"
#include "minigames/karting/TTrack.h"
#include "platform/Input.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "services/StringHelpers.h"
#include "shell/ConfigFile.h"
#include "shell/Drawing.h"
#include "shell/EngineMode.h"
#include "shell/GameInstructions.h"
#include "shell/Globals.h"
#include "shell/ResourceLoaders.h"
#include "shell/Tuning.h"

// Every constant stays 0 until ReadTuning or SetUpEngine runs.
float TEngine_Driving::CHANDLING_STANDARD = 0.0f;
float TEngine_Driving::CACCEL_STANDARD = 0.0f;
float TEngine_Driving::CTOPSPEED_STANDARD = 0.0f;
float TEngine_Driving::CCOMSPEED_EASY = 0.0f;
float TEngine_Driving::CCOMSPEED_NORMAL = 0.0f;
float TEngine_Driving::CCOMSPEED_HARD = 0.0f;
float TEngine_Driving::CDRIFT = 0.0f;
float TEngine_Driving::CFRIC_TARMAC = 0.0f;
float TEngine_Driving::CFRIC_RUMBLE = 0.0f;
float TEngine_Driving::CFRIC_GRASS = 0.0f;
float TEngine_Driving::CVOL_ENGINE = 0.0f;
float TEngine_Driving::gGameSpeedEasy = 0.0f;
float TEngine_Driving::gGameSpeedNormal = 0.0f;
float TEngine_Driving::gGameSpeedHard = 0.0f;
plat::ChannelPtr TEngine_Driving::chn_CrashFX;
plat::SoundPtr TEngine_Driving::snd_EngineSports;
plat::SoundPtr TEngine_Driving::snd_Gravel;
plat::SoundPtr TEngine_Driving::snd_Edge;
plat::SoundPtr TEngine_Driving::snd_Rumble;
plat::SoundPtr TEngine_Driving::snd_Crash_Car;
plat::SoundPtr TEngine_Driving::snd_Crash_Wall;
float TEngine_Driving::originx = 0.0f;
float TEngine_Driving::originy = 0.0f;
float TEngine_Driving::oldoriginx = 0.0f;
float TEngine_Driving::oldoriginy = 0.0f;
int TEngine_Driving::doinstrucs = -1;
int TEngine_Driving::updatesPerSecond = 60;

std::function<void(const std::string&, int)> TKartLinks::setUpInstrucs;
std::function<void()> TKartLinks::doInstrucs;
std::function<void()> TKartLinks::openHome;
std::function<std::string(int)> TKartLinks::bindingLabel;

// Difficulty 1 is easy, 3 is hard, and any other value is normal.
float GetKartGameSpeed() {
    switch (TCareerLinks::Get().Difficulty()) {
        case 1: return TEngine_Driving::gGameSpeedEasy;
        case 3: return TEngine_Driving::gGameSpeedHard;
        default: return TEngine_Driving::gGameSpeedNormal;
    }
}

// Rotation up to 90 is one quarter turn, up to 180 two, and beyond that three. Each turn maps (x,
// y) to (size - y, x); with size 256, slot (236, 98) turns once to (158, 236).
int RotateTilePoint(float& x, float& y, float rotation, int size) {
    const int turns = (rotation > 0.0f) + (rotation > 90.0f) + (rotation > 180.0f);
    for (int i = 0; i < turns; ++i) {
        const float nx = static_cast<float>(size) - y;
        const float ny = x;
        x = nx;
        y = ny;
    }
    return 0;
}

// Every tuning key comes from TUNINGFILE through this wrapper.
float TEngine_Driving::Tuning(const std::string& key, float min, float max, float shipped, bool log) {
    return TuningValue(TUNINGFILE, key, min, max, shipped, log);
}

void TEngine_Driving::ReadTuning() {
    // Each key is held to its own bounds. What a value inside them does to a race (karts that crawl, slide or
    // stick) is the file's business; the driving step keeps its arithmetic sound at either end. A missing file
    // or key, or a value that is no number, takes the shipped value.
    CHANDLING_STANDARD = Tuning("handling_standard", 0.0f, 10.0f, 3.0f);
    CACCEL_STANDARD = Tuning("accel_standard", 0.0f, 1.0f, 0.19f);
    CTOPSPEED_STANDARD = Tuning("topspeed_standard", 5.0f, 15.0f, 7.5f);
    CCOMSPEED_EASY = Tuning("comspeed_easy", 500.0f, 10000.0f, 1200.0f);
    CCOMSPEED_NORMAL = Tuning("comspeed_normal", 500.0f, 10000.0f, 1500.0f);
    CCOMSPEED_HARD = Tuning("comspeed_hard", 500.0f, 10000.0f, 2000.0f);
    CDRIFT = Tuning("drift", 0.0f, 1.0f, 0.9f);
    CFRIC_TARMAC = Tuning("fric_tarmac", 0.0f, 1.0f, 0.98f);
    CFRIC_RUMBLE = Tuning("fric_rumble", 0.0f, 1.0f, 0.965f);
    CFRIC_GRASS = Tuning("fric_grass", 0.0f, 1.0f, 0.93f);
}

// Engine volume and the three game speeds are read here, after the sounds, so ReadTuning alone
// leaves them at 0.
int TEngine_Driving::SetUpEngine() {
    ReadTuning();
    chn_CrashFX = plat::AllocChannel();
    const std::string dir = "Driving/Media/Sounds/";
    snd_EngineSports = LoadMySound(dir + "Engine.ogg", 0);
    snd_Gravel = LoadMySound(dir + "Gravel.ogg", 1);
    snd_Edge = LoadMySound(dir + "Edge.ogg", 1);
    snd_Rumble = LoadMySound(dir + "Rumble.ogg", 1);
    snd_Crash_Car = LoadMySound(dir + "Crash_Car.ogg", 0);
    snd_Crash_Wall = LoadMySound(dir + "Crash_Wall.ogg", 0);
    CVOL_ENGINE = Tuning("enginevolume", 0.1f, 1.0f, 0.6f);
    gGameSpeedEasy = Tuning("kartspeed_easy", 0.1f, 2.0f, 0.85f);
    gGameSpeedNormal = Tuning("kartspeed_normal", 0.1f, 2.0f, 1.0f);
    gGameSpeedHard = Tuning("kartspeed_hard", 0.1f, 2.0f, 1.15f);
    return 0;
}

int TEngine_Driving::KartCount(int difficulty) {
    // Any difficulty other than 2 or 3 gives 4 karts.
    return difficulty == 2 ? 6 : difficulty == 3 ? 8 : 4;
}

const char* TEngine_Driving::RaceColour(int driverId) {
    static const char* const COLOURS[] = {"FF0000", "00FF00", "0000FF", "FFFF00", "FF00FF", "00FFFF", "FF8000", "800080"};
    // Ids 1 to 8 each have a colour and KartCount is at most 8, so every kart FreeDrive makes is
    // coloured; other ids are white.
    return driverId >= 1 && driverId <= 8 ? COLOURS[driverId - 1] : "FFFFFF";
}

int TEngine_Driving::FreeDrive() {
    if (!gTrack) gTrack = TTrack::Create();
    // The human is driver 1, and computer drivers take ids 2 up to KartCount.
    auto human = std::make_shared<TDriver>();
    human->id = 1;
    if (gMyProfile) {
        if (auto player = TVirodo_Player::GetPlayerById(gMyProfile->id)) human->name = player->GetShortName();
    }
    TCar::Create(1, human, "sportscar_1");
    const int n = KartCount(TCareerLinks::Get().Difficulty());
    for (int id = 2; id <= n; ++id) {
        auto d = std::make_shared<TDriver>();
        d->id = id;
        d->name = GetLocaleText("Friend");
        TCar::Create(0, d, "sportscar_1");
    }
    for (int id = 1; id <= n; ++id) {
        // Colours are applied after all karts exist, found by driver id.
        if (TCarPtr car = TCar::SelectByDriverId(id)) car->colour = RaceColour(id);
    }
    gTrack->racestatus = 0;
    gTrack->mode = 1;
    gTrack->laprecord = 0;
    gTrack->lapholder = 0;
    // A non-zero result from LoadTrack is a failure.
    if (gTrack->LoadTrack(TRACKNAME) != 0) {
        // No track: no race. The karts go, and the player is back on the home screen with the career intact.
        TDriver::ClearAll();
        TCar::ClearAll();
        gTrack->mode = 0;
        gEngineMode = 0;
        if (TKartLinks::openHome) TKartLinks::openHome();
        return 0;
    }
    // Three laps are set only after a successful load.
    gTrack->totallaps = 3;
    gTrack->ReadBindingLabels();
    gEngineMode = 3;
    GameInstructions::Start(TKartLinks::setUpInstrucs, "CMESSAGE_INSTRUCSKARTS",
                            gMyProfile && gMyProfile->achievements[18] > 0, doinstrucs);
    return 0;
}

int TEngine_Driving::Update() {
    if (gTrack && gTrack->mode == 1) {
        TCar::UpdateAll();
        // Mode is checked again, so if updating the karts leaves mode 1, the particles and track
        // are not stepped.
        if (gTrack->mode == 1) {
            TParticle::UpdateParticlesAll();
            gTrack->Update();
        }
    }
    // The origin moves on every update, racing or not.
    UpdateOrigin();
    return 0;
}

int TEngine_Driving::UpdateOrigin() {
    const TCarPtr car = TCar::SelectHumanCar();
    // The previous origin is kept for Render's tween.
    oldoriginx = originx;
    oldoriginy = originy;
    const float s = gTrack ? gTrack->scale : 1.0f;
    const float kx = car ? car->x : 0.0f;
    const float ky = car ? car->y : 0.0f;
    // Centres the human kart: a screen of 800 by 600, a kart at (1000, 500) and scale 0.5 give
    // origin (-100, 50). With no human kart, world (0, 0) is centred.
    originx = static_cast<float>(gScreenW / 2) - kx * s;
    originy = static_cast<float>(gScreenH / 2) - ky * s;
    return 0;
}

int TEngine_Driving::Render(float tween) {
    ResetDrawing("FFFFFF", 1.0f, 1.0f, 0.0f, 3);
    // Nothing draws outside mode 1 except the reset above.
    if (!gTrack || gTrack->mode != 1) return 0;
    // Draws the track, then shared particles, karts, minimap and information, with instructions
    // last on top.
    gTrack->Draw(tween);
    TParticle::DrawParticlesAll(tween);
    TCar::DrawAll(tween);
    gTrack->DrawMiniMap();
    gTrack->DrawInfo();
    GameInstructions::Step(doinstrucs, "karting", TKartLinks::doInstrucs);
    return 0;
}

int TEngine_Driving::ContinueButton() {
    const TCarPtr car = TCar::SelectHumanCar();
    // Accepts Space, Escape or Enter by key code, or else button 1 of the human kart's pad.
    bool yes = plat::KeyHit(32) > 0 || plat::KeyHit(27) > 0 || plat::KeyHit(13) > 0;
    if (!yes && car && car->qorpad) yes = car->qorpad->ButtonHit(1) > 0;
    if (!yes) return 0;
    // Flushing stops the same press from counting again.
    plat::FlushKeys();
    FlushQorPads();
    return 1;
}
