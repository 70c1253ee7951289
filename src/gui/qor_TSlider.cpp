/*
 * Picks an integer between gStartVal and gEndVal, with a thumb centred on its value along a track
 * of gSLen pixels set 7 pixels in from each end. Vertical sliders run upwards, with the start
 * value at the bottom. SetRange and SetIncrement recompute pixels per unit, which places the
 * thumb. SetValue clamps the value and queues EVENT_GADGETACTION.
 */
#include "gui/qor_TSlider.h"

#include <cstdlib>

#include "gui/GuiSkin.h"
#include "gui/QorHelpers.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"

std::vector<plat::ImagePtr> qor_TSlider::gBarImage(6);
plat::ImagePtr qor_TSlider::gBackImage;

void qor_TSlider::UpdateUnitLength() {
    // An empty range has no steps: the whole track stands for the one value.
    const int span = gEndVal - gStartVal;
    // Example: a length of 114 gives a track of 100, and a range of 0..50 gives 2 pixels per unit.
    gUnit = span > 0 ? static_cast<double>(gSLen) / span : 0.0;
    UpdateBarPos();
}

void qor_TSlider::UpdateBarPos() {
    // Example: unit 2, value 10, start 0 and gSX 7 put the thumb's centre at 27.
    if (gAlign == HORIZ_ALIGN) gStart = static_cast<int>(gSX + gUnit * (gValue - gStartVal) - gLength / 2);
    else if (gAlign == VERT_ALIGN) gStart = static_cast<int>(gSY + gSLen - gUnit * (gValue - gStartVal) - gLength / 2);
}

void qor_TSlider::SetValue(int value) {
    gValue = value;
    if (gValue < gStartVal) gValue = gStartVal;
    if (gValue > gEndVal) gValue = gEndVal;
    UpdateBarPos();
    qor_CreateEvent(EVENT_GADGETACTION, this, gValue, 0, 0);
}

void qor_TSlider::SetPosition(int p) {
    int d = 0;
    if (gUnit > 0) {
        // p is the pointer's distance from the track start, rounded to the nearest unit. With 4
        // pixels per unit, p 7 gives 1 plus a remainder of 3, which is over half, so 2.
        d = static_cast<int>(p / gUnit);
        if (p - d * gUnit > gUnit / 2) ++d;
    }
    // Vertical distances are measured from the top, so they count down from the end value. With no
    // steps, the value is the start, or the end, which then equals it.
    SetValue(gAlign == HORIZ_ALIGN ? gStartVal + d : gEndVal - d);
    qor_CreateEvent(EVENT_GADGETACTION, this, gValue, 0, 0);
}

void qor_TSlider::SetRange(int start, int end) {
    gStartVal = start;
    // An end below the start is raised to the start.
    gEndVal = end < start ? start : end;
    UpdateUnitLength();
}

void qor_TSlider::SetIncrement(int inc) {
    // The track-click step is kept positive.
    gInc = std::abs(inc);
    UpdateUnitLength();
}

void qor_TSlider::UpdateMouseOver(int ox, int oy) {
    qor_GUI::SetCursor(1);
    qor_TGadget::UpdateMouseOver(ox, oy);
}

void qor_TSlider::UpdateMouseDown(int ox, int oy) {
    qor_GUI::SetCursor(2);
    qor_TGadget::UpdateMouseDown(ox, oy);
    const int ax = static_cast<int>(gX + ox);
    const int ay = static_cast<int>(gY + oy);
    const int w = static_cast<int>(gW);
    const int h = static_cast<int>(gH);
    if (gAlign == VERT_ALIGN) {
        if (gPart == NO_PART && qor_MouseIn(ax, oy + gStart, w, gLength)) {
            gPart = BAR_PART;
            gGrab = gStart + 7;
        }
        // Above the thumb means higher values on a vertical slider; left of it means lower values
        // on a horizontal one.
        if (gPart == NO_PART && qor_MouseIn(ax, ay, w, h)) gPart = plat::MouseY() < oy + gStart ? BIGINC_PART : BIGDEC_PART;
        // The drag passes the pointer's distance from the track start, so the thumb's centre
        // follows the pointer.
        if (gPart == BAR_PART) SetPosition(plat::MouseY() - oy - gSY);
    } else {
        if (gPart == NO_PART && qor_MouseIn(ox + gStart, ay, gLength, h)) {
            gPart = BAR_PART;
            gGrab = gStart + 7;
        }
        if (gPart == NO_PART && qor_MouseIn(ax, ay, w, h)) gPart = plat::MouseX() < ox + gStart ? BIGDEC_PART : BIGINC_PART;
        if (gPart == BAR_PART) SetPosition(plat::MouseX() - ox - gSX);
    }
}

