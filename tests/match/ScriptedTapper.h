#pragma once
// A scripted new player on the human's pad: he taps the plain shot key whenever the opponent's ball is live
// (so he runs to the ball as the computer does and swings at contact), and serves by bouncing the ball, then
// tapping during the toss at a sloppy power. Shared by the tuning tests and the balance benchmark.
#include "career/TVirodo_Player.h"
#include "engine3d/TEntity.h"
#include "gui/TQorPad.h"
#include "gui/TQorPadButton.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "services/Random.h"

namespace matchtest {

class ScriptedTapper {
public:
    // Taps the shot key once.
    static void Tap(TVirodo_Player& p) {
        if (p.qorpad) {
            if (TQorPadButton* b = p.qorpad->GetButton(1)) b->gHits = 1;
        }
    }

    // The input for the coming logic step, the human at index humanSlot of the match's players. True while the
    // computer's ball is live (the moment an aiming player holds his key).
    bool Step(TVirodo_Player& human, int humanSlot, const TVirodo_Player& cpu) {
        using M = TEngine_Match;
        const TBallPtr ball = TBall::GetActiveBall();
        const bool rally = M::state == M::INPLAY && ball && ball->state != TBall::DEAD && ball->lasthitby == cpu.id;
        if (M::state == M::SERVICE && M::server == humanSlot && M::CheckPlayersReady() == 1) {
            const bool tossing = ball && ball->state == TBall::TOSS;
            if (!tossing && human.mesh && human.mesh->Animating() == 0) {
                Tap(human);   // bounce the ball, then the toss follows
                goal_ = static_cast<float>(Rnd(0.5, 1.4));
            } else if (tossing && TBall::servepower == 0.0f && ball->mesh && human.mesh) {
                const float v = ball->mesh->AnimTime() * human.mesh->AnimTime() / 10.0f / TBall::maxservepower;
                if (v >= goal_) Tap(human);
            }
        } else if (rally) {
            Tap(human);
        }
        return rally;
    }

private:
    float goal_ = 0.0f;   // the serve power his tap lands at, as a share of the meter
};

}  // namespace matchtest
