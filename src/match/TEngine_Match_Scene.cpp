// The shared court scene (built once at start-up, freed at shutdown), the court and camera tuning, the
// game speed and the ball's collision rule, and what one match leaves to free.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "career/TVirodo_Player.h"
#include "engine3d/Commands_Brush.h"
#include "engine3d/Commands_Camera.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/TCamera.h"
#include "engine3d/TLight.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSprite.h"
#include "engine3d/TTexture.h"
#include "engine3d/Commands_Mesh.h"
#include "engine3d/TEntity.h"
#include "engine3d/TGlobal.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "match/TEngine_Match_Calls.h"
#include "shell/ConfigFile.h"
#include "shell/ConfigFileHold.h"
#include "shell/EngineLoop.h"
#include "shell/Globals.h"
#include "shell/GraphicsSetup.h"
#include "shell/ResourceLoaders.h"
#include "shell/Tuning.h"
#include "services/AppLog.h"

// Effect flags read from the "entityfx" key in SetUp and passed to EntityFX for the stadium,
// crowd, both floors and the net.
int gEntityFX = 0;
// Flags that SetUp and the court dressing pass to LoadMyTexture for the stadium, netting and court
// textures; the two crowd textures use their own flags instead.
int gTextureFlags = 1;

// The camera, light, meshes, textures and sprites below are shared by every match: SetUp creates
// them once and Free3D releases them at shutdown.
TCameraPtr TEngine_Match::camera;
// These camera defaults last only until LoadEngine replaces them with tuned values and the preset
// that the options select.
int TEngine_Match::numcams = 1;
int TEngine_Match::camview = 1;
float TEngine_Match::camlooseness = 0.0f;
float TEngine_Match::camfov = 0.0f;
float TEngine_Match::camyaw = 0.0f;
float TEngine_Match::camdist = 0.0f;
float TEngine_Match::camrot = 0.0f;
float TEngine_Match::camx = 0.0f;
// This is the camera's starting position. SetUp moves the camera here and only then points it at
// the ground at the origin.
float TEngine_Match::camy = 500.0f;
float TEngine_Match::camz = 0.0f;
float TEngine_Match::followx = 0.0f;
float TEngine_Match::followz = 0.0f;
TLightPtr TEngine_Match::light;
// The stadium and crowd are created only when gLowDetail is 0, so code that uses them must allow
// for them being empty.
TMeshPtr TEngine_Match::stadium;
TMeshPtr TEngine_Match::crowd;
TMeshPtr TEngine_Match::ground;
TMeshPtr TEngine_Match::ground2;
TMeshPtr TEngine_Match::net;
TMeshPtr TEngine_Match::netpost1;
TMeshPtr TEngine_Match::netpost2;
TMeshPtr TEngine_Match::netcord;
TTexturePtr TEngine_Match::stadtex;
TTexturePtr TEngine_Match::crowdtex1;
TTexturePtr TEngine_Match::crowdtex2;
TTexturePtr TEngine_Match::court;
TTexturePtr TEngine_Match::court2;
TTexturePtr TEngine_Match::netting;
// SetUpMatch recolours and refades the rub sprite for each court surface through DressCourt.
TSpritePtr TEngine_Match::rub;
TSpritePtr TEngine_Match::lines;

// Every tuned setting in these files reads through this method, passing its key, range and default
// to TuningValue on the tuning file.
float TEngine_Match::Tuning(const std::string& key, float min, float max, float def) {
    return TuningValue(TuningFile(), key, min, max, def);
}

namespace {
// A box spanning -1..1 on each axis, its vertices scaled.
TMeshPtr Cube(float sx, float sy, float sz) {
    // The cube's vertices are scaled from -1..1, so the extent on each axis is twice the factor.
    // For example, Cube(800, 0, 1600) gives a flat box 1600 wide and 3200 deep.
    TMeshPtr m = CreateCube();
    ScaleMesh(m, sx, sy, sz);
    return m;
}

// A sprite laid flat on the ground, keeping its own rotation.
TSpritePtr FlatSprite(const std::string& file, float scale) {
    TSpritePtr s = LoadMySprite(file, 2);
    ScaleEntity(s, scale, scale, scale);
    SpriteViewMode(s, 2);
    RotateEntity(s, 90, 0, 0);
    return s;
}
}  // namespace

