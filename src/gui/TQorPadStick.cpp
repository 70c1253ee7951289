/*
 * Each poll rebuilds the stick from its mappings. A hat turns its fraction of a turn into x and y;
 * other mappings feed the axis and direction they were set up with, and presses are counted per
 * direction. Axes, Angle and Down then read the stored x and y through rounding or the deadzone,
 * and Hit takes one direction's presses.
 */
#include "gui/TQorPadStick.h"

#include <cmath>
#include <numbers>

#include "gui/TQorControlMapHat.h"

namespace {

// Drops the rounding residue of sin/cos at the quarter turns, so a straight hat push reads exactly 0 and ±1.
float Snap(double v) {
    return std::fabs(v) < 1e-9 ? 0.0f : static_cast<float>(v);
}

float ReadAxis(float v, int analogue, float d) {
    // Digital rounds half away from zero, so -0.6 reads -1 and 0.4 reads 0. Analogue drops
    // magnitudes under the deadzone and rescales the rest: with 0.125, 0.5625 reads 0.5 and
    // -0.5625 reads -0.5.
    if (!analogue) return static_cast<float>(static_cast<int>(v < 0.0f ? v - 0.5f : v + 0.5f));
    if (std::fabs(v) < std::fabs(d)) return 0.0f;
    if (v > 0.0f) return (v - d) / (1.0f - d);
    if (v < 0.0f) return (v + d) / (1.0f - d);
    return 0.0f;
}

}  // namespace

int TQorPadStick::Poll(int port) {
    gInput = 0;
    gX = 0.0f;
    gY = 0.0f;
    std::array<int, 4> hits{};
    for (auto& map : gMaps) {
        // A hat mapping carries no stick axis, so it is told apart by its type and placed by its
        // angle instead.
        if (dynamic_cast<TQorControlMapHat*>(map.get())) {
            float v = map->GetValue(port);
            float hx = 0.0f, hy = 0.0f;
            if (v > -1.0f) {
                // Fraction 0 gives up (0, -1) and 0.25 gives right (1, 0), turning clockwise
                // because y grows downward.
                double a = static_cast<double>(v) * 2.0 * std::numbers::pi;
                hx = Snap(std::sin(a));
                hy = Snap(-std::cos(a));
            }
            if (std::fabs(hx) > std::fabs(gX)) gX = hx;
            if (std::fabs(hy) > std::fabs(gY)) gY = hy;
            int h = map->GetHits(port);
            // Only a straight push files presses: a diagonal at 0.125 gives about 0.707 on each
            // axis, so its hits go to no direction.
            if (hx == -1.0f) hits[LEFT] += h;
            if (hx == 1.0f) hits[RIGHT] += h;
            if (hy == -1.0f) hits[UP] += h;
            if (hy == 1.0f) hits[DOWN] += h;
            continue;
        }
        float v = map->GetValue(port);
        const int r = map->GetRange();
        const int axis = map->GetAxis();
        // A half-axis mapping takes the sign of its direction: with range -1, a key's 1 becomes
        // -1.
        if (r != 0) v = std::fabs(v) * static_cast<float>(r);
        if (axis == 0 && std::fabs(v) > std::fabs(gX)) gX = v;
        if (axis == 1 && std::fabs(v) > std::fabs(gY)) gY = v;
        int h = map->GetHits(port);
        if (axis == 0) {
            // Hits go by the mapping's direction, or for a whole axis by the sign seen in this
            // poll; at exactly 0 they go to no direction.
            if (r == 1 || (r == 0 && v > 0.0f)) hits[RIGHT] += h;
            else if (r == -1 || (r == 0 && v < 0.0f)) hits[LEFT] += h;
        } else if (axis == 1) {
            if (r == 1 || (r == 0 && v > 0.0f)) hits[DOWN] += h;
            else if (r == -1 || (r == 0 && v < 0.0f)) hits[UP] += h;
        }
    }
    for (int i = 0; i < 4; ++i) {
        gHits[static_cast<size_t>(i)] += hits[static_cast<size_t>(i)];
        if (hits[static_cast<size_t>(i)] > 0) gInput = 1;
    }
    if (gX != 0.0f || gY != 0.0f) gInput = 1;
    return 0;
}

int TQorPadStick::Flush() {
    gX = 0.0f;
    gY = 0.0f;
    gHits.fill(0);
    return 0;
}

int TQorPadStick::Axes(float& x, float& y) const {
    x = ReadAxis(gX, gAnalogue, gDeadzone);
    y = ReadAxis(gY, gAnalogue, gDeadzone);
    return 0;
}

int TQorPadStick::Hit(int direction) {
    if (direction < 0 || direction > 3) return 0;
    int n = gHits[static_cast<size_t>(direction)];
    gHits[static_cast<size_t>(direction)] = 0;
    return n;
}

float TQorPadStick::Angle() const {
    float x = 0.0f, y = 0.0f;
    Axes(x, y);
    // atan2(0, 0) is 0, so a centred stick reports 0 degrees, the same as right.
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)) * 180.0 / std::numbers::pi);
}

float TQorPadStick::Down() const {
    const float m = std::sqrt(gX * gX + gY * gY);
    float down = 0.0f;
    if (!gAnalogue) {
        down = static_cast<float>(static_cast<int>(m + 0.5f));
    } else if (m >= gDeadzone) {
        down = (m - gDeadzone) / (1.0f - gDeadzone);
    }
    return down > 1.0f ? 1.0f : down;
}

std::unique_ptr<TQorPadStick> TQorPadStick::Create(int analogue) {
    auto s = std::make_unique<TQorPadStick>();
    s->gAnalogue = analogue;
    return s;
}
