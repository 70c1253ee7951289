/*
 * Keeps a label's wrapped lines and their placement precomputed. Refresh wraps gOrigText with the
 * label's font and, for each line, stores its x and y offsets and its measured width. Render only
 * draws those stored lines, and DrawnInside checks them against a clip. Any change of text,
 * alignment or background goes through Refresh.
 */
#include "gui/qor_TLabel.h"

#include "gui/QorText.h"
#include "gui/qor_GUI.h"
#include "gui/qor_State.h"
#include "platform/Draw2D.h"

void qor_TLabel::Refresh() {
    qor_State::Push();
    plat::SetImageFont(gFont);
    // A background adds a 2-pixel inset on each side, so the wrapping width is 4 pixels narrower.
    const int inset = gBackground ? 2 : 0;
    const int wrap = gBackground ? static_cast<int>(gW) - 4 : static_cast<int>(gW);

    gText.clear();
    // A width of 0 means no wrapping: the whole text stays on one line.
    if (gW == 0) {
        gText.push_back(gOrigText);
    } else {
        gText = qor_WrapText(gOrigText, wrap);
    }

    // Lines are spaced by the font height plus 3 pixels, and the block height leaves out the gap
    // after the last line. With a font 12 high and 3 lines, the step is 15 and the block is 42.
    const int step = static_cast<int>(plat::TextHeight("yY")) + 3;
    const int n = static_cast<int>(gText.size());
    const int block = n * step - 3;
    int top = 0;
    switch (gYAlign) {
        case 0: top = inset; break;
        // In a label 60 high, a block of 42 starts at 30 - 21 = 9.
        case 1: top = static_cast<int>(gH / 2 - (block / 2)); break;
        case 2: top = static_cast<int>(gH - (block + inset)); break;
        default: top = 0; break;
    }
    gTX.assign(n, 0);
    gTY.assign(n, 0);
    gLineW.assign(n, 0);
    gLineH = static_cast<int>(plat::TextHeight("yY"));
    for (int k = 0; k < n; ++k) {
        gTY[k] = top + k * step;
        const int w = static_cast<int>(plat::TextWidth(gText[k]));
        gLineW[k] = w + 1;
        switch (gXAlign) {
            case 0: gTX[k] = inset; break;
            case 1: gTX[k] = static_cast<int>(gW / 2) - (w / 2); break;
            case 2: gTX[k] = static_cast<int>(gW - (w + inset)); break;
            default: gTX[k] = 0; break;
        }
    }
    qor_State::Pop();
}

void qor_TLabel::Render(float ox, float oy) {
    if (gHidden) return;
    plat::SetImageFont(gFont);
    const int x0 = static_cast<int>(gX + ox);
    const int y0 = static_cast<int>(gY + oy);
    if (gBackground) {
        plat::SetColor(gColour[0], gColour[1], gColour[2]);
        plat::SetAlpha(gAlpha);
        plat::DrawRect(static_cast<float>(x0), static_cast<float>(y0), gW, gH);
    }
    plat::SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
    plat::SetAlpha(gTextAlpha);
    for (size_t k = 0; k < gText.size(); ++k) {
        plat::DrawText(gText[k], static_cast<float>(x0 + gTX[k]), static_cast<float>(y0 + gTY[k]));
    }
    qor_TGadget::Render(ox, oy);
}

// A press only sets the state; unlike the base, a label does not make itself the active gadget.
void qor_TLabel::UpdateMouseDown(int, int) { gState = MOUSEDOWN_STATE; }

void qor_TLabel::SetText(const std::string& text) {
    gOrigText = text;
    Refresh();
}

void qor_TLabel::SetLine(const std::string& text) {
    qor_State::Push();
    plat::SetImageFont(gFont);
    // The room available matches the wrapping width that Refresh uses.
    const int room = static_cast<int>(gW) - (gBackground ? 4 : 0);
    // A width of 0 means no limit, so the text is kept whole.
    const std::string line = gW > 0 ? qor_FitLine(text, room) : text;
    qor_State::Pop();
    SetText(line);
}

void qor_TLabel::SetXAlign(int align) {
    gXAlign = align;
    Refresh();
}

void qor_TLabel::SetYAlign(int align) {
    gYAlign = align;
    Refresh();
}

void qor_TLabel::SetBackground(int flag) {
    gBackground = flag;
    Refresh();
}

qor_TLabel* qor_TLabel::Create(const std::string& name, const std::string& text, int x, int y, int w, int h,
                               int xalign, int yalign, qor_TGadget* parent) {
    qor_TLabel* l = qor_GUI::New<qor_TLabel>();
    l->PopulateGadget(name, x, y, w, h, parent);
    // Each setter runs Refresh, and the last one runs it with the real text.
    l->SetXAlign(xalign);
    l->SetYAlign(yalign);
    l->SetText(text);
    return l;
}

qor_TLabel* qor_CreateLabel(const std::string& name, const std::string& text, int x, int y, int w, int h,
                            int xalign, int yalign, qor_TGadget* parent) {
    return qor_TLabel::Create(name, text, x, y, w, h, xalign, yalign, parent);
}

bool qor_TLabel::DrawnInside(float ox, float oy, const int clip[4]) const {
    if (gHidden) return true;
    const float x0 = static_cast<float>(static_cast<int>(gX + ox));
    const float y0 = static_cast<float>(static_cast<int>(gY + oy));
    // With a background, its whole rectangle has to lie inside the clip.
    if (gBackground && !BoxInside(x0, y0, gW, gH, clip)) return false;
    for (size_t k = 0; k < gText.size() && k < gLineW.size(); ++k) {
        if (!BoxInside(x0 + gTX[k], y0 + gTY[k], static_cast<float>(gLineW[k]), static_cast<float>(gLineH), clip))
            return false;
    }
    // A label with children answers false rather than checking them, which makes the parent clip.
    return gChildren.empty();
}
