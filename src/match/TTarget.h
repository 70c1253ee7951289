#pragma once
// A drill's target ring, laid flat on the far half of the court: a first bounce inside it scores 50, 25
// or 10 by the ring it lands in; the ring then shows the hit, fades and reappears elsewhere. A service
// target alternates between the two service boxes. A match has no target and every call does nothing.
#include <array>
#include <list>
#include <memory>

#include "engine3d/EngineHandles.h"

class TTarget;
using TTargetPtr = std::shared_ptr<TTarget>;

class TTarget {
public:
    // Where a target is placed: anywhere on the far half, or in the +x or the -x service box.
    static constexpr int CTYPE_NORMAL = 0, CTYPE_SERVICEL = 1, CTYPE_SERVICER = 2;

    std::array<TSpritePtr, 4> target;   // waiting, hit in the centre, the middle ring, the outer ring
    int x = 0, z = 0;
    float size = 0.0f;   // outer radius, and the sprites' scale
    int state = 0;       // 0 just made, 1 waiting, 2 centre hit, 3 middle hit, 4 outer hit
    float alph = 0.0f;   // single precision: from 0.9 it passes below 0 in the 37th step of the fade
    int targettype = CTYPE_NORMAL;

    using List = std::list<TTargetPtr>;
    static std::unique_ptr<List> list;   // made with the first target, never dropped

    static int Create(int type, float size);
    static int ClearAll();
    static int UpdateAll();
    static int CheckTargetHitAll(int x, int z);
    static int RenderAll();

    int Kill();
    int Update();
    int CheckTargetHit(int x, int z);
    int Render();
    int ResetPosition();
};