void qor_TSlider::UpdateMouseRelease(int ox, int oy) {
    qor_TGadget::UpdateMouseRelease(ox, oy);
    // Track clicks move by gInc on release.
    if (gPart == BIGDEC_PART) SetValue(gValue - gInc);
    else if (gPart == BIGINC_PART) SetValue(gValue + gInc);
    gPart = NO_PART;
}

void qor_TSlider::Render(float ox, float oy) {
    if (gHidden) return;
    plat::SetColor(gColour[0], gColour[1], gColour[2]);
    plat::SetAlpha(gAlpha);
    const float ax = static_cast<float>(static_cast<int>(gX + ox));
    const float ay = static_cast<float>(static_cast<int>(gY + oy));
    const float sx = static_cast<float>(static_cast<int>(gSX + ox));
    const float sy = static_cast<float>(static_cast<int>(gSY + oy));
    const float len = static_cast<float>(gSLen);
    if (gAlign == VERT_ALIGN) {
        // Draws a thin 5-pixel track with a short cross mark at its middle.
        qor_StretchSkinImage(gBackImage, sx + 5, sy, 5, len);
        qor_StretchSkinImage(gBackImage, sx + 2, sy + (gSLen / 2) - 1, 11, 2);
        qor_DrawBarThumb(gBarImage, true, ax, oy + gStart, static_cast<float>(gLength), gW);
    } else {
        qor_StretchSkinImage(gBackImage, sx, sy + 5, len, 5);
        qor_StretchSkinImage(gBackImage, sx + (gSLen / 2) - 1, sy + 2, 2, 11);
        qor_DrawBarThumb(gBarImage, false, ay, ox + gStart, static_cast<float>(gLength), gH);
    }
    qor_TGadget::Render(ox, oy);
}

qor_TSlider* qor_TSlider::Create(const std::string& name, int x, int y, int length, int align, int start, int end,
                                 int inc, qor_TGadget* parent) {
    qor_TSlider* s = qor_GUI::New<qor_TSlider>();
    if (align != 0) {
        s->gAlign = HORIZ_ALIGN;
        s->PopulateGadget(name, x, y, length, 15, parent);
        s->gSX = x + 7;
        s->gSY = y;
    } else {
        s->gAlign = VERT_ALIGN;
        s->PopulateGadget(name, x, y, 15, length, parent);
        s->gSX = x;
        s->gSY = y + 7;
    }
    // The 15-pixel thickness and the 7-pixel insets set the track. The range goes in before the
    // value, so the first value is clamped to it and starts at start.
    s->gSLen = length - 14;
    s->SetRange(start, end);
    s->SetIncrement(inc);
    s->SetValue(start);
    return s;
}

void qor_TSlider::RefreshSkin() {
    gBackImage = qor_LoadSkinImage("scrollback.png");
    qor_CutBarPieces(gBarImage);
}

qor_TSlider* qor_CreateSlider(const std::string& name, int x, int y, int length, int align, int start, int end,
                              int inc, qor_TGadget* parent) {
    // An empty name creates nothing.
    if (name.empty()) return nullptr;
    return qor_TSlider::Create(name, x, y, length, align, start, end, inc, parent);
}
