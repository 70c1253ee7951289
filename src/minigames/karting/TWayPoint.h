#pragma once
// A point of the track with an order number: racing-line waypoints, pit-lane waypoints and wall points.
#include <list>
#include <memory>

class TWayPoint {
public:
    int id = 0;
    int x = -1;
    int y = -1;

    static std::shared_ptr<TWayPoint> Create(int id, int x, int y);
    // Orders by ascending id; never 0.
    int Compare(const TWayPoint& other) const { return other.id < id ? 1 : -1; }
};
using TWayPointPtr = std::shared_ptr<TWayPoint>;
using TWayPointList = std::list<TWayPointPtr>;

// A lap or sector line across the road; line 1 is the start and finish line.
class TWayLine {
public:
    int id = 0;
    int x1 = -1;
    int y1 = -1;
    int x2 = -1;
    int y2 = -1;

    static std::shared_ptr<TWayLine> Create(int id, int x1, int y1);
    int Compare(const TWayLine& other) const { return other.id < id ? 1 : -1; }
};
using TWayLinePtr = std::shared_ptr<TWayLine>;
using TWayLineList = std::list<TWayLinePtr>;
