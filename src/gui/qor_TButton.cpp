/*
 * Implements the clickable button in three shapes: text on the shared nine-slice skin, an image on
 * a box, or a circle with an image. Press posts a gadget-action event, release posts a select
 * event and, when the button is linked, switches the current screen and posts a set-screen event.
 * The skin slices and design overlay are shared by all buttons and reloaded by RefreshSkin. Each
 * Create variant makes the gadget through qor_GUI::New, so the manager owns it.
 */
#include "gui/qor_TButton.h"

#include "gui/GuiDebug.h"
#include "gui/GuiSkin.h"
#include "gui/QorHelpers.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TLabel.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"

// One skin and one design overlay for every button, reloaded by RefreshSkin.
qor_SkinSlices qor_TButton::gImage;
plat::ImagePtr qor_TButton::gDesign;
int qor_TButton::gButtonTips = 1;

// Draws the skin box, then the image, then the design overlay with light blending, and only then
// lets the base class draw the children, so the label ends up on top.
void qor_TButton::Render(float ox, float oy) {
    if (gHidden) return;
    plat::SetColor(gColour[0], gColour[1], gColour[2]);
    plat::SetAlpha(gAlpha);
    plat::SetImageFont(gFont);
    const int x0 = static_cast<int>(gX + ox);
    const int y0 = static_cast<int>(gY + oy);
    // Circle buttons skip the skin box and the design overlay.
    if (gBackground && !gCircle) gImage.Draw(x0, y0, gW, gH);
    if (gButtonImage) plat::DrawImage(gButtonImage, gImgX + ox, gImgY + oy, 0);
    if (gDesign && !gCircle) {
        plat::SetBlend(plat::LIGHTBLEND);
        plat::DrawImageRect(gDesign, static_cast<float>(x0), static_cast<float>(y0), gW, gH, 0);
        plat::SetBlend(plat::ALPHABLEND);
    }
    qor_TGadget::Render(ox, oy);
}

void qor_TButton::Update(int ox, int oy) {
    // Cleared each frame before anything else, so events from the last frame do not linger.
    gChildEvents.clear();
    // A press held from earlier ends this frame's update early; a hidden button neither updates
    // its children nor tests the mouse.
    if (UpdateHeldPress(ox, oy) || gHidden) return;
    UpdateChildren(ox, oy);
    const int x = static_cast<int>(gX + ox);
    const int y = static_cast<int>(gY + oy);
    // A circle button is hit-tested around (gX, gY) with its radius; any other button is
    // hit-tested against its box.
    UpdatePointer(ox, oy, gCircle ? qor_MouseInCircle(x, y, gRadius) != 0
                                  : qor_MouseIn(x, y, static_cast<int>(gW), static_cast<int>(gH)) != 0);
}

void qor_TButton::UpdateMouseOver(int ox, int oy) {
    // Sets the cursor to type 1, the hover image in the cursor table.
    qor_GUI::SetCursor(1);
    qor_TGadget::UpdateMouseOver(ox, oy);
    if (gHidden || !gButtonTips || gTip.empty()) return;
    plat::SetImageFont(gFont);
    const float w = plat::TextWidth(gTip);
    const float h = plat::TextHeight(gTip);
    const int mx = plat::MouseX();
    float tx = static_cast<float>(mx + 22);
    const float ty = static_cast<float>(plat::MouseY() + 12);
    // Near the right edge the tip goes to the left of the pointer: with gWidth 800, mouse x 750
    // and tip width 60, tx = 750 - 10 - 60 = 680.
    if (mx > qor_GUI::gWidth - 100) tx = mx - 10 - w;
    plat::SetColor(255, 255, 255);
    // A white rectangle one pixel larger on each side, then a grey one over it, leaves a white
    // border around the tip text.
    plat::DrawRect(tx - 2, ty - 1, w + 4, h + 3);
    plat::SetColor(198, 198, 198);
    plat::DrawRect(tx - 1, ty, w + 2, h + 1);
    plat::SetColor(0, 0, 0);
    plat::DrawText(gTip, tx, ty);
}

void qor_TButton::UpdateMouseDown(int ox, int oy) {
    // Sets the cursor to type 2, the pressed image.
    qor_GUI::SetCursor(2);
    qor_TGadget::UpdateMouseDown(ox, oy);
    qor_CreateEvent(EVENT_GADGETACTION, this, 0, 0, 0);
}

void qor_TButton::UpdateMouseRelease(int ox, int oy) {
    qor_TGadget::UpdateMouseRelease(ox, oy);
    // The select event comes before the screen change and its set-screen event, so handlers see
    // them in that order.
    qor_CreateEvent(EVENT_GADGETSELECT, this, 0, 0, 0);
    if (gLink) {
        qor_GUI::SetScreen(gLink);
        // Unlike qor_SetScreen, this event has the button as its source and the linked screen as
        // its extra.
        qor_CreateEvent(EVENT_SETSCREEN, this, 0, 0, 0, gLink);
    }
}

// Adds the radius to both axes, so the given point becomes the top-left of a circle whose centre
// is the gadget position: radius 20 at (100, 50) gives (120, 70).
void qor_TButton::SetTopLeft(int x, int y) { PositionGadget(x + gRadius, y + gRadius); }

void qor_TButton::SetTextColour(int r, int g, int b, int part, int column) {
    if (gLabel) gLabel->SetTextColour(r, g, b);
    qor_TGadget::SetTextColour(r, g, b, part, column);
}

