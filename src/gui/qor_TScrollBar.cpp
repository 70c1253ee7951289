/*
 * Turns a value, range and maximum into a thumb position and size on a track between two 15-pixel
 * arrow buttons, and turns presses, drags and wheel turns back into values. The setters keep a
 * fixed chain: the value is clamped, UpdateBarLength derives pixels per unit and thumb length, and
 * UpdateBarPos places the thumb from them. SetValue and SetPosition each queue an
 * EVENT_GADGETACTION carrying the new value. The pressed part stays in gPart until release, when
 * arrow and track clicks take effect.
 */
#include "gui/qor_TScrollBar.h"

#include "gui/GuiSkin.h"
#include "gui/QorHelpers.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"

std::vector<plat::ImagePtr> qor_TScrollBar::gButtonImage(4);
std::vector<plat::ImagePtr> qor_TScrollBar::gBarImage(6);
plat::ImagePtr qor_TScrollBar::gBackImage;

// Keeps the value within 0..gMax-gRange. The lower bound is checked last, so it wins when the
// range exceeds the max. Example: max 100, range 30 and value 90 give 70.
void qor_TScrollBar::ClampValue() {
    if (gValue + gRange > gMax) gValue = gMax - gRange;
    if (gValue < 0) gValue = 0;
}

void qor_TScrollBar::UpdateBarLength() {
    int t = 0;
    // The track is the extent minus both arrow buttons. Example: height 130, max 200 and range 40
    // give a track of 100, a unit of 0.5 pixel and a thumb of 20.
    if (gAlign == VERT_ALIGN) t = static_cast<int>(gH - 30);
    else if (gAlign == HORIZ_ALIGN) t = static_cast<int>(gW - 30);
    // A bar of 30 pixels or less has no track: unit and thumb stay at 0 rather than turn negative.
    if (t < 0) t = 0;
    gUnit = gMax > 0 ? static_cast<float>(t) / static_cast<float>(gMax) : 0.0f;
    gLength = gUnit * gRange;
    // The thumb never shrinks below 6 pixels and never outgrows the track.
    if (gLength < 6) gLength = 6;
    if (gLength > t) gLength = static_cast<float>(t);
    UpdateBarPos();
}

void qor_TScrollBar::UpdateBarPos() {
    // gStart is kept without the parent offset; Render and the hit tests add it.
    if (gAlign == VERT_ALIGN) gStart = gY + 15 + gUnit * gValue;
    else gStart = gX + 15 + gUnit * gValue;
}

void qor_TScrollBar::SetValue(int value) {
    gValue = value;
    ClampValue();
    UpdateBarPos();
    qor_CreateEvent(EVENT_GADGETACTION, this, gValue, 0, 0);
}

void qor_TScrollBar::SetPosition(int position) {
    gStart = static_cast<float>(position);
    const float o = gAlign == VERT_ALIGN ? gY : gX;
    const int extent = static_cast<int>(gAlign == VERT_ALIGN ? gH : gW);
    // Both ends are pinned: before the track start the value is 0, and past the last thumb place
    // it is gMax-gRange, or 0 if that is negative. Otherwise the pixel offset divided by the unit
    // gives the value, e.g. 50 pixels at 0.5 per unit gives 100.
    if (gStart < o + 15) {
        gStart = o + 15;
        gValue = 0;
    } else if (gStart > o + extent - (gLength + 15)) {
        gStart = o + extent - (gLength + 15);
        gValue = gMax - gRange < 0 ? 0 : gMax - gRange;
    } else if (gUnit > 0) {
        // In double: the single-precision unit's exact value decides the step (a unit of 0.1f gives 499 for
        // 50 pixels, not 500).
        gValue = static_cast<int>((static_cast<double>(gStart) - (o + 15)) / static_cast<double>(gUnit));
    } else {
        gValue = 0;
    }
    qor_CreateEvent(EVENT_GADGETACTION, this, gValue, 0, 0);
}

void qor_TScrollBar::SetLength(int length) {
    if (gAlign == VERT_ALIGN) gH = static_cast<float>(length);
    else gW = static_cast<float>(length);
    UpdateBarLength();
}

void qor_TScrollBar::SetRange(int range) {
    // Range and max are at least 1, and either change re-clamps the value before the thumb is
    // resized.
    gRange = range < 1 ? 1 : range;
    ClampValue();
    UpdateBarLength();
}

void qor_TScrollBar::SetMax(int max) {
    gMax = max < 1 ? 1 : max;
    ClampValue();
    UpdateBarLength();
}

void qor_TScrollBar::Update(int ox, int oy) {
    // The wheel reading is refreshed only while idle, so a turn made while hovering shows up as a
    // difference in UpdateMouseOver.
    if (gState == IDLE_STATE) gOZ = plat::MouseZ();
    qor_TGadget::Update(ox, oy);
}

void qor_TScrollBar::UpdateMouseOver(int ox, int oy) {
    qor_GUI::SetCursor(1);
    qor_TGadget::UpdateMouseOver(ox, oy);
    const int z = plat::MouseZ();
    if (z != gOZ) {
        // A rising wheel reading steps back and a falling one steps forward; the release handler
        // applies the step and resets gPart.
        gPart = z > gOZ ? DEC_PART : INC_PART;
        gOZ = z;
        UpdateMouseRelease(0, 0);
    }
}

