#include "match/TEngine_Match_Calls.h"

#include "engine3d/Commands_Display.h"
#include "engine3d/TSprite.h"
#include "match/TBall.h"

namespace matchcalls {

void PlayerSetUp3D(TVirodo_Player&, int, int) {}
void PlayerUpdate(TVirodo_Player&) {}
void PlayerRender(TVirodo_Player&, float) {}
void PlayerFree3D(TVirodo_Player&) {}
void PlayerLoadEngine() {}
int PlayerButtonHits(const TVirodo_Player&) {
    return 0;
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
    if (const TBallPtr ball = TBall::GetActiveBall()) ball->DrawServeMeter();
}

void TargetUpdateAll() {}
void TargetRenderAll() {}
void TargetClearAll() {}
void EmitterUpdateAll() {}
void EmitterClearAll() {}
void SetUpTraining() {}
void DoTrainingScore() {}

void FreeMasterMeshes() {
    if (TBall::ballmesh) FreeEntity(TBall::ballmesh);
    if (TBall::landspot) FreeEntity(TBall::landspot);
}

}  // namespace matchcalls
