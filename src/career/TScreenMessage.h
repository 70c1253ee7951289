#pragma once
// Timed on-screen notices (text, image or both) drawn over the frame on the game clock. Notices created one
// after another at one position play one after another, 500 ms apart.
#include <list>
#include <memory>
#include <string>

#include "platform/Image.h"

class TScreenMessage {
public:
    int x = 0;
    int y = 0;
    std::string message;
    int starttime = 0;
    int delaytime = 0;
    int finishtime = 0;
    float alfa = 0.0f;
    float scl = 0.0f;
    int r = 0;
    int g = 0;
    int b = 0;
    plat::ImagePtr img;

    using List = std::list<std::shared_ptr<TScreenMessage>>;
    static std::unique_ptr<List> list;   // null until the first notice

    // x + y == 0 places it at the default point (gScreenW / 2, (gScreenH / 5) * 2). Screen pixels.
    static int Create(int x, int y, const std::string& message, int delaytime, float scl, int r, int g, int b,
                      const plat::ImagePtr& img = nullptr);
    static int Count();
    static int DrawAll();
    static int ClearAll();
    int Draw();
};
