#pragma once
// Coloured lines on the ground plane of the match court, drawn over the 3D view and faded out frame by
// frame at the karting speed of the current difficulty. A line leaves the list once it has faded.
#include <list>
#include <memory>

class TLine;
using TLinePtr = std::shared_ptr<TLine>;

class TLine {
public:
    float x1 = 0.0f, y1 = 0.0f;   // the court point (x1, 0, y1)
    float x2 = 0.0f, y2 = 0.0f;
    int r = 0, g = 0, b = 0;
    float fade = 1.0f;

    using List = std::list<TLinePtr>;
    static std::unique_ptr<List> list;   // null until the first line

    static int Create(int x1, int y1, int x2, int y2, int r, int g, int b);
    static int ClearAll();
    // Draws and fades every line; lines that fade out leave the list during the walk.
    static int DrawAll();
    int Draw();
};
