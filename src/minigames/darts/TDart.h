#pragma once
// One dart. For now only its fields and the type-level list of the three darts of a turn (ids 1 to 3),
// which the darts set-up fills.
#include <list>
#include <memory>

class TDart;
using TDartPtr = std::shared_ptr<TDart>;

class TDart {
public:
    float x = 0;
    float y = 0;
    float vel = 0;
    int id = 0;      // 1 to 3
    int state = 0;   // 0 in hand, 1 in flight, 2 on the board
    int score = 0;

    static std::list<TDartPtr> list;
};
