/*
 * Draws a skinned progress bar: a frame of 10-pixel corners and edges, an unfilled tail, a fill
 * sized by gValue from 0 to 100, an optional faint design overlay and a caption. SetValue clamps
 * the value and posts a GADGETACTION event carrying it. Refresh only recomputes the caption's x.
 * The slices and the design image are static and shared, and RefreshSkin reloads them.
 */
#include "gui/qor_TProgressBar.h"

#include "gui/GuiSkin.h"
#include "gui/QorText.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_State.h"
#include "platform/Draw2D.h"

qor_SkinSlices qor_TProgressBar::gImage;
plat::ImagePtr qor_TProgressBar::gDesign;

void qor_TProgressBar::Render(float ox, float oy) {
    if (gHidden) return;
    const float x = static_cast<float>(static_cast<int>(gX + ox));
    const float y = static_cast<float>(static_cast<int>(gY + oy));
    const float w = gW;
    const float h = gH;
    plat::SetColor(gBarColour[0][0], gBarColour[0][1], gBarColour[0][2]);
    plat::SetAlpha(gAlpha);
    plat::SetImageFont(gFont);
    gImage.DrawTile(0, x, y);
    gImage.DrawTile(2, x + w - 10, y);
    gImage.DrawTile(6, x, y + h - 10);
    gImage.DrawTile(8, x + w - 10, y + h - 10);
    gImage.StretchTile(1, x + 10, y, w - 20, 10);
    gImage.StretchTile(7, x + 10, y + h - 10, w - 20, 10);
    gImage.StretchTile(3, x, y + 10, 10, h - 20);
    gImage.StretchTile(5, x + w - 10, y + 10, 10, h - 20);
    // The fill width is taken from the inner width: a bar 210 wide at value 50 gets 200 × 0.5 =
    // 100 pixels.
    const int f = static_cast<int>((w - 10) * (gValue / 100.0));
    // The unfilled part covers the rest of the inner area in the first bar colour.
    gImage.StretchTile(4, x + 5 + f, y + 5, (w - 10) - f, h - 10);
    plat::SetColor(gBarColour[1][0], gBarColour[1][1], gBarColour[1][2]);
    // The fill is drawn in the second bar colour and is taller than the unfilled part: it is inset
    // 2 pixels from the top, not 5.
    gImage.StretchTile(4, x + 5, y + 2, static_cast<float>(f), h - 4);
    // The edge lines at both ends of the fill appear only when something is filled.
    if (gValue > 0) {
        plat::DrawLine(x + 4, y + 3, x + 4, y + h - 4);
        plat::DrawLine(x + 5 + f, y + 3, x + 5 + f, y + h - 4);
    }
    // The overlay is drawn only on bars narrower than 406 pixels.
    if (w - 6 < 400 && gDesign) {
        plat::SetColor(255, 255, 255);
        plat::SetAlpha(0.35f);
        plat::DrawImageRect(gDesign, x + 3, y + 2, w - 6, h - 4, 0);
    }
    plat::SetAlpha(1.0f);
    plat::SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
    // gCapX already includes gX, so the caption uses the parent origin. For gX 20, width 200 and
    // text 60 wide, gCapX is 20 + 100 - 30 = 90.
    plat::DrawText(gText, ox + gCapX, y + 3);
    qor_TGadget::Render(ox, oy);
}

void qor_TProgressBar::SetColour(int r, int g, int b, int part, int) {
    // Part 0 colours the frame and the unfilled part, part 1 colours the fill, and any other part
    // is ignored.
    if (part == 0 || part == 1) gBarColour[part] = {r, g, b};
}

void qor_TProgressBar::HexColour(const std::string& hex, int part, int) {
    int r = 0, g = 0, b = 0;
    qor_HexColour(hex, r, g, b);
    SetColour(r, g, b, part, 0);
}

void qor_TProgressBar::Refresh() {
    qor_State::Push();
    plat::SetImageFont(gFont);
    gCapX = static_cast<int>(gX + gW / 2 - static_cast<int>(plat::TextWidth(gText)) / 2);
    qor_State::Pop();
}

void qor_TProgressBar::SetText(const std::string& text) {
    gText = text;
    Refresh();
}

void qor_TProgressBar::SetValue(int value) {
    // 150 becomes 100 and -5 becomes 0. The event is posted even when the value is unchanged.
    gValue = value < 0 ? 0 : (value > 100 ? 100 : value);
    qor_CreateEvent(EVENT_GADGETACTION, this, gValue, 0, 0);
}

qor_TProgressBar* qor_TProgressBar::Create(const std::string& name, const std::string& text, int x, int y, int w,
                                           int h, qor_TGadget* parent) {
    qor_TProgressBar* p = qor_GUI::New<qor_TProgressBar>();
    p->PopulateGadget(name, x, y, w, h, parent);
    // SetText runs Refresh, so the caption is placed after the geometry has been set.
    p->SetText(text);
    return p;
}

void qor_TProgressBar::RefreshSkin() {
    gDesign = qor_LoadSkinImage("progress_design.png");
    gImage.Cut("progress.png", 10);
}

qor_TProgressBar* qor_CreateProgressBar(const std::string& name, const std::string& text, int x, int y, int w,
                                        int h, qor_TGadget* parent) {
    if (name.empty()) return nullptr;
    return qor_TProgressBar::Create(name, text, x, y, w, h, parent);
}
