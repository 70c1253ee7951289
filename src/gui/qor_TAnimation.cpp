/*
 * Holds animation entries in order; FrameTime and GetFrame read one by index, and NextFrame steps
 * an index, wrapping at the end.
 */
#include "gui/qor_TAnimation.h"

void qor_TAnimation::AddFrame(int cell, float time) {
    qor_TAnimFrame f;
    f.gFrame = cell;
    f.gTime = time;
    gFrames.push_back(f);
}

float qor_TAnimation::FrameTime(int index) const {
    // An out-of-range index gives 0 rather than failing; GetFrame below does the same.
    return index >= 0 && index < static_cast<int>(gFrames.size()) ? gFrames[index].gTime : 0.0f;
}

int qor_TAnimation::GetFrame(int index) const {
    return index >= 0 && index < static_cast<int>(gFrames.size()) ? gFrames[index].gFrame : 0;
}

int qor_TAnimation::NextFrame(int index) const {
    // Only the last index wraps: with 3 entries, index 2 gives 0 and index 0 gives 1.
    return index + 1 == static_cast<int>(gFrames.size()) ? 0 : index + 1;
}
