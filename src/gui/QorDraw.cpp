/*
 * Small drawing helpers over the platform 2D layer: an outlined rectangle, a filled or outlined
 * circle, and a viewport clamped inside the current one.
 */
#include "gui/QorDraw.h"

#include <cmath>

#include "platform/Draw2D.h"

void qordraw_Init() {
    static bool done = false;
    if (done) return;
    done = true;
}

void qor_DrawLineRect(float x, float y, float w, float h) {
    plat::DrawLine(x, y, x + w, y);
    plat::DrawLine(x + w, y, x + w, y + h);
    plat::DrawLine(x + w, y + h, x, y + h);
    plat::DrawLine(x, y + h, x, y);
}

void qor_DrawCircle(float x, float y, float r, int fill) {
    if (fill != 0) {
        plat::DrawOval(x - r, y - r, 2 * r, 2 * r);
        return;
    }
    constexpr float kDeg = 3.14159265358979f / 180.0f;
    float px = x + r;
    float py = y;
    // The outline is 36 chords, 10 degrees apart. It starts at angle 0, at (x + r, y), and the
    // last chord ends back at 360 degrees.
    for (int a = 10; a <= 360; a += 10) {
        const float qx = x + r * std::cos(a * kDeg);
        const float qy = y + r * std::sin(a * kDeg);
        plat::DrawLine(px, py, qx, qy);
        px = qx;
        py = qy;
    }
}

void qor_SetViewport(int x, int y, int w, int h) {
    int vx, vy, vw, vh;
    plat::GetViewport(vx, vy, vw, vh);
    if (x < vx) x = vx;
    if (x > vx + vw) x = vx + vw;
    // The width and height are cut to stay inside the current viewport. With a viewport of 0, 0,
    // 800, 600, x = 700 and w = 200 give w = 100.
    if (x + w > vx + vw) w = vx + vw - x;
    if (y < vy) y = vy;
    if (y > vy + vh) y = vy + vh;
    if (y + h > vy + vh) h = vy + vh - y;
    if (x == vx && y == vy && w == vw && h == vh) return;   // unchanged: spare the batch flush
    plat::SetViewport(x, y, w, h);
}
