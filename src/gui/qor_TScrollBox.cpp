/*
 * Builds a box whose children are drawn and updated shifted by minus the scroll bars' values and
 * clipped to the box's inner area. The bars are siblings on the same parent, not children, so the
 * box only reads their values in Update and never moves them itself.
 */
#include "gui/qor_TScrollBox.h"

#include "gui/QorDraw.h"
#include "gui/QorHelpers.h"
#include "gui/qor_GUI.h"
#include "gui/qor_State.h"
#include "gui/qor_TScrollBar.h"
#include "platform/Draw2D.h"

qor_TScrollBox* qor_TScrollBox::Create(const std::string& name, int x, int y, int w, int h, int type, int contentW,
                                       int contentH, qor_TGadget* parent) {
    qor_TScrollBox* b = qor_GUI::New<qor_TScrollBox>();
    b->PopulateGadget(name, x, y, w, h, parent);
    // Each bar takes 18 pixels from the box: 15 for itself and 3 as a gap. With both bars, each is
    // 15 shorter, so they do not overlap and the corner stays empty. The range is the visible size
    // and the max is the content size, e.g. height 200 and content 500 give range 182 and values
    // 0..318.
    if (type == V_SCROLL || type == B_SCROLL) {
        const int len = type == B_SCROLL ? h - 15 : h;
        b->gVScroll = qor_CreateScrollBar(name + ":VScroll", x + w - 15, y, len, 0, contentH, h - 18, parent);
        b->gW = static_cast<float>(w - 18);
    }
    if (type == H_SCROLL || type == B_SCROLL) {
        const int len = type == B_SCROLL ? w - 15 : w;
        b->gHScroll = qor_CreateScrollBar(name + ":HScroll", x, y + h - 15, len, 1, contentW, w - 18, parent);
        b->gH = static_cast<float>(h - 18);
    }
    return b;
}

qor_TScrollBox* qor_CreateScrollBox(const std::string& name, int x, int y, int w, int h, int type, int contentW,
                                    int contentH, qor_TGadget* parent) {
    if (name.empty()) return nullptr;
    return qor_TScrollBox::Create(name, x, y, w, h, type, contentW, contentH, parent);
}

void qor_TScrollBox::Render(float ox, float oy) {
    if (gHidden) return;
    const int x = static_cast<int>(ox + gX);
    const int y = static_cast<int>(oy + gY);
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    if (gBackground == 1) {
        plat::SetColor(gColour[0], gColour[1], gColour[2]);
        plat::SetAlpha(gAlpha);
        // Style 1 draws an outline one pixel outside the rectangle, and style 2 a rectangle grown
        // by one pixel on every side; other values draw no background.
        plat::DrawLine(fx - 1, fy - 1, fx + gW + 1, fy - 1);
        plat::DrawLine(fx + gW + 1, fy, fx + gW + 1, fy + gH + 1);
        plat::DrawLine(fx + gW + 1, fy + gH + 1, fx - 1, fy + gH + 1);
        plat::DrawLine(fx - 1, fy + gH, fx - 1, fy);
    } else if (gBackground == 2) {
        plat::SetColor(gColour[0], gColour[1], gColour[2]);
        plat::SetAlpha(gAlpha);
        plat::DrawRect(fx - 1, fy - 1, gW + 2, gH + 2);
    }
    // Push and Pop bracket the 2-pixel inset clip so it does not outlast the children's drawing.
    qor_State::Push();
    qor_SetViewport(x + 2, y + 2, static_cast<int>(gW - 4), static_cast<int>(gH - 4));
    for (qor_TGadget* c : gChildren) c->Render(static_cast<float>(x + gOX), static_cast<float>(y + gOY));
    qor_State::Pop();
}

void qor_TScrollBox::Update(int ox, int oy) {
    if (UpdateHeldPress(ox, oy) || gHidden) return;
    const int cx = static_cast<int>(ox + gX + gOX);
    const int cy = static_cast<int>(oy + gY + gOY);
    // Children are updated last-drawn first. They use the previous frame's offsets, since the bar
    // values are read afterwards.
    for (int i = static_cast<int>(gChildren.size()) - 1; i >= 0; --i) gChildren[i]->Update(cx, cy);
    if (gVScroll) gOY = -gVScroll->GetValue();
    if (gHScroll) gOX = -gHScroll->GetValue();
    UpdatePointer(ox, oy, qor_MouseIn(static_cast<int>(gX + ox), static_cast<int>(gY + oy), static_cast<int>(gW),
                                      static_cast<int>(gH)) != 0);
}

// 0 picks the vertical bar and any other value the horizontal one; the colour and alpha setters do
// nothing when that bar was not created.
qor_TScrollBar* qor_TScrollBox::Bar(int which) const { return which == 0 ? gVScroll : gHScroll; }

void qor_TScrollBox::SetScrollColour(int r, int g, int b, int which) {
    if (qor_TScrollBar* s = Bar(which)) s->SetColour(r, g, b, 0, 0);
}

void qor_TScrollBox::HexScrollColour(const std::string& colour, int which) {
    if (qor_TScrollBar* s = Bar(which)) s->HexColour(colour, 0, 0);
}

void qor_TScrollBox::SetScrollAlpha(float alpha, int which) {
    if (qor_TScrollBar* s = Bar(which)) s->SetAlpha(alpha, 0, 0);
}
