// Keyframe posing arrives with the animation work; until then an animated entity keeps its rest pose.
#include "engine3d/TAnimation.h"

void TAnimation::AnimateMesh(TEntity&, float, int, int) {}
void TAnimation::AnimateMesh2(TEntity&, float, int, int) {}
