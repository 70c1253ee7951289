#pragma once
// A kart driver: id 1 is the player, computer drivers count from 2.
#include <list>
#include <memory>
#include <string>

class TDriver {
public:
    int id = 0;
    std::string name;
    int lastracetime = 0;              // ms from the start to the end of the last lap; 0 until then
    std::list<std::string> l_laptimes; // lap times in ms as decimal text

    static std::list<std::shared_ptr<TDriver>> list;
    static int ClearAll();
};
using TDriverPtr = std::shared_ptr<TDriver>;