int TEngine_Match::SetUp() {
    const ConfigFileHold tuning(TuningFile());   // every key of the set-up from one read of the file
    // LoadEngine has to run first. It sets camfov, which the new camera uses at once, along with
    // the court lines, the game speed and the collision rule.
    LoadEngine();
    gEntityFX = static_cast<int>(Tuning("entityfx", 0, 99999, 0));

    for (int k = 0; k < 4; ++k) {
        // The four fault calls go into snd_Fault[0..3], matching SoundFault's Rand(0, 3) pick.
        snd_Fault[k] = LoadMySound("Media/Sounds/Virodo/Fault_" + std::to_string(k + 1) + ".ogg", 0);
    }
    // The index order matters to the callers. Index 0 plays as a match is set up, 1 on each point,
    // 2 from SoundOh and 3 when the match ends.
    const char* crowdFiles[4] = {"Crowd_Start.ogg", "Crowd_Point.ogg", "Crowd_Oh.ogg", "Crowd_Win.ogg"};
    for (int k = 0; k < 4; ++k) snd_Crowd[k] = LoadMySound(std::string("Media/Sounds/Virodo/") + crowdFiles[k], 0);

    camera = CreateCamera();
    CameraClsColor(camera, 110, 170, 250);
    CameraRange(camera, 1000, 50000);
    SetCameraFOV(camfov);
    PositionEntity(camera, camx, camy, camz);

    light = CreateLight(1);
    LightColor(light, 255, 255, 255);
    PositionEntity(light, 500, 1000, -500);

    // Low detail skips the stadium and crowd entirely, and SetUpCollisions then returns early as
    // well.
    if (gLowDetail == 0) {
        stadium = LoadMesh(gAppLoc + "Media/Models/Stadium/stadium.qmd");
        // The crowd is scaled by the same three factors, so it stays aligned with the stadium.
        const float sx = Tuning("stadscalex", 0, 99999, 1);
        const float sy = Tuning("stadscaley", 0, 99999, 1);
        const float sz = Tuning("stadscalez", 0, 99999, 1);
        ScaleEntity(stadium, sx, sy, sz);
        UpdateNormals(stadium);
        PositionEntity(stadium, 0, 0, 0);
        // This gives the stadium collision type 1, the second type named in SetUpCollisions'
        // TGlobal::Collisions(2, 1, 2, 2) call.
        if (stadium) stadium->EntityType(1, 0);
        stadtex = LoadMyTexture("Media/Models/Stadium/stadium-tex.png", gTextureFlags);
        EntityTexture(stadium, stadtex, 0, 0);
        EntityFX(stadium, gEntityFX);

        crowd = LoadMesh(gAppLoc + "Media/Models/Stadium/crowd.qmd");
        ScaleEntity(crowd, sx, sy, sz);
        UpdateNormals(crowd);
        EntityFX(crowd, gEntityFX);
        PositionEntity(crowd, 0, 0, 0);
        crowdtex1 = LoadMyTexture("Media/Models/Stadium/crowd-tex.png", 1);
        crowdtex2 = LoadMyTexture("Media/Models/Stadium/crowd-tex-alpha.png", 4);
        EntityTexture(crowd, crowdtex1, 0, 0);
        EntityTexture(crowd, crowdtex2, 0, 1);
    }

    // The court floor is 1600 by 3200 and flat, because a y factor of 0 leaves no height. The
    // default lines (sideline 412, baseline 1190) fall inside its half-extents of 800 and 1600.
    // The surround, ground2, is 8000 by 8000.
    ground = Cube(800, 0, 1600);
    PositionEntity(ground, 0, 0, 0);
    EntityFX(ground, gEntityFX);
    ground2 = Cube(4000, 0, 4000);
    PositionEntity(ground2, 0, 0, 0);
    EntityFX(ground2, gEntityFX);

    // The camera and light are aimed only after their positions are set, because pointing depends
    // on where each entity stands.
    PointEntity(camera, ground, 0);
    PointEntity(light, ground, 0);

    // Worked example with the default h = 46. The net spans y 0..72 (centre 36, half-height 36).
    // The cord spans 72..92. The posts span 0..92 and sit at x ±820, just past the net's
    // half-width of 810. netheight is the top of all three, 92.
    const float h = Tuning("netheight", 0, 99999, 46);
    net = Cube(810, h - 10, 2.5f);
    PositionEntity(net, 0, h - 10, 0);
    EntityFX(net, gEntityFX);
    EntityColor(net, 255, 255, 255);
    EntityAlpha(net, 0.25f);
    netpost1 = Cube(10, h, 10);
    PositionEntity(netpost1, -820, h, 0);
    EntityColor(netpost1, 128, 0, 0);
    netpost2 = Cube(10, h, 10);
    PositionEntity(netpost2, 820, h, 0);
    EntityColor(netpost2, 128, 0, 0);
    netheight = 2 * h;
    netcord = Cube(810, 10, 1);
    PositionEntity(netcord, 0, 2 * h - 10, 0);
    EntityColor(netcord, 225, 225, 255);
    EntityAlpha(netcord, Tuning("netcordalpha", 0.1f, 1, 0.9f));

    // The netting's repeat is scaled by the net's width of 810 and by netheight, so the pattern
    // keeps its size when the tuned net height changes.
    netting = LoadMyTexture("Media/Models/Court/Netting.png", gTextureFlags);
    // A net height of 0 would scale v without bound; the texture then simply stretches once.
    ScaleTexture(netting, 32.0f / 810.0f, netheight > 0 ? 32.0f / netheight : 1.0f);
    TextureBlend(netting, 2);
    EntityTexture(net, netting, 0, 0);

    rub = FlatSprite("Media/Models/Court/Rub.png", 3200);
    lines = FlatSprite("Media/Models/Court/Court_V.png", 1600);

    // The floors, rub and lines all lie at y 0, so they are given distinct order values: 10 for
    // both floors, 9 for the rub and 7 for the lines.
    EntityOrder(ground2, 10);
    EntityOrder(ground, 10);
    EntityOrder(rub, 9);
    EntityOrder(lines, 7);
    return 0;
}

