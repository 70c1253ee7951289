/*
 * Draws a gadget whose content comes from the fDraw callback. It saves drawing state, clips to the
 * canvas rectangle, moves the origin to the top-left corner, clears to gColour when gBackground is
 * set, runs the callback, restores state and then draws the children. With gEvents set, a press
 * posts EVENT_GADGETACTION and a release posts EVENT_GADGETSELECT, each carrying the pointer
 * position relative to the canvas.
 */
#include "gui/qor_TCanvas.h"

#include "gui/QorDraw.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_State.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"

void qor_TCanvas::Render(float ox, float oy) {
    if (gHidden) return;
    // Push comes before the viewport, origin and alpha changes, and Pop comes before the base
    // Render, so child gadgets draw with the outer state rather than this clip and origin.
    qor_State::Push();
    qor_SetViewport(static_cast<int>(gX + ox), static_cast<int>(gY + oy), static_cast<int>(gW),
                    static_cast<int>(gH));
    plat::SetOrigin(gX + ox, gY + oy);
    plat::SetAlpha(gAlpha);
    if (gBackground) {
        qor_SetClsColour(gColour[0], gColour[1], gColour[2]);
        plat::Cls();
    }
    if (fDraw) fDraw();
    qor_State::Pop();
    qor_TGadget::Render(ox, oy);
}

void qor_TCanvas::UpdateMouseOver(int ox, int oy) {
    if (gEvents) qor_GUI::SetCursor(1);
    qor_TGadget::UpdateMouseOver(ox, oy);
}

void qor_TCanvas::UpdateMouseDown(int ox, int oy) {
    if (gEvents) qor_GUI::SetCursor(2);
    qor_TGadget::UpdateMouseDown(ox, oy);
    if (gEvents) {
        // For example, a canvas at gX 100 under a parent offset ox 20, with the pointer at x 150,
        // reports x 30.
        qor_CreateEvent(EVENT_GADGETACTION, this, 0, static_cast<int>(plat::MouseX() - (gX + ox)),
                        static_cast<int>(plat::MouseY() - (gY + oy)));
    }
}

void qor_TCanvas::UpdateMouseRelease(int ox, int oy) {
    qor_TGadget::UpdateMouseRelease(ox, oy);
    if (gEvents) {
        qor_CreateEvent(EVENT_GADGETSELECT, this, 0, static_cast<int>(plat::MouseX() - (gX + ox)),
                        static_cast<int>(plat::MouseY() - (gY + oy)));
    }
}

qor_TCanvas* qor_TCanvas::Create(const std::string& name, int x, int y, int w, int h, qor_TGadget* parent) {
    qor_TCanvas* c = qor_GUI::New<qor_TCanvas>();
    c->PopulateGadget(name, x, y, w, h, parent);
    return c;
}

qor_TCanvas* qor_CreateCanvas(const std::string& name, int x, int y, int w, int h, qor_TGadget* parent) {
    // An empty name returns null and creates no gadget.
    if (name.empty()) return nullptr;
    return qor_TCanvas::Create(name, x, y, w, h, parent);
}
