#include "match/TEngine_Match_Calls.h"

namespace matchcalls {

void PlayerSetUp3D(TVirodo_Player&, int, int) {}
void PlayerUpdate(TVirodo_Player&) {}
void PlayerRender(TVirodo_Player&, float) {}
void PlayerFree3D(TVirodo_Player&) {}
void PlayerLoadEngine() {}
int PlayerButtonHits(const TVirodo_Player&) {
    return 0;
}

void BallLoadEngine() {}
void BallUpdateAll() {}
void BallRenderAll(float) {}
void BallDrawServeMeter() {}

void TargetUpdateAll() {}
void TargetRenderAll() {}
void TargetClearAll() {}
void EmitterUpdateAll() {}
void EmitterClearAll() {}
void SetUpTraining() {}
void DoTrainingScore() {}

void FreeMasterMeshes() {}

}  // namespace matchcalls