// Only the label takes the font; the button's own gFont, used by Render and the tip, stays as it
// is.
void qor_TButton::SetFont(const std::string& name) {
    if (gLabel) gLabel->SetFont(name);
}

// Centres the image: on (gX, gY) for a circle, on the box centre otherwise; with gX 10, gW 100 and
// a 40-wide image, gImgX = 10 + 50 - 20 = 40. Offsets are added at draw time.
void qor_TButton::Refresh() {
    if (!gButtonImage) return;
    const int hw = plat::ImageWidth(gButtonImage) / 2;
    const int hh = plat::ImageHeight(gButtonImage) / 2;
    if (gCircle) {
        gImgX = static_cast<int>(gX - hw);
        gImgY = static_cast<int>(gY - hh);
    } else {
        gImgX = static_cast<int>(gX + gW / 2 - hw);
        gImgY = static_cast<int>(gY + gH / 2 - hh);
    }
}

void qor_TButton::SetText(const std::string& text) {
    if (gLabel) gLabel->SetText(text);
    // Refreshes the image placement as well, so the image stays centred after a text change.
    Refresh();
}

void qor_TButton::SetImage(const plat::ImagePtr& image) {
    // A null image is ignored and the old one is kept.
    if (!image) return;
    gButtonImage = image;
    Refresh();
}

void qor_TButton::LoadImage(const std::string& path) {
    plat::ImagePtr img = plat::LoadImage(path, plat::DEFAULT_IMAGE_FLAGS);
    // A failed load keeps the current image, if any.
    if (!img) {
        qor_DebugLog("Null image, matey!");
        return;
    }
    SetImage(img);
}

void qor_TButton::SetNameLink(const std::string& name) {
    // An unknown screen name leaves the current link in place.
    if (qor_TScreen* s = qor_GUI::GetScreen(name)) SetLink(s);
}

qor_TButton* qor_TButton::Create(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                 qor_TGadget* parent) {
    qor_TButton* b = qor_GUI::New<qor_TButton>();
    b->PopulateGadget(name, x, y, w, h, parent);
    // The label is a child covering the whole button, named after the button with ":Label" added.
    b->gLabel = qor_TLabel::Create(name + ":Label", "", 0, 0, w, h, 1, 1, b);
    b->SetText(text);
    return b;
}

qor_TButton* qor_TButton::CreateImg(const std::string& name, const std::string& path, int x, int y, int w, int h,
                                    qor_TGadget* parent) {
    qor_TButton* b = qor_GUI::New<qor_TButton>();
    b->PopulateGadget(name, x, y, w, h, parent);
    b->LoadImage(path);
    b->SetBackground(0);
    if (b->gButtonImage) {
        // A zero width or height takes the image's size, and Refresh then centres the image in the
        // final box.
        if (w == 0) b->gW = static_cast<float>(plat::ImageWidth(b->gButtonImage));
        if (h == 0) b->gH = static_cast<float>(plat::ImageHeight(b->gButtonImage));
    }
    b->Refresh();
    return b;
}

qor_TButton* qor_TButton::CreateCircle(const std::string& name, const std::string& path, int x, int y, int radius,
                                       qor_TGadget* parent) {
    qor_TButton* b = qor_GUI::New<qor_TButton>();
    b->PopulateGadget(name, x, y, 2 * radius, 2 * radius, parent);
    // gCircle and gRadius are set before the image loads, so the Refresh that SetImage runs
    // applies the circle centring rule.
    b->gCircle = 1;
    b->gRadius = radius;
    b->LoadImage(path);
    b->SetBackground(0);
    return b;
}

void qor_TButton::RefreshSkin() {
    // Loads design.png through qor_SkinPath; the slices are cut with 10-pixel tiles, the top-left
    // 30 by 30 pixels of button.png.
    gDesign = plat::LoadImage(qor_SkinPath("design.png"), plat::DEFAULT_IMAGE_FLAGS);
    gImage.Cut("button.png", 10);
}

qor_TButton* qor_CreateButton(const std::string& name, const std::string& text, int x, int y, int w, int h,
                              qor_TGadget* parent) {
    // An empty name gives null and no gadget is made; the two factories below do the same.
    if (name.empty()) return nullptr;
    return qor_TButton::Create(name, text, x, y, w, h, parent);
}

qor_TButton* qor_CreateImageButton(const std::string& name, const std::string& path, int x, int y, int w, int h,
                                   qor_TGadget* parent) {
    if (name.empty()) return nullptr;
    return qor_TButton::CreateImg(name, path, x, y, w, h, parent);
}

qor_TButton* qor_CreateCircleButton(const std::string& name, const std::string& path, int x, int y, int radius,
                                    qor_TGadget* parent) {
    if (name.empty()) return nullptr;
    return qor_TButton::CreateCircle(name, path, x, y, radius, parent);
}

// A hidden button counts as inside and a circle button never does. Otherwise, when an image is
// set, its box must pass BoxInside against the clip, and then the base class check decides.
bool qor_TButton::DrawnInside(float ox, float oy, const int clip[4]) const {
    if (gHidden) return true;
    if (gCircle) return false;
    if (gButtonImage && !BoxInside(gImgX + ox, gImgY + oy, static_cast<float>(plat::ImageWidth(gButtonImage)),
                                   static_cast<float>(plat::ImageHeight(gButtonImage)), clip))
        return false;
    return qor_TGadget::DrawnInside(ox, oy, clip);
}
