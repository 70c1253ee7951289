#pragma once
// Translucent swoosh images that drift, swell and pulse over the screen with additive blending. Every
// swoosh made lives for the rest of the run and is recycled once it has faded beyond the screen's edge.
#include <list>
#include <memory>

#include "platform/Image.h"

class TSwoosh;
using TSwooshPtr = std::shared_ptr<TSwoosh>;

class TSwoosh {
public:
    float alph = 0.0f, alphinc = 0.0f;
    float scl = 0.0f, sclinc = 0.0f;
    float y = 0.0f, yinc = 0.0f;   // the first image's y, and the second image's distance from the right edge
    float rot = 0.0f;

    static plat::ImagePtr img1, img2;
    using List = std::list<TSwooshPtr>;
    static std::unique_ptr<List> list;   // null until the first swoosh

    // A new swoosh at rest, appended to the list.
    static TSwooshPtr New();
    // Loads the two images and makes n swooshes with random motion.
    static int SetUp(int n);
    void Reset();
    static int UpdateAll();
    void Update();
    static int DrawAll();
    void Draw();
};
