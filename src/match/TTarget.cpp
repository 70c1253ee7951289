/*
 * Keeps every drill target in one static list and runs each step's work over that list. Create
 * adds a target and places it at random by its type, while UpdateAll fades hit targets and moves
 * them. CheckTargetHitAll scores a bounce against each waiting target, and RenderAll shows each
 * target's sprite for its state. The loops that can change a target's state or remove it walk a
 * copy of the list. A service target reports each hit or miss to SetUpServeTraining.
 */
#include "match/TTarget.h"

#include <string>

#include "career/TScreenMessage.h"
#include "engine3d/Commands_Camera.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/TCamera.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSprite.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "services/Random.h"
#include "shell/Drawing.h"
#include "shell/ResourceLoaders.h"
#include "shell/SoundBank.h"

// Null until the first Create, so every static call first checks it.
std::unique_ptr<TTarget::List> TTarget::list;

// Each target gets four sprites of the same scale, placed at the spot ResetPosition has just
// chosen. The target can only be reached through the list afterwards.
int TTarget::Create(int type, float newSize) {
    auto t = std::make_shared<TTarget>();
    if (!list) list = std::make_unique<List>();
    list->push_back(t);
    t->targettype = type;
    t->size = newSize;
    t->ResetPosition();
    for (int i = 0; i < 4; ++i) {
        // Sprite i is the one Render shows for state i + 1.
        TSpritePtr s = LoadMySprite("Media/Models/Court/Target_" + std::to_string(i) + ".png", 2);
        ScaleEntity(s, newSize, newSize, newSize);
        SpriteViewMode(s, 2);
        RotateEntity(s, 90.0f, 0.0f, 0.0f);
        HideEntity(s);
        EntityOrder(s, 6);
        PositionEntity(s, static_cast<float>(t->x), 0.0f, static_cast<float>(t->z));
        t->target[static_cast<size_t>(i)] = s;
    }
    return 0;
}

int TTarget::ClearAll() {
    if (!list) return 0;
    // Copied because Kill removes the target from the list. The copy also keeps each target alive
    // until the loop ends.
    const List targets = *list;   // killing removes from the list
    for (const auto& t : targets) t->Kill();
    return 0;
}

int TTarget::Kill() {
    for (auto& s : target) {
        if (s) FreeEntity(s);
        s = nullptr;
    }
    // The target is removed by identity, so only this one goes, even if two targets sit at the
    // same place.
    if (list) list->remove_if([this](const TTargetPtr& t) { return t.get() == this; });
    return 0;
}

int TTarget::UpdateAll() {
    if (!list) return 0;
    for (const auto& t : List(*list)) t->Update();
    return 0;
}

int TTarget::Update() {
    // Only a hit target fades. Once its alpha runs out, ResetPosition moves it and makes it
    // waiting again.
    if (state > 1) {
        alph -= 0.025f;
        if (alph < 0.0f) ResetPosition();
    }
    return 0;
}

int TTarget::CheckTargetHitAll(int bx, int bz) {
    if (!list) return 0;
    for (const auto& t : List(*list)) {
        // Only waiting targets take a bounce, so a fading target cannot score a second time.
        if (t->state == 1) t->CheckTargetHit(bx, bz);
    }
    return 0;
}

// The three rings are thirds of size, each widened by the ball's size. For example, with size 150
// a bounce within 50 + b scores 50, within 100 + b scores 25, and within 150 + b scores 10.
int TTarget::CheckTargetHit(int bx, int bz) {
    const float d = GetDistance(static_cast<float>(x), static_cast<float>(z), static_cast<float>(bx),
                                static_cast<float>(bz));
    const float b = TBall::gBallSize;
    const bool service = targettype == CTYPE_SERVICEL || targettype == CTYPE_SERVICER;
    int points = 0;
    if (d < size / 3.0f + b) state = 2, points = 50;
    else if (d < (size / 3.0f) * 2.0f + b) state = 3, points = 25;
    else if (d < size + b) state = 4, points = 10;
    // A miss leaves a normal target waiting. A service target reports the failed serve.
    if (points == 0) {
        if (service) TEngine_Match::SetUpServeTraining(0);
        return 0;
    }
    // Sound 2 is for the centre, 1 for the middle ring and 0 for the outer ring.
    const size_t sound = state == 2 ? 2 : state == 3 ? 1 : 0;
    if (snd_Success[sound]) plat::PlaySound(snd_Success[sound], chn_FX);
    // The points float at the target's position as projected to the screen, just above the ground.
    CameraProject(TEngine_Match::camera, static_cast<float>(x), 1.0f, static_cast<float>(z));
    TScreenMessage::Create(static_cast<int>(ProjectedX()), static_cast<int>(ProjectedY()), std::to_string(points),
                           1000, 0.5f, 255, 255, 255);
    TEngine_Match::AddTrainingPoints(points);
    if (service) TEngine_Match::SetUpServeTraining(1);
    return 0;
}

int TTarget::RenderAll() {
    if (!list) return 0;
    for (const auto& t : *list) t->Render();
    return 0;
}

// Every sprite is hidden first, so at most one shows. State 0 shows none.
int TTarget::Render() {
    for (const auto& s : target) {
        PositionEntity(s, static_cast<float>(x), 0.0f, static_cast<float>(z));
        EntityAlpha(s, alph);
        HideEntity(s);
    }
    if (state >= 1 && state <= 4) ShowEntity(target[static_cast<size_t>(state - 1)]);
    return 0;
}

// Each call makes the target waiting at full alpha again. The service types swap on each call, so
// the next placement goes to the other service box. Any other type keeps its old spot.
int TTarget::ResetPosition() {
    using M = TEngine_Match;
    state = 1;
    alph = 0.9f;
    const auto Int = [](float v) { return static_cast<int>(v); };
    switch (targettype) {
        case CTYPE_NORMAL:
            x = Rand(Int(M::gSideLine1 + size), Int(M::gSideLine2 - size));
            // z runs from 300 + size to the baseline less size, so the whole ring lies in the
            // court. For example, size 150 starts at 450.
            z = Rand(Int(300.0f + size), Int(M::gBaseLine1 - size));
            break;
        case CTYPE_SERVICEL:
            x = Rand(Int(size), Int(M::gSideLine2 - size / 2.0f));
            z = Rand(Int(450.0f + size * 0.5f), Int(M::gServiceLine1 - size / 2.0f));
            targettype = CTYPE_SERVICER;
            break;
        case CTYPE_SERVICER:
            x = Rand(Int(M::gSideLine1 + size), Int(-size / 2.0f));
            z = Rand(Int(450.0f + size * 0.5f), Int(M::gServiceLine1 - size / 2.0f));
            targettype = CTYPE_SERVICEL;
            break;
        default: break;
    }
    return 0;
}
