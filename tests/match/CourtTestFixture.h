#pragma once
// Two players on court with avatars whose sequences are set by hand (no model files), unbound pads, the
// court lines and a fixed player tuning; the options' difficulty is set per test.
#include <memory>

#include "MatchTestFixture.h"
#include "engine3d/Commands_Mesh.h"
#include "engine3d/TEntity.h"
#include "engine3d/TMesh.h"
#include "gui/GamePadFactory.h"
#include "gui/TQorPad.h"
#include "services/Random.h"

namespace matchtest {

class CourtTest : public MatchTest {
protected:
    using M = TEngine_Match;
    using TP = TVirodo_Player;
    static constexpr int CLENGTH = 80;   // frames of every hand-made sequence

    void SetUp() override {
        MatchTest::SetUp();
        SeedRnd(1234);
        SetDifficulty(2);
        M::gBaseLine1 = 1189.0f, M::gBaseLine2 = -1189.0f;
        M::gServiceLine1 = 640.0f, M::gServiceLine2 = -640.0f;
        M::gSideLine1 = -411.0f, M::gSideLine2 = 411.0f;
        M::gGameSpeed = 1.0f;
        M::surface = 2;
        TBall::gBallSize = 10.0f;
        TBall::servepower = 0.0f;
        TP::gAcceleration = 2.0f, TP::gFriction = 0.8f, TP::gMaximumSpeed = 20.0f, TP::gRunSpeed = 8.0f;
        TP::gPlayerGroove = 0.2f, TP::gTargetGroove = 0.1f, TP::gCollisionDist = 20.0f, TP::gSwingWidth = 80;
        TP::gAnimSpeed = 1.0f, TP::gBallAnticipation = 10.0f, TP::gShowTarget = 1;
        TP::gPlayerMaxError = 0, TP::gComMaxError = 0;
        TP::gVolleyHeight = 0.8f, TP::gSmashHeight = 1.2f, TP::gDiveSpeed = 3.0f, TP::gCurlInc = 0.5f;
        TP::gEnergyDepletion = 0.1f, TP::gServeCurl = 1.0f;
        // The master avatar only gives the height unit here: 180 tall.
        TP::playermesh = CreateCube();
        ScaleMesh(TP::playermesh, 1.0f, 90.0f, 1.0f);
        // Sequence numbers in the order the master mesh makes them.
        int n = 1;
        for (int* seq : {&TP::CANIM_ALERT, &TP::CANIM_WALK, &TP::CANIM_SERVE_RECEIVE, &TP::CANIM_SERVE_BOUNCE,
                         &TP::CANIM_SERVE, &TP::CANIM_BACKHAND_FULL, &TP::CANIM_BACKHAND_SHORT, &TP::CANIM_BACKHAND_DIVE,
                         &TP::CANIM_BACKHAND_VOLLEY, &TP::CANIM_FOREHAND_FULL, &TP::CANIM_FOREHAND_SHORT,
                         &TP::CANIM_FOREHAND_DIVE, &TP::CANIM_FOREHAND_VOLLEY, &TP::CANIM_SMASH, &TP::CANIM_RUN})
            *seq = n++;
        for (int k = 0; k < 2; ++k) {
            TVirodo_Player& p = P(k);
            p.mesh = MakeAvatar();
            p.qorpad = CreateGamePad(0, 1);
            p.controller = 0;
            p.state = 1;
            p.x = 0.0f;
            p.z = k == 0 ? -1000.0f : 1000.0f;
            p.abForehand = p.abBackhand = p.abServe = p.abVolley = p.abSpin = p.abSpeed = p.abStamina = 10;
        }
    }
    void TearDown() override {
        for (int k = 0; k < 2; ++k) {
            if (M::player[k] && M::player[k]->qorpad) M::player[k]->qorpad->DeletePad();
        }
        M::links = M::Links();
        TP::playermesh = nullptr;
        MatchTest::TearDown();
    }

    static void SetDifficulty(int difficulty) {
        M::links.options = [difficulty] {
            M::Options o;
            o.difficulty = difficulty;
            return o;
        };
    }

    // A mesh with sixteen sequences of CLENGTH frames each (sequence 0 is the whole timeline).
    static TEntityPtr MakeAvatar() {
        TEntityPtr m = CreateMesh();
        m->anim_seqs_first.assign(16, 0);
        m->anim_seqs_last.assign(16, 0);
        for (size_t s = 1; s < 16; ++s) {
            m->anim_seqs_first[s] = static_cast<int>(s) * 100;
            m->anim_seqs_last[s] = static_cast<int>(s) * 100 + CLENGTH;
        }
        m->anim_seqs_last[0] = 1600;
        m->no_seqs = 15;
        return m;
    }

    // Puts the avatar into a sequence at a frame; `playing` 0 is a one-shot that has ended.
    static void Pose(TVirodo_Player& p, int seq, float frame, int playing = 1) {
        TEntity& m = *p.mesh;
        m.anim_seq = seq;
        m.anim_mode = playing ? 3 : 0;
        m.anim_trans = 0;
        m.anim_time = static_cast<float>(m.anim_seqs_first[static_cast<size_t>(seq)]) + frame;
    }

    static void Press(TVirodo_Player& p, int button) { p.qorpad->GetButton(button)->gHits = 1; }
    static int Hits(TVirodo_Player& p, int button) { return p.qorpad->GetButton(button)->gHits; }
    static void Stick(TVirodo_Player& p, float x, float y) {
        p.qorpad->GetStick(0)->gX = x;
        p.qorpad->GetStick(0)->gY = y;
    }

    // A ball in play at (x, y, z) moving by (xvel, zvel) per step, last hit by `by` (0: the ball machine).
    static TBallPtr Ball(float x, float y, float z, float xvel, float zvel, int by, int state = TBall::INPLAY) {
        TBallPtr b = TBall::New();
        b->x = x, b->y = y, b->z = z;
        b->xvel = xvel, b->zvel = zvel;
        b->lasthitby = by;
        b->state = state;
        b->hitspeed = 1.0f;
        return b;
    }
};

}  // namespace matchtest