TEngine_Match::Options TEngine_Match::GetOptions() {
    // With no options link, the defaults of Options{} apply.
    return links.options ? links.options() : Options{};
}

// The court lines are mirrored about 0. For example, a baseline of 1190 gives gBaseLine1 = 1190
// and gBaseLine2 = -1190. The sideline runs the other way round, with gSideLine2 as the tuned
// value and gSideLine1 as its negative, and its range allows negative values.
int TEngine_Match::LoadEngine() {
    numcams = static_cast<int>(Tuning("numcams", 1, 99, 6));
    camlooseness = Tuning("camlooseness", 0.01f, 1, 0.08f);
    const Options o = GetOptions();
    camview = o.camview;
    LoadCamSettings(camview);
    gBaseLine1 = Tuning("baseline", 0, 99999, 1190);
    gBaseLine2 = -gBaseLine1;
    gServiceLine1 = Tuning("serviceline", 0, 99999, 640);
    gServiceLine2 = -gServiceLine1;
    gSideLine2 = Tuning("sideline", -99999, 99999, 412);
    gSideLine1 = -gSideLine2;
    SetGameSpeed(o.difficulty);
    SetUpCollisions();
    return 0;
}

// The keys carry the preset number. For example, n = 3 reads camfov3, camyaw3, camdist3 and
// camrot3, with defaults 60, 90, 3500 and 32.
int TEngine_Match::LoadCamSettings(int n) {
    const std::string k = std::to_string(n);
    // The shipped presets; a preset the file lacks takes the first one's values.
    static constexpr float kFov[] = {45, 50, 60, 50, 45, 60}, kYaw[] = {0, 999, 90, 45, 180, 135},
                           kDist[] = {4000, 3000, 3500, 4300, 4000, 4000}, kRot[] = {22, 18, 32, 24, 22, 26};
    // A number outside 1..6, such as 7, still reads "camfov7" and the other keys, but falls back
    // to the first preset's defaults.
    const size_t i = n >= 1 && n <= 6 ? static_cast<size_t>(n - 1) : 0;
    camfov = Tuning("camfov" + k, 0, 180, kFov[i]);
    camyaw = Tuning("camyaw" + k, 0, 9999, kYaw[i]);
    camdist = Tuning("camdist" + k, 1000, 100000, kDist[i]);
    camrot = Tuning("camrot" + k, 1, 90, kRot[i]);
    return 0;
}

