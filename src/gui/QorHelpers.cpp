/*
 * Hit and visibility tests that answer 1 or 0, worked out from the platform's pointer position and
 * current viewport; nothing here keeps state of its own.
 */
#include "gui/QorHelpers.h"

#include <cmath>
#include <cstdlib>

#include "platform/Draw2D.h"
#include "platform/Input.h"

int qor_MouseIn(int x, int y, int w, int h) {
    const int mx = plat::MouseX();
    const int my = plat::MouseY();
    // The edges count as inside: with x=10 and w=20, both mx=10 and mx=30 answer 1.
    return (mx >= x && mx <= x + w && my >= y && my <= y + h) ? 1 : 0;
}

int qor_MouseInCircle(int x, int y, int r) {
    const int dx = std::abs(x - plat::MouseX());
    const int dy = std::abs(y - plat::MouseY());
    return std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy) < r ? 1 : 0;
}

int qor_IsInViewport(int x, int y, int w, int h) {
    int vx, vy, vw, vh;
    plat::GetViewport(vx, vy, vw, vh);
    // A rectangle that only touches an edge counts as visible: with vx=0, a rectangle at x=-10
    // with w=10 reaches 0 and passes.
    const bool horiz = (x < vx && x + w >= vx) || (x >= vx && x <= vx + vw);
    const bool vert = (y < vy && y + h >= vy) || (y >= vy && y <= vy + vh);
    return horiz && vert ? 1 : 0;
}

void qor_VirtualGraphics(int w, int h) {
    plat::SetVirtualResolution(w, h);
}
