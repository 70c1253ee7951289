// The ball's tuning from "Settings/Engine.ini", its sounds, and the shared model and landing spot.
#include <string>

#include "engine3d/Commands_Camera.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/Commands_Mesh.h"
#include "engine3d/TEntity.h"
#include "engine3d/TSprite.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "shell/ConfigFile.h"
#include "shell/Drawing.h"
#include "shell/Globals.h"
#include "shell/ResourceLoaders.h"

namespace {
using M = TEngine_Match;
}  // namespace

int TBall::LoadEngine() {
    gBallSize = M::Tuning("ballsize", 0.1f, 500.0f, 10.0f);
    gFriction = M::Tuning("ballfriction", 0.01f, 100.0f, 0.997f);
    gGravity = M::Tuning("gravity", 0.01f, 100.0f, 0.25f);
    gBounce = M::Tuning("bounce", 0.01f, 100.0f, 0.7f);
    gShotHeight_Normal = M::Tuning("shotheight_normal", 0.0f, 500.0f, 6.0f);
    gShotHeight_TopSpin = M::Tuning("shotheight_topspin", 0.0f, 500.0f, 7.0f);
    gShotHeight_Slice = M::Tuning("shotheight_slice", 0.0f, 500.0f, 4.0f);
    gShotHeight_Lob = M::Tuning("shotheight_lob", 0.0f, 500.0f, 14.0f);
    gShotHeight_Serve = M::Tuning("shotheight_serve", 0.0f, 500.0f, 0.0f);
    gServeSpeed = M::Tuning("servespeed", 0.5f, 2.0f, 1.1f);
    gSliceSpeed = M::Tuning("slicespeed", 0.5f, 2.0f, 0.9f);
    gTopSpinSpeed = M::Tuning("topspinspeed", 0.5f, 2.0f, 1.05f);

    snd_Bounce[0] = LoadMySound("Media/Sounds/Virodo/Bounce_1.ogg");
    snd_Bounce[1] = LoadMySound("Media/Sounds/Virodo/Bounce_2.ogg");
    snd_Net = LoadMySound("Media/Sounds/Virodo/Net.ogg");

    // The model, its two sequences, the shadow's master and the landing spot are made once: a later call
    // keeps them (the shadow follows the ball size read now).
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
    if (!shadowmaster) {
        // Every ball's shadow and bounce mark are copies of this one, so the image is read from disk once.
        shadowmaster = LoadMySprite("Media/Models/Ball/Shadow.png", 2);
        if (shadowmaster) {
            EntityColor(shadowmaster, 0, 0, 0);
            SpriteViewMode(shadowmaster, 2);
            RotateEntity(shadowmaster, 90, 0, 0);
            EntityOrder(shadowmaster, 5);
            HideEntity(shadowmaster);
        }
    }
    if (shadowmaster) ScaleEntity(shadowmaster, gBallSize, gBallSize, gBallSize);
    if (!landspot) {
        landspot = LoadMySprite("Media/Models/Ball/Land.png", 2);
        if (landspot) {
            ScaleEntity(landspot, 2.0f * gBallSize, 2.0f * gBallSize, 2.0f * gBallSize);
            int r = 0, g = 0, b = 0;
            HexColour(LoadVariableString(M::TuningFile(), "landspotcol"), r, g, b);
            EntityColor(landspot, static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
            SpriteViewMode(landspot, 2);
            RotateEntity(landspot, 90, 0, 0);
            EntityOrder(landspot, 6);
        }
    }
    return 0;
}