void qor_TScrollBar::UpdateMouseDown(int ox, int oy) {
    qor_GUI::SetCursor(2);
    qor_TGadget::UpdateMouseDown(ox, oy);
    const int x = static_cast<int>(gX + ox);
    const int y = static_cast<int>(gY + oy);
    const int w = static_cast<int>(gW);
    const int h = static_cast<int>(gH);
    const int mx = plat::MouseX();
    const int my = plat::MouseY();
    // A part is chosen only on the first press, so a drag keeps BAR_PART even when the pointer
    // leaves the thumb. The thumb test runs after the arrow tests and wins where they overlap. The
    // track counts only when nothing else matched, and a press at or beyond the thumb start pages
    // forward.
    if (gPart == NO_PART) {
        bool matched = false;
        if (gAlign == VERT_ALIGN) {
            if (qor_MouseIn(x, y, w, 15)) { gPart = DEC_PART; matched = true; }
            if (qor_MouseIn(x, y + h - 15, w, 15)) { gPart = INC_PART; matched = true; }
            if (qor_MouseIn(x, static_cast<int>(gStart + oy), w, static_cast<int>(gLength))) {
                gPart = BAR_PART;
                // gGrab keeps the pointer's offset into the thumb, so the drag does not make the
                // thumb jump.
                gGrab = static_cast<int>(my - (gStart + oy));
                matched = true;
            }
            if (!matched && qor_MouseIn(x, y + 15, w, h - 30)) gPart = my >= gStart + oy ? BIGINC_PART : BIGDEC_PART;
        } else {
            if (qor_MouseIn(x, y, 15, h)) { gPart = DEC_PART; matched = true; }
            if (qor_MouseIn(x + w - 15, y, 15, h)) { gPart = INC_PART; matched = true; }
            if (qor_MouseIn(static_cast<int>(gStart + ox), y, static_cast<int>(gLength), h)) {
                gPart = BAR_PART;
                gGrab = static_cast<int>(mx - (gStart + ox));
                matched = true;
            }
            if (!matched && qor_MouseIn(x + 15, y, w - 30, h)) gPart = mx >= gStart + ox ? BIGINC_PART : BIGDEC_PART;
        }
    }
    // Subtracting the offset and the grab gives the thumb start in gStart's own coordinates.
    if (gPart == BAR_PART) SetPosition(gAlign == VERT_ALIGN ? my - oy - gGrab : mx - ox - gGrab);
}

void qor_TScrollBar::UpdateMouseRelease(int ox, int oy) {
    qor_TGadget::UpdateMouseRelease(ox, oy);
    // Arrow and track clicks act on release, stepping by gInc or gBig; a thumb drag has already
    // set its value.
    switch (gPart) {
        case DEC_PART: SetValue(gValue - gInc); break;
        case INC_PART: SetValue(gValue + gInc); break;
        case BIGDEC_PART: SetValue(gValue - gBig); break;
        case BIGINC_PART: SetValue(gValue + gBig); break;
        default: break;
    }
    gPart = NO_PART;
}

void qor_TScrollBar::Render(float ox, float oy) {
    if (gHidden) return;
    plat::SetColor(gColour[0], gColour[1], gColour[2]);
    plat::SetAlpha(gAlpha);
    const float x = static_cast<float>(static_cast<int>(gX + ox));
    const float y = static_cast<float>(static_cast<int>(gY + oy));
    if (gAlign == VERT_ALIGN) {
        qor_StretchSkinImage(gBackImage, x, y + 10, gW, gH - 20);
        // Button images 0..3 are up, down, left and right, in RefreshSkin's load order.
        qor_DrawSkinImage(gButtonImage[0], x, y);
        qor_DrawSkinImage(gButtonImage[1], x, y + gH - 15);
        qor_DrawBarThumb(gBarImage, true, x, oy + gStart, gLength, gW);
    } else {
        qor_StretchSkinImage(gBackImage, x + 10, y, gW - 20, gH);
        qor_DrawSkinImage(gButtonImage[2], x, y);
        qor_DrawSkinImage(gButtonImage[3], x + gW - 15, y);
        qor_DrawBarThumb(gBarImage, false, y, ox + gStart, gLength, gH);
    }
    qor_TGadget::Render(ox, oy);
}

qor_TScrollBar* qor_TScrollBar::Create(const std::string& name, int x, int y, int length, int align, int max,
                                       int range, qor_TGadget* parent) {
    qor_TScrollBar* s = qor_GUI::New<qor_TScrollBar>();
    if (align != 0) {
        s->gAlign = HORIZ_ALIGN;
        s->PopulateGadget(name, x, y, length, 15, parent);
    } else {
        s->gAlign = VERT_ALIGN;
        s->PopulateGadget(name, x, y, 15, length, parent);
    }
    s->SetMax(max);
    s->SetRange(range);
    return s;
}

void qor_TScrollBar::RefreshSkin() {
    gBackImage = qor_LoadSkinImage("scrollback.png");
    const char* const arrows[4] = {"scrollup.png", "scrolldown.png", "scrollleft.png", "scrollright.png"};
    gButtonImage.assign(4, nullptr);
    for (int i = 0; i < 4; ++i) gButtonImage[i] = qor_LoadSkinImage(arrows[i]);
    qor_CutBarPieces(gBarImage);
}

qor_TScrollBar* qor_CreateScrollBar(const std::string& name, int x, int y, int length, int align, int max,
                                    int range, qor_TGadget* parent) {
    // An empty name creates nothing.
    if (name.empty()) return nullptr;
    return qor_TScrollBar::Create(name, x, y, length, align, max, range, parent);
}
