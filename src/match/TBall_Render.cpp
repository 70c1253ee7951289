// Drawing the balls: each ball between its last two logic positions with its shadow and bounce mark, the
// landing spot of an incoming ball, and the serve meter beside a human server.
#include <cmath>

#include "career/TVirodo_Player.h"
#include "engine3d/Commands_Camera.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/TCamera.h"
#include "engine3d/TEntity.h"
#include "engine3d/TSprite.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "platform/Draw2D.h"
#include "shell/Drawing.h"
#include "shell/GameClock.h"
#include "shell/Panel.h"

int TBall::meterfadetime = 0;
int TBall::meterx = 0;
int TBall::metery = 0;

namespace {

using M = TEngine_Match;

constexpr float kSpriteHeight = 2.0f;   // the flat sprites lie just above the court

}  // namespace

bool TBall::ProjectWithMatchCamera(float px, float py, float pz, float& sx, float& sy) {
    sx = sy = 0.0f;
    if (!M::camera) return false;   // no court scene: nothing can be placed on the screen
    CameraProject(M::camera, px, py, pz);
    sx = ProjectedX();
    sy = ProjectedY();
    return true;
}

int TBall::RenderAll(float tween) {
    HideEntity(landspot);
    if (!list) return 0;
    for (const auto& ball : *list) ball->Render(tween);
    return 0;
}

int TBall::Render(float t) {
    const float rx = x * t + oldx * (1.0f - t);
    const float ry = y * t + oldy * (1.0f - t);
    const float rz = z * t + oldz * (1.0f - t);
    PositionEntity(mesh, rx, ry, rz);
    EntityAlpha(mesh, ballalpha);

    PositionEntity(shadow, rx, kSpriteHeight, rz);
    const bool farOut = std::fabs(x) > 2.0f * M::gSideLine2 || std::fabs(z) > 2.0f * M::gBaseLine1;
    EntityAlpha(shadow, farOut ? 0.0f : ballalpha * 0.8f);

    PositionEntity(bounce, lastbouncex, kSpriteHeight, lastbouncez);
    EntityAlpha(bounce, bouncealpha);

    // Where an incoming ball will first bounce, for the human, never for the human's own shot.
    if (bouncecount == 0 && (state == SERVED || state == INPLAY)) {
        const auto human = M::GetHumanPlayer();
        if (human && human->id != lasthitby && landspot) {
            ShowEntity(landspot);
            PositionEntity(landspot, firstbouncex, kSpriteHeight, firstbouncez);
        }
    }
    return 0;
}

int TBall::DrawServeMeter() {
    if (state <= TOSS) servemeteralpha = 1.0f;
    if (gGameTime > meterfadetime + 10) {
        servemeteralpha -= 0.015f;
        meterfadetime = gGameTime;
    }
    if (servemeteralpha < 0.0f) {
        servemeteralpha = 0.0f;
        return 0;
    }
    const auto server = M::GetServer();
    if (server && server->controller != 1) {
        meterx = metery = -1000;   // off the screen while the computer serves
        return 0;
    }
    if (server) {
        float sx = 0.0f, sy = 0.0f;
        if (ProjectWithMatchCamera(server->x, 0.0f, server->z, sx, sy)) {
            meterx = static_cast<int>(sx - 100.0f);
            metery = static_cast<int>(sy);
            if (meterx < 10) meterx = 10;
        }
    }
    const int panelH = static_cast<int>(maxservepower + 6.0f);
    if (metery - panelH < 10) metery = panelH + 10;
    DrawPanel(meterx, metery - panelH, 30, panelH, "FFFFFF", servemeteralpha);

    float p = servepower;
    if (servepower == 0.0f && state == TOSS) {
        const float frame = mesh ? mesh->AnimTime() : 0.0f;
        const float a = frame * frame / 10.0f;
        p = a > maxservepower ? maxservepower - (a - maxservepower) : a;
    }
    plat::SetColor(255, static_cast<int>(255.0f - p * 1.6f), 0);
    plat::SetAlpha(servemeteralpha);
    plat::DrawRect(static_cast<float>(meterx + 4), static_cast<float>(metery - 4), 22.0f, -p);
    ResetDrawing("FFFFFF", 1.0f, 1.0f, 0.0f, plat::ALPHABLEND);
    return 0;
}
