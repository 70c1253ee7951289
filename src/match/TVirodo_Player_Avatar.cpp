// The player tuning, the master avatar with its fifteen sequences, and each player's avatar for one match
// or drill: a sized copy of the master, a pad, the aim cursor, shadow and highlight ring on the ground, a
// footstep channel and the kit.
#include "career/TCareerLinks.h"
#include "career/TVirodo_Player.h"
#include "engine3d/Commands_Brush.h"
#include "engine3d/Commands_Camera.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSprite.h"
#include "engine3d/Commands_Mesh.h"
#include "engine3d/TEntity.h"
#include "gui/GamePadFactory.h"
#include "gui/TQorPad.h"
#include "match/TDifficulty.h"
#include "match/TEngine_Match.h"
#include "services/AppLog.h"
#include "shell/ConfigFile.h"
#include "shell/Drawing.h"
#include "shell/Globals.h"
#include "shell/ResourceLoaders.h"

// Every tuning value stays zero until LoadEngine reads the tuning file.
float TVirodo_Player::gAcceleration = 0.0f;
float TVirodo_Player::gFriction = 0.0f;
float TVirodo_Player::gMaximumSpeed = 0.0f;
float TVirodo_Player::gRunSpeed = 0.0f;
float TVirodo_Player::gPlayerGroove = 0.0f;
float TVirodo_Player::gTargetGroove = 0.0f;
float TVirodo_Player::gCollisionDist = 0.0f;
float TVirodo_Player::gAnimSpeed = 0.0f;
float TVirodo_Player::gBallAnticipation = 0.0f;
float TVirodo_Player::gVolleyHeight = 0.0f;
float TVirodo_Player::gSmashHeight = 0.0f;
float TVirodo_Player::gDiveSpeed = 0.0f;
float TVirodo_Player::gCurlInc = 0.0f;
float TVirodo_Player::gEnergyDepletion = 0.0f;
float TVirodo_Player::gServeCurl = 0.0f;
int TVirodo_Player::gSwingWidth = 0;
int TVirodo_Player::gShowTarget = 0;
int TVirodo_Player::gPlayerMaxError = 0;
int TVirodo_Player::gComMaxError = 0;
// The master avatar, loaded once and kept hidden. Each player's mesh is a copy of it.
TEntityPtr TVirodo_Player::playermesh;
// Every sequence number stays zero until LoadMasterMesh assigns it.
int TVirodo_Player::CANIM_ALERT = 0;
int TVirodo_Player::CANIM_WALK = 0;
int TVirodo_Player::CANIM_RUN = 0;
int TVirodo_Player::CANIM_SERVE = 0;
int TVirodo_Player::CANIM_SERVE_BOUNCE = 0;
int TVirodo_Player::CANIM_SERVE_RECEIVE = 0;
int TVirodo_Player::CANIM_BACKHAND_FULL = 0;
int TVirodo_Player::CANIM_BACKHAND_SHORT = 0;
int TVirodo_Player::CANIM_BACKHAND_VOLLEY = 0;
int TVirodo_Player::CANIM_BACKHAND_DIVE = 0;
int TVirodo_Player::CANIM_FOREHAND_FULL = 0;
int TVirodo_Player::CANIM_FOREHAND_SHORT = 0;
int TVirodo_Player::CANIM_FOREHAND_VOLLEY = 0;
int TVirodo_Player::CANIM_FOREHAND_DIVE = 0;
int TVirodo_Player::CANIM_SMASH = 0;

namespace {

const std::string CENGINEINI = TEngine_Match::TuningFile();

constexpr auto Key = &TEngine_Match::Tuning;

}  // namespace

