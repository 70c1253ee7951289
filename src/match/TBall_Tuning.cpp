// The ball's tuning from "Settings/Engine.ini", its sounds, and the shared model and landing spot.
#include <string>

#include "engine3d/Commands_Camera.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/Commands_Mesh.h"
#include "engine3d/TEntity.h"
#include "engine3d/TSprite.h"
#include "match/TBall.h"
#include "shell/ConfigFile.h"
#include "shell/Drawing.h"
#include "shell/Globals.h"
#include "shell/ResourceLoaders.h"

namespace {

const char* const kEngineIni = "Settings/Engine.ini";

float Tune(const char* key, float min, float max) { return LoadVariable(kEngineIni, key, min, max); }

}  // namespace

int TBall::LoadEngine() {
    gBallSize = Tune("ballsize", 0.1f, 500.0f);
    gFriction = Tune("ballfriction", 0.01f, 100.0f);
    gGravity = Tune("gravity", 0.01f, 100.0f);
    gBounce = Tune("bounce", 0.01f, 100.0f);
    gShotHeight_Normal = Tune("shotheight_normal", 0.0f, 500.0f);
    gShotHeight_TopSpin = Tune("shotheight_topspin", 0.0f, 500.0f);
    gShotHeight_Slice = Tune("shotheight_slice", 0.0f, 500.0f);
    gShotHeight_Lob = Tune("shotheight_lob", 0.0f, 500.0f);
    gShotHeight_Serve = Tune("shotheight_serve", 0.0f, 500.0f);
    gServeSpeed = Tune("servespeed", 0.5f, 2.0f);
    gSliceSpeed = Tune("slicespeed", 0.5f, 2.0f);
    gTopSpinSpeed = Tune("topspinspeed", 0.5f, 2.0f);

    snd_Bounce[0] = LoadMySound("Media/Sounds/Virodo/Bounce_1.ogg");
    snd_Bounce[1] = LoadMySound("Media/Sounds/Virodo/Bounce_2.ogg");
    snd_Net = LoadMySound("Media/Sounds/Virodo/Net.ogg");

    // The model, its two sequences and the landing spot are made once: a later call keeps them as they are.
    if (!ballmesh) {
        ballmesh = LoadAnimMesh(gAppLoc + "Media/Models/ball.qmd");
        if (ballmesh) {
            CANIMBOUNCE = ballmesh->ExtractAnimSeq(1, 80);
            CANIMTHROW = ballmesh->ExtractAnimSeq(81, 137);
            EntityColor(ballmesh, 255, 255, 0);
            HideEntity(ballmesh);
            UpdateNormals(ballmesh);
        }
    }
    if (!landspot) {
        landspot = LoadMySprite("Media/Models/Ball/Land.png", 2);
        if (landspot) {
            ScaleEntity(landspot, 2.0f * gBallSize, 2.0f * gBallSize, 2.0f * gBallSize);
            int r = 0, g = 0, b = 0;
            HexColour(LoadVariableString(kEngineIni, "landspotcol"), r, g, b);
            EntityColor(landspot, static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
            SpriteViewMode(landspot, 2);
            RotateEntity(landspot, 90, 0, 0);
            EntityOrder(landspot, 6);
        }
    }
    return 0;
}
