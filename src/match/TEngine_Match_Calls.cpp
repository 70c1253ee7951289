/*
 * Thin forwarding functions that let the match engine drive the players, the balls, the drill
 * rings and the ball machine through one narrow interface. Each call passes straight to the type's
 * own member or static function. Only the serve meter and the release of the master meshes add any
 * logic of their own.
 */
#include "match/TEngine_Match_Calls.h"

#include "career/TVirodo_Player.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/TSprite.h"
#include "match/TBall.h"
#include "match/TBall_Emitter.h"
#include "match/TEngine_Match.h"
#include "match/TTarget.h"

namespace matchcalls {

void PlayerSetUp3D(TVirodo_Player& p, int controller, int facing) {
    p.SetUp3D(controller, facing);
}
void PlayerUpdate(TVirodo_Player& p) {
    p.Update();
}
void PlayerRender(TVirodo_Player& p, float tween) {
    p.Render(tween);
}
void PlayerFree3D(TVirodo_Player& p) {
    p.Free3D();
}
void PlayerLoadEngine() {
    TVirodo_Player::LoadEngine();
}
int PlayerButtonHits(const TVirodo_Player& p) {
    return p.ButtonHits();
}

void BallLoadEngine() {
    TBall::LoadEngine();
}
void BallUpdateAll() {
    TBall::UpdateAll();
}
void BallRenderAll(float tween) {
    TBall::RenderAll(tween);
}
void BallDrawServeMeter() {
    // The meter is drawn only for an active ball; with none, the call does nothing.
    if (const TBallPtr ball = TBall::GetActiveBall()) ball->DrawServeMeter();
}

void TargetUpdateAll() {
    TTarget::UpdateAll();
}
void TargetRenderAll() {
    TTarget::RenderAll();
}
void TargetClearAll() {
    TTarget::ClearAll();
}
void EmitterUpdateAll() {
    TBall_Emitter::UpdateAll();
}
void EmitterClearAll() {
    TBall_Emitter::ClearAll();
}
void SetUpTraining() {
    TEngine_Match::SetUpTraining();
}
void DoTrainingScore() {
    TEngine_Match::DoTrainingScore();
}

void FreeMasterMeshes() {
    // Cleared, so that the next set-up loads them again instead of copying freed masters.
    if (TBall::ballmesh) FreeEntity(TBall::ballmesh);
    if (TBall::landspot) FreeEntity(TBall::landspot);
    if (TBall::shadowmaster) FreeEntity(TBall::shadowmaster);
    if (TVirodo_Player::playermesh) FreeEntity(TVirodo_Player::playermesh);
    // Nulling these after the free makes the null checks in TBall::LoadEngine treat them as
    // missing, so the model, shadow and landing spot are loaded and rescaled again.
    TBall::ballmesh = nullptr;
    TBall::landspot = nullptr;
    TBall::shadowmaster = nullptr;
    TVirodo_Player::playermesh = nullptr;
}

}  // namespace matchcalls