// Reads each tuning key (a name plus three numbers), then scales the error margins for the chosen
// difficulty and loads the stroke and footstep sounds. SetUp3D calls it only while there is no
// master mesh.
int TVirodo_Player::LoadEngine() {
    gAcceleration = Key("acceleration", 0.1f, 100.0f, 1.3f);
    gFriction = Key("playerfriction", 0.01f, 1.0f, 0.86f);
    gMaximumSpeed = Key("maximumspeed", 1.0f, 1000.0f, 13.0f);
    // Derived, not read: the default maximum speed of 13 gives 5.2.
    gRunSpeed = 0.4f * gMaximumSpeed;
    gPlayerGroove = Key("playergroove", 0.0f, 1.0f, 0.15f);
    gTargetGroove = Key("targetgroove", 0.0f, 1.0f, 0.12f);
    gCollisionDist = Key("collisiondist", 0.0f, 100.0f, 3.0f);
    // The whole-number settings are read as floats and truncated.
    gSwingWidth = static_cast<int>(Key("swingwidth", 0.0f, 1000.0f, 130.0f));
    gAnimSpeed = Key("animspeed", 0.0f, 100.0f, 1.0f);
    gBallAnticipation = Key("ballanticipation", 0.0f, 100.0f, 20.0f);
    gShowTarget = static_cast<int>(Key("showtarget", 0.0f, 1.0f, 1.0f));
    gPlayerMaxError = static_cast<int>(Key("playermaxerror", 0.0f, 1000.0f, 0.0f));
    gComMaxError = static_cast<int>(Key("commaxerror", 0.0f, 1000.0f, 17.0f));
    gVolleyHeight = Key("volleyheight", 0.0f, 10.0f, 0.6f);
    gSmashHeight = Key("smashheight", 0.0f, 10.0f, 1.3f);
    gDiveSpeed = Key("divespeed", 0.0f, 10.0f, 2.0f);
    gCurlInc = Key("curl", 0.0f, 1.0f, 0.35f);
    gEnergyDepletion = Key("energydepletion", 0.0f, 10.0f, 0.03f);
    gServeCurl = Key("servecurl", 0.0f, 10.0f, 0.5f);

    // Each read starts from the file's value, so the factors never pile up.
    if (const TDifficulty* d = TDifficulty::Of(TEngine_Match::GetOptions().difficulty)) {
        // Truncated after scaling. For example, a factor of 1.5 turns 17 into 25.5, and so 25.
        gPlayerMaxError = static_cast<int>(static_cast<double>(gPlayerMaxError) * static_cast<double>(d->playerErrorFactor));
        gComMaxError = static_cast<int>(static_cast<double>(gComMaxError) * static_cast<double>(d->comErrorFactor));
    }

    const std::string dir = "Media/Sounds/Virodo/";
    // Index 0 is the serve, 1 the normal stroke, 2 the slice and 3 the volley.
    snd_Hit[0] = LoadMySound(dir + "Hit_Serve.ogg", 0);
    snd_Hit[1] = LoadMySound(dir + "Hit_Normal.ogg", 0);
    snd_Hit[2] = LoadMySound(dir + "Hit_Slice.ogg", 0);
    snd_Hit[3] = LoadMySound(dir + "Hit_Volley.ogg", 0);
    // Squeek_1 to Squeek_4 fill slots 0 to 3.
    for (int i = 0; i < 4; ++i) snd_Feet[i] = LoadMySound(dir + "Squeek_" + std::to_string(i + 1) + ".ogg", 0);
    return 0;
}

int TVirodo_Player::LoadMasterMesh() {
    const std::string dir = "Media/Models/";
    playermesh = LoadAnimMesh(gAppLoc + dir + "alert.qmd");
    // If the mesh fails to load, no sequence is made and every number stays zero. SetUp3D then
    // tries again for each player.
    if (!playermesh) return 0;
    HideEntity(playermesh);
    TEntity& m = *playermesh;
    auto seq = [&](const char* file) { return m.LoadAnimSeq(gAppLoc + dir + file); };
    // The order makes the numbers 1 to 15; the volleys load the short strokes again so that they have
    // sequence numbers of their own.
    CANIM_ALERT = m.ExtractAnimSeq(0, 20, 0);
    CANIM_WALK = seq("walking.qmd");
    CANIM_SERVE_RECEIVE = seq("recieveserve.qmd");
    CANIM_SERVE_BOUNCE = seq("serve_bounce.qmd");
    CANIM_SERVE = seq("serve.qmd");
    CANIM_BACKHAND_FULL = seq("backhand.qmd");
    CANIM_BACKHAND_SHORT = seq("backhand_short.qmd");
    CANIM_BACKHAND_DIVE = seq("backhand_dive.qmd");
    CANIM_BACKHAND_VOLLEY = seq("backhand_short.qmd");
    CANIM_FOREHAND_FULL = seq("forehand.qmd");
    CANIM_FOREHAND_SHORT = seq("forehand_short.qmd");
    CANIM_FOREHAND_DIVE = seq("forehand_dive.qmd");
    CANIM_FOREHAND_VOLLEY = seq("forehand_short.qmd");
    // The smash is built from the serve's sequence rather than from a file of its own.
    CANIM_SMASH = m.ExtractAnimSeq(34, 76, CANIM_SERVE);
    CANIM_RUN = seq("running.qmd");
    UpdateNormals(playermesh);
    return 0;
}