// SetUpMatch calls this for every match, so the match, ball and player tuning are all reread under
// one hold of the file.
int TEngine_Match::ReloadEngine() {
    const ConfigFileHold tuning(TuningFile());   // every key from one read of the file
    LoadEngine();
    matchcalls::BallLoadEngine();
    matchcalls::PlayerLoadEngine();
    return 0;
}

// The tuned speed is at most 1. Difficulty 1 scales it by 0.85 and difficulty 2 by 0.95, so the
// default 1 becomes 0.85 or 0.95. Any other difficulty leaves it unchanged.
int TEngine_Match::SetGameSpeed(int difficulty) {
    gGameSpeed = Tuning("gamespeed", 0.1f, 1, 1);
    if (difficulty == 1) gGameSpeed *= 0.85f;
    if (difficulty == 2) gGameSpeed *= 0.95f;
    SetUpdateRate(static_cast<int>(Tuning("updatespersecond", 10, 120, 60)));
    return 0;
}

// The rule is cleared before it is registered again, because LoadEngine calls this for every match
// through ReloadEngine. In low detail no rule is set at all.
int TEngine_Match::SetUpCollisions() {
    if (gLowDetail) return 0;
    TGlobal::ClearCollisions();
    UpdateWorld(1);
    TGlobal::Collisions(2, 1, 2, 2);
    return 0;
}

int TEngine_Match::Free3D() {
    // The entities are wrapped as TEntityPtr so that one loop can release the camera, light,
    // meshes and sprites together.
    for (const TEntityPtr& e : {TEntityPtr(camera), TEntityPtr(light), TEntityPtr(ground), TEntityPtr(ground2),
                                TEntityPtr(rub), TEntityPtr(lines), TEntityPtr(net), TEntityPtr(netpost1),
                                TEntityPtr(netpost2), TEntityPtr(netcord)}) {
        if (e) FreeEntity(e);
    }
    if (netting) FreeTexture(netting);
    if (stadium) FreeEntity(stadium);
    if (stadtex) FreeTexture(stadtex);
    matchcalls::FreeMasterMeshes();
    return 0;
}

// This releases what a single match or drill leaves behind. It frees the 3D objects of at most the
// first two players and empties their slots. It clears targets, balls and emitters, and resets the
// drill counters to their starting values.
int TEngine_Match::FreeMatchObjects() {
    for (int i = 0; i < noofplayers && i < 2; ++i) {
        if (player[i]) {
            matchcalls::PlayerFree3D(*player[i]);
            player[i] = nullptr;
        }
    }
    matchcalls::TargetClearAll();
    TBall::ClearAll();
    matchcalls::EmitterClearAll();
    doinstrucs = -1;
    trainingtype = 0;
    traininglevel = 0;
    trainingscore = 0;
    targetscore = 0;
    trainingballs = 0;
    // The court textures are freed here once per match. DressCourt loads new ones when the next
    // match is set up.
    if (court) FreeTexture(court);
    if (court2) FreeTexture(court2);
    return 0;
}
