/*
 * Saves and restores the 2D drawing state on a stack: Push records colour, clear colour, alpha,
 * origin, viewport, blend, font, rotation and scale, and Pop restores the last saved set. The
 * clear colour is read from a local mirror, so it is tracked only when set through
 * qor_SetClsColour.
 */
#include "gui/qor_State.h"

#include <vector>

#include "gui/QorDraw.h"
#include "platform/Draw2D.h"

namespace {
// Function-local static, so the stack exists from its first use.
std::vector<qor_State>& Stack() {
    static std::vector<qor_State> list;
    return list;
}
// The drawing layer has no getter for the clear colour, so the last one set through here is remembered.
std::array<int, 3> gClsMirror{0, 0, 0};
}  // namespace

// Sets the mirror together with the layer, so the value Push reads matches what was set.
void qor_SetClsColour(int r, int g, int b) {
    gClsMirror = {r, g, b};
    plat::SetClsColor(r, g, b);
}

void qor_State::Push() {
    qor_State s;
    // Every field is read back from the drawing layer except the clear colour, which has no
    // getter.
    plat::GetColor(s.gColour[0], s.gColour[1], s.gColour[2]);
    s.gClsColour = gClsMirror;
    s.gAlpha = plat::GetAlpha();
    plat::GetOrigin(s.gOrigin[0], s.gOrigin[1]);
    plat::GetViewport(s.gViewport[0], s.gViewport[1], s.gViewport[2], s.gViewport[3]);
    s.gBlend = plat::GetBlend();
    s.gFont = plat::GetImageFont();
    s.gRotation = plat::GetRotation();
    plat::GetScale(s.gXScale, s.gYScale);
    Stack().push_back(std::move(s));
}

void qor_State::Pop() {
    if (Stack().empty()) return;  // unpaired pop: leave the state alone
    // Moved out before pop_back so the saved font handle is not lost with the stack entry.
    qor_State s = std::move(Stack().back());
    Stack().pop_back();
    plat::SetColor(s.gColour[0], s.gColour[1], s.gColour[2]);
    // Restored through qor_SetClsColour rather than the layer directly, so the mirror follows the
    // restored value.
    qor_SetClsColour(s.gClsColour[0], s.gClsColour[1], s.gClsColour[2]);
    plat::SetAlpha(s.gAlpha);
    plat::SetOrigin(s.gOrigin[0], s.gOrigin[1]);
    int vx, vy, vw, vh;
    plat::GetViewport(vx, vy, vw, vh);
    // The viewport is set only when the current one differs from the saved one.
    if (vx != s.gViewport[0] || vy != s.gViewport[1] || vw != s.gViewport[2] || vh != s.gViewport[3])
        plat::SetViewport(s.gViewport[0], s.gViewport[1], s.gViewport[2], s.gViewport[3]);
    plat::SetBlend(s.gBlend);
    plat::SetImageFont(s.gFont);
    plat::SetRotation(s.gRotation);
    plat::SetScale(s.gXScale, s.gYScale);
}

int qor_State::Depth() { return static_cast<int>(Stack().size()); }
// Drops every saved state without restoring any of them.
void qor_State::Clear() { Stack().clear(); }