// Returns 0 until the master mesh is loaded, which also makes the CPU's volley limit zero.
float TVirodo_Player::PlayerHeight() { return playermesh ? MeshHeight(playermesh) : 0.0f; }

// The first call loads the master mesh and the tuning, and later calls reuse them. Each call then
// builds this player's own copy, pad, sprites, footstep channel and kit texture.
int TVirodo_Player::SetUp3D(int newController, int newFacing) {
    if (!playermesh) {
        LoadMasterMesh();
        LoadEngine();
    }
    // Each match or drill starts these statistics from zero.
    winners = aces = unforcederrors = servecount = firstserves = totalpointswon = 0;
    chn_Feet = plat::AllocChannel();
    controller = newController;
    facing = newFacing;

    mesh = CopyEntity(playermesh);
    // Size 1 is made 5 % smaller and size 3 is made 5 % larger. Any other size keeps the master's
    // scale.
    if (size == 1) ScaleEntity(mesh, 0.95f, 0.95f, 0.95f);
    else if (size == 3) ScaleEntity(mesh, 1.05f, 1.05f, 1.05f);
    if (mesh) mesh->Animate(1, gAnimSpeed, CANIM_ALERT, 0);

    // The avatar starts 250 beyond the +x sideline, 200 from the net on its own end.
    x = TEngine_Match::gSideLine2 + 250.0f;
    if (facing == 1) z = -200.0f;
    else if (facing == 2) z = 200.0f;
    PositionEntity(mesh, x, y, z);

    qorpad = CreateGamePad(controller == 1 ? 1 : 0, 1);

    int red = 0, green = 0, blue = 0;
    target = LoadMySprite("Media/Models/Ball/Aim.png", 2);
    EntityAlpha(target, 0.75f);
    SpriteViewMode(target, 2);
    RotateEntity(target, 90.0f, 0.0f, 0.0f);
    // HexColour writes the three values from the aim colour string in the tuning file.
    HexColour(LoadVariableString(CENGINEINI, "aimcursorcol"), red, green, blue);
    EntityColor(target, static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue));

    shadow = LoadMySprite("Media/Models/Ball/Shadow.png", 2);
    // The shadow is three quarters of the mesh's depth, and 0.6 of that along the second axis, so
    // it lies as an oval once turned flat.
    const float d = (playermesh ? MeshDepth(playermesh) : 0.0f) * 0.75f;
    ScaleEntity(shadow, d, 0.6f * d, d);
    EntityColor(shadow, 0.0f, 0.0f, 0.0f);
    EntityAlpha(shadow, 0.5f);
    SpriteViewMode(shadow, 2);
    RotateEntity(shadow, 90.0f, 0.0f, 0.0f);

    // A missing "highlightcol" keeps the cursor's colour: the three values are not reset.
    highlight = LoadMySprite("Media/Models/Court/HiLight.png", 2);
    ScaleEntity(highlight, 150.0f, 150.0f, 150.0f);
    HexColour(LoadVariableString(CENGINEINI, "highlightcol"), red, green, blue);
    EntityColor(highlight, static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue));
    SpriteViewMode(highlight, 2);
    RotateEntity(highlight, 90.0f, 0.0f, 0.0f);

    EntityOrder(shadow, 5);
    EntityOrder(target, 6);
    EntityOrder(highlight, 5);

    CreateTexture();
    return 0;
}

// Frees each entity, texture and pad that is set, then clears every handle, so a second call finds
// nothing to free.
int TVirodo_Player::Free3D() {
    AppLog("TPlayer.Free3D");
    if (mesh) FreeEntity(mesh);
    if (tex) FreeTexture(tex);
    if (stringtex) FreeTexture(stringtex);
    if (shadow) FreeEntity(shadow);
    if (target) FreeEntity(target);
    if (highlight) FreeEntity(highlight);
    if (qorpad) qorpad->DeletePad();
    qorpad = nullptr;
    chn_Feet = nullptr;
    mesh = nullptr;
    tex = stringtex = nullptr;
    shadow = target = highlight = nullptr;
    return 0;
}
