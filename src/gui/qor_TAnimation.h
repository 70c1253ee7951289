#pragma once
// A list of animation entries, stepped by the user with NextFrame.
#include <memory>
#include <vector>

#include "gui/qor_TAnimFrame.h"

class qor_TAnimation {
public:
    std::vector<qor_TAnimFrame> gFrames;
    int gStart = 0;

    static std::shared_ptr<qor_TAnimation> Create() { return std::make_shared<qor_TAnimation>(); }
    void AddFrame(int cell, float time);
    void SetStart(int start) { gStart = start; }
    float FrameTime(int index) const;
    int GetFrame(int index) const;
    int NextFrame(int index) const;
};
