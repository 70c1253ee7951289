/*
 * Lays out a group's visible children on each axis by alignment. Alignment 0 packs them from the
 * start with gaps, 1 centres each one on the midline, and 2 packs them back from the far end.
 * Refresh walks the children in order with a running coordinate per axis: Start gives the first
 * value, PreAdjust shifts it by the child's size, and Advance moves it on.
 */
#include "gui/qor_TGroup.h"

#include "gui/qor_GUI.h"

namespace {
int Start(int align, float size) {
    if (align == 1) return static_cast<int>(size / 2);
    if (align == 2) return static_cast<int>(size);
    return 0;
}
int PreAdjust(int align, int c, float childSize) {
    if (align == 1) return static_cast<int>(c - childSize / 2);
    if (align == 2) return static_cast<int>(c - childSize);
    return c;
}
int Advance(int align, int c, float childSize, int gap, float size) {
    if (align == 0) return static_cast<int>(c + childSize + gap);
    // Centred children all return to the midline, so each is centred alone rather than stacked.
    // With a width of 100 and a child 40 wide, the child sits at x 30.
    if (align == 1) return static_cast<int>(size / 2);
    if (align == 2) return c - gap;
    return c;
}
}  // namespace

void qor_TGroup::Refresh() {
    int cx = Start(gXAlign, gW);
    int cy = Start(gYAlign, gH);
    for (size_t i = 0; i < gChildren.size(); ++i) {
        qor_TGadget* c = gChildren[i];
        // Hidden children take no space.
        if (c->gHidden) continue;
        cx = PreAdjust(gXAlign, cx, c->gW);
        cy = PreAdjust(gYAlign, cy, c->gH);
        // Any other alignment value puts the child at 0 on that axis.
        c->SetTopLeft(gXAlign >= 0 && gXAlign <= 2 ? cx : 0, gYAlign >= 0 && gYAlign <= 2 ? cy : 0);
        cx = Advance(gXAlign, cx, c->gW, gXGap, gW);
        cy = Advance(gYAlign, cy, c->gH, gYGap, gH);
    }
}

qor_TGroup* qor_TGroup::Create(const std::string& name, int x, int y, int w, int h, int xalign, int yalign,
                               qor_TGadget* parent) {
    qor_TGroup* g = qor_GUI::New<qor_TGroup>();
    g->PopulateGadget(name, x, y, w, h, parent);
    g->gXAlign = xalign;
    g->gYAlign = yalign;
    // A group clips its children without the boundary inset, and it collects its children's
    // events.
    g->gRenderBoundaries = 0;
    g->SetChildEvents(1);
    return g;
}

qor_TGroup* qor_CreateGroup(const std::string& name, int x, int y, int w, int h, int xalign, int yalign,
                            qor_TGadget* parent) {
    if (name.empty()) return nullptr;
    return qor_TGroup::Create(name, x, y, w, h, xalign, yalign, parent);
}
