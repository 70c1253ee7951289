#pragma once
// The match engine's calls into the players on court, the balls' tuning, stepping and drawing, the drills'
// target rings and the ball machine. The engine calls these and nothing else of those types.
class TVirodo_Player;

namespace matchcalls {

// Players on court.
void PlayerSetUp3D(TVirodo_Player& p, int controller, int facing);
void PlayerUpdate(TVirodo_Player& p);
void PlayerRender(TVirodo_Player& p, float tween);
void PlayerFree3D(TVirodo_Player& p);
void PlayerLoadEngine();
int PlayerButtonHits(const TVirodo_Player& p);   // presses of the four shot buttons

// Balls.
void BallLoadEngine();
void BallUpdateAll();
void BallRenderAll(float tween);
void BallDrawServeMeter();

// Drills: the rings, the ball machine, the drill's set-up and its score.
void TargetUpdateAll();
void TargetRenderAll();
void TargetClearAll();
void EmitterUpdateAll();
void EmitterClearAll();
void SetUpTraining();
void DoTrainingScore();

// The master meshes of the ball and the players, freed at shutdown.
void FreeMasterMeshes();

}  // namespace matchcalls
