#pragma once
// Until the engine turns model files into meshes, every model loads as a cube without animation: the
// avatar and the ball then get timelines of the lengths their models have (the serve 80 frames, the toss
// 56), so that a whole match can run headless. Real models take over as soon as they load. Shared by the
// simulated-match test and the players' benchmark.
#include "career/TVirodo_Player.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/Commands_Mesh.h"
#include "engine3d/TEntity.h"
#include "engine3d/TMesh.h"
#include "match/TBall.h"

namespace matchtest {

// With cubePlayer the avatar is a cube even where the real model loads: the logic alone, without the cost of
// animating the model's vertices.
inline void StandInTimelines(bool cubePlayer = false) {
    using P = TVirodo_Player;
    if (!P::playermesh && !cubePlayer) P::LoadMasterMesh();
    if (P::CANIM_WALK == 0 || cubePlayer) {
        TMeshPtr m = CreateCube();
        ScaleMesh(m, 20.0f, 90.0f, 15.0f);
        PositionMesh(m, 0.0f, 90.0f, 0.0f);
        HideEntity(m);
        m->anim = 1;
        int* order[] = {&P::CANIM_ALERT,           &P::CANIM_WALK,           &P::CANIM_SERVE_RECEIVE,
                        &P::CANIM_SERVE_BOUNCE,    &P::CANIM_SERVE,          &P::CANIM_BACKHAND_FULL,
                        &P::CANIM_BACKHAND_SHORT,  &P::CANIM_BACKHAND_DIVE,  &P::CANIM_BACKHAND_VOLLEY,
                        &P::CANIM_FOREHAND_FULL,   &P::CANIM_FOREHAND_SHORT, &P::CANIM_FOREHAND_DIVE,
                        &P::CANIM_FOREHAND_VOLLEY, &P::CANIM_SMASH,          &P::CANIM_RUN};
        const int lengths[] = {20, 30, 30, 40, 80, 36, 30, 40, 30, 36, 30, 40, 30, 42, 24};
        m->anim_seqs_first.assign(16, 0);
        m->anim_seqs_last.assign(16, 0);
        int at = 0;
        for (int i = 0; i < 15; ++i) {
            m->anim_seqs_first[static_cast<size_t>(i + 1)] = at;
            m->anim_seqs_last[static_cast<size_t>(i + 1)] = at + lengths[i];
            at += lengths[i] + 1;
            *order[i] = i + 1;
        }
        m->anim_seqs_last[0] = at;
        m->no_seqs = 15;
        if (P::playermesh) FreeEntity(P::playermesh);
        P::playermesh = m;
    }
    TBall::LoadEngine();
    if (TBall::ballmesh && TBall::ballmesh->anim == 0) {
        TBall::ballmesh->anim = 1;
        TBall::ballmesh->anim_seqs_last[0] = 137;
    }
}

}  // namespace matchtest
