/*
 * Lays out and draws a checkbox. Refresh places the box image and the caption from the unshifted x
 * position gOrigX, the alignment and the caption width, and each change to text, alignment or
 * position calls it again. The skin image has two frames, and the one drawn depends on the tick
 * state. A release toggles the state and posts EVENT_GADGETACTION with the new value.
 */
#include "gui/qor_TCheckBox.h"

#include "gui/GuiSkin.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_State.h"
#include "platform/Draw2D.h"

plat::ImagePtr qor_TCheckBox::gImage;

namespace {
// Without a loaded skin, layout assumes a 15 by 15 box, the same frame size RefreshSkin cuts, but
// no box is drawn.
int BoxWidth() { return qor_TCheckBox::gImage ? plat::ImageWidth(qor_TCheckBox::gImage) : 15; }
int BoxHeight() { return qor_TCheckBox::gImage ? plat::ImageHeight(qor_TCheckBox::gImage) : 15; }
}  // namespace

void qor_TCheckBox::Refresh() {
    // The font is set only to measure the caption, so Push and Pop keep that font change from
    // reaching later drawing.
    qor_State::Push();
    plat::SetImageFont(gFont);
    const int imgW = BoxWidth();
    const int textW = static_cast<int>(plat::TextWidth(gText));
    if (gAlign == LEFT_ALIGN) {
        gImgX = gOrigX;
        gCapX = gOrigX + imgW + 5;
        gX = static_cast<float>(gOrigX);
    } else {
        gImgX = gOrigX - imgW;
        gCapX = gImgX - (textW + 5);
        gX = static_cast<float>(gCapX);
    }
    gW = static_cast<float>(imgW + 5 + textW);
    qor_State::Pop();
}

void qor_TCheckBox::SetAlign(int align) {
    if (align != LEFT_ALIGN && align != RIGHT_ALIGN) return;
    gAlign = align;
    Refresh();
}

void qor_TCheckBox::SetText(const std::string& text) {
    gText = text;
    Refresh();
}

void qor_TCheckBox::PositionGadget(int x, int y) {
    gOrigX = x;
    gY = static_cast<float>(y);
    Refresh();
}

void qor_TCheckBox::MoveGadget(int dx, int dy) {
    gOrigX += dx;
    gY += dy;
    Refresh();
}

void qor_TCheckBox::Render(float ox, float oy) {
    if (gHidden) return;
    plat::SetColor(gColour[0], gColour[1], gColour[2]);
    plat::SetAlpha(gAlpha);
    plat::SetImageFont(gFont);
    // y is cut to a whole number before drawing, while the x positions are passed unrounded.
    const float y = static_cast<float>(static_cast<int>(gY + oy));
    if (gImage) plat::DrawImage(gImage, ox + gImgX, y, gTicked != 0 ? 1 : 0);
    plat::SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
    plat::DrawText(gText, ox + gCapX, y);
    qor_TGadget::Render(ox, oy);
}

void qor_TCheckBox::UpdateMouseOver(int ox, int oy) {
    qor_GUI::SetCursor(1);
    qor_TGadget::UpdateMouseOver(ox, oy);
}

void qor_TCheckBox::UpdateMouseDown(int ox, int oy) {
    qor_GUI::SetCursor(2);
    qor_TGadget::UpdateMouseDown(ox, oy);
}

void qor_TCheckBox::UpdateMouseRelease(int ox, int oy) {
    // Toggle runs before the event is made, so the event data is the new state.
    Toggle();
    qor_TGadget::UpdateMouseRelease(ox, oy);
    qor_CreateEvent(EVENT_GADGETACTION, this, gTicked, 0, 0);
}

qor_TCheckBox* qor_TCheckBox::Create(const std::string& name, const std::string& text, int x, int y, int align,
                                     qor_TGadget* parent) {
    qor_TCheckBox* c = qor_GUI::New<qor_TCheckBox>();
    // The 1 by 1 size is a placeholder: Refresh sets gW, and gH is set from the box height below.
    c->PopulateGadget(name, x, y, 1, 1, parent);
    c->gOrigX = x;
    // SetText runs first, so the gadget is already laid out with LEFT_ALIGN if SetAlign rejects an
    // alignment other than LEFT_ALIGN or RIGHT_ALIGN.
    c->SetText(text);
    c->SetAlign(align);
    c->gH = static_cast<float>(BoxHeight());
    return c;
}

void qor_TCheckBox::RefreshSkin() {
    // Cuts two 15 by 15 frames, starting at frame 0, for unticked and ticked.
    gImage = plat::LoadAnimImage(qor_SkinPath("checkbox.png"), 15, 15, 0, 2, plat::DEFAULT_IMAGE_FLAGS);
}

qor_TCheckBox* qor_CreateCheckBox(const std::string& name, const std::string& text, int x, int y, int align,
                                  qor_TGadget* parent) {
    if (name.empty()) return nullptr;
    return qor_TCheckBox::Create(name, text, x, y, align, parent);
}
