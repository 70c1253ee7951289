// Places a player's scene objects once per drawn frame, between the last two logic steps: shadow, avatar
// (held over its court position while a dive or volley swings the pelvis aside), the highlight ring of the
// human during a serve's set-up, and the human's aim cursor sized by the skill of the stroke to come.
#include "career/TVirodo_Player.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSprite.h"
#include "engine3d/TEntity.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "services/LineIntersection.h"
#include "services/TInterceptPoint.h"

int TVirodo_Player::Render(float t) {
    const float rx = x * t + oldx * (1.0f - t);
    const float ry = y * t + oldy * (1.0f - t);
    const float rz = z * t + oldz * (1.0f - t);

    PositionEntity(shadow, rx, 0.0f, rz);
    RotateEntity(mesh, 0.0f, direction, 0.0f);
    float px = 0.0f;
    if (mesh && (PlayerDiving() || PlayerVolleying())) {
        // A model without the pelvis bone has no offset to hold.
        const TEntityPtr pelvis = FindChild(mesh, "Base HumanPelvis");
        if (pelvis) px = EntityX(pelvis, 0);
    }
    if (z >= 0.0f) PositionEntity(mesh, rx - px, ry, rz);
    else PositionEntity(mesh, rx + px, ry, rz);

    if (controller == 1 && TEngine_Match::state == TEngine_Match::SERVICE) {
        highlightalpha += 0.02f;
        if (highlightalpha > 0.8f) highlightalpha = 0.8f;
    } else {
        highlightalpha -= 0.02f;
        if (highlightalpha < 0.0f) highlightalpha = 0.0f;
    }
    EntityAlpha(highlight, highlightalpha);
    PositionEntity(highlight, rx, 0.0f, rz);

    HideEntity(target);
    const TBallPtr ball = TBall::GetActiveBall();
    if (controller != 1 || gShowTarget == 0 || state != 1 || !ball || ball->lasthitby == id) return 0;
    const bool serving = mesh && mesh->AnimSeq() == CANIM_SERVE;
    if (!serving && ball->state != TBall::INPLAY) return 0;

    int skill = 0;
    if (TEngine_Match::state == TEngine_Match::SERVICE) {
        skill = abServe;
    } else {
        const TInterceptPoint cross = GetLineIntercept(x - 1000.0f, z, x + 1000.0f, z, ball->x, ball->z,
                                                       ball->x + ball->xvel * 100.0f, ball->z + ball->zvel * 100.0f);
        const float p = cross.intercept_AB;
        if (facing == 1) skill = p >= 0.5f ? abForehand : abBackhand;
        else if (facing == 2) skill = p <= 0.5f ? abForehand : abBackhand;
    }
    const float size = static_cast<float>((20 - skill) * 4 + 30);
    ScaleEntity(target, size, size, size);
    ShowEntity(target);
    PositionEntity(target, targetx, 0.0f, targetz);
    return 0;
}
