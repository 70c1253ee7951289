/*
 * Implements the single-line text field gadget. A press puts it in input mode and places the caret
 * by mouse. While in input mode, Update reads editing keys and typed characters into the UTF-8
 * text, and Refresh keeps the caret visible by shifting the horizontal scroll gTX. Return, Tab or
 * a release on the search icon call Deactivate, which hands the text to a search box or posts a
 * gadget-action event. A release or a new press outside the field ends input without either. The
 * skin slices and the search icon are shared by all fields and loaded by RefreshSkin.
 */
#include "gui/qor_TTextField.h"

#include "gui/GuiSkin.h"
#include "services/Utf8.h"
#include "gui/QorDraw.h"
#include "gui/QorHelpers.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_State.h"
#include "gui/qor_TextFieldSubmit.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/System.h"
#include "services/AppLog.h"

qor_SkinSlices qor_TTextField::gImage;
plat::ImagePtr qor_TTextField::gSearchImage;

bool qor_TTextField::InField(int ox, int oy) const {
    return qor_MouseIn(static_cast<int>(gX + ox), static_cast<int>(gY + oy), static_cast<int>(gW),
                       static_cast<int>(gH)) != 0;
}

bool qor_TTextField::InIcon(int ox, int oy) const {
    // The search icon's hit box is 12 by 17 pixels, starting 17 pixels in from the field's right
    // edge.
    return qor_MouseIn(static_cast<int>(gX + ox + gW - 17), static_cast<int>(gY + oy), 12, 17) != 0;
}

bool qor_TTextField::LetGoOnPressOutside() {
    // A press held since it began inside (a drag of the caret) is still the field's own.
    if (gMode != INPUT_MODE || gState == MOUSEDOWN_STATE || !plat::MouseDown(1)) return false;
    // The test uses the origin saved by the last Update, because this runs before the frame's
    // updates and has no origin of its own.
    if (InField(gOriginX, gOriginY)) return false;
    gMode = IDLE_MODE;
    gState = IDLE_STATE;
    if (qor_GUI::gActiveGadget == this) qor_GUI::ClearActiveGadget();
    return true;
}

void qor_TTextField::Update(int ox, int oy) {
    // Saved for LetGoOnPressOutside.
    gOriginX = ox;
    gOriginY = oy;
    qor_TGadget::Update(ox, oy);
    if (gMode != INPUT_MODE) return;
    // While input continues and the button is held, the caret follows the mouse each frame, so a
    // drag moves it.
    if (plat::MouseDown(1)) UpdateMouseDown(ox, oy);
    bool changed = false;
    bool edited = false;
    if (plat::KeyHit(plat::KEY_LEFT)) { SetCursor(gCursor - 1); edited = true; }
    if (plat::KeyHit(plat::KEY_RIGHT)) { SetCursor(gCursor + 1); edited = true; }
    if (plat::KeyHit(plat::KEY_END)) { SetCursor(qor_Utf8Length(gText)); edited = true; }
    if (plat::KeyHit(plat::KEY_HOME)) { SetCursor(0); edited = true; }
    if (plat::KeyHit(plat::KEY_BACKSPACE)) { TextBackspace(); edited = true; }
    if (plat::KeyHit(plat::KEY_DELETE)) { TextDelete(); edited = true; }
    if (edited) {
        gSuggested = false;
        changed = true;
    }
    if (plat::KeyHit(plat::KEY_RETURN)) {
        Deactivate();
        changed = true;
    } else if (plat::KeyHit(plat::KEY_TAB)) {
        Deactivate();
        changed = true;
    }
    for (int c = plat::GetChar(); c != 0; c = plat::GetChar()) {
        if (c < 32) continue;
        // Names and save names are stored as Latin-1, so only characters it can hold are taken.
        const bool taken = gAccept ? gAccept(c) : (c != 127 && c <= 255);
        if (!taken) continue;
        if (gSuggested) {
            gSuggested = false;
            gText.clear();
            gCursor = 0;
            gTX = 0;
        }
        const size_t at = qor_Utf8Offset(gText, gCursor);
        const int len = qor_Utf8Length(gText);
        std::string head = gText.substr(0, at);
        // When the caret lies past the end of the text, the gap is filled with spaces so the
        // character lands at the caret. For example, text "ab" with gCursor 4 and 'x' typed gives
        // "ab  x".
        for (int i = len; i < gCursor; ++i) head += ' ';
        gText = head + qor_Utf8Encode(c) + gText.substr(at);
        SetCursor(gCursor + 1);
        changed = true;
    }
    // Restarting the blink clock shows the caret solid right after any change, since Render draws
    // it in the first 500 ms of each second counted from gMillisecs.
    if (changed) gMillisecs = plat::MilliSecs();
}

void qor_TTextField::SetText(const std::string& text) {
    gText = text;
    gSuggested = false;
    const int len = qor_Utf8Length(gText);
    if (gCursor > len) gCursor = len;
    if (gCursor < 0) gCursor = 0;
}

void qor_TTextField::Refresh() {
    qor_State::Push();
    plat::SetImageFont(gFont);
    // gCX is the caret's pixel offset in the text. gTX scrolls the text so the caret stays between
    // 0 and w - 5; for example, w 100, gCX 120 and gTX 0 give gTX -25.
    gCX = static_cast<int>(plat::TextWidth(qor_Utf8Left(gText, gCursor)));
    const int p = gCX + gTX;
    if (p > gW - 5) gTX = static_cast<int>((gW - 5) - gCX);
    if (p < 0) gTX = -gCX;
    qor_State::Pop();
}

void qor_TTextField::SetMouseCursor(int mx) {
    qor_State::Push();
    plat::SetImageFont(gFont);
    // c is the click's x within the text in pixels, after the field's 3-pixel inset and the
    // current scroll.
    const int c = static_cast<int>(mx - (gX + 3)) - gTX;
    const int len = qor_Utf8Length(gText);
    if (c >= plat::TextWidth(gText)) {
        gCursor = len;
    } else {
        int e = 0;
        while (e < len && !(c < plat::TextWidth(qor_Utf8Left(gText, e)))) ++e;
        if (e == 0) {
            gCursor = 0;
        } else {
            const float a = plat::TextWidth(qor_Utf8Left(gText, e)) - c;
            const float b = c - plat::TextWidth(qor_Utf8Left(gText, e - 1));
            gCursor = a > b ? e - 1 : e;
        }
    }
    Refresh();
    qor_State::Pop();
}

void qor_TTextField::UpdateMouseOver(int ox, int oy) {
    qor_GUI::SetCursor(gSearch && InIcon(ox, oy) ? 1 : 3);
    qor_TGadget::UpdateMouseOver(ox, oy);
}

void qor_TTextField::UpdateMouseDown(int ox, int oy) {
    qor_TGadget::UpdateMouseDown(ox, oy);
    if (gMode == IDLE_MODE) {
        plat::FlushKeys();
        // Keys that came before this frame are gone: the line tells a watcher of the log that typing reaches
        // the field from now on.
        if (gLogMode) AppLog("Focus " + gName);
    }
    gMode = INPUT_MODE;
    gMillisecs = plat::MilliSecs();
    // Input mode starts even for a press outside the field; only a press inside moves the caret.
    if (!InField(ox, oy)) return;
    // With a search icon, the rightmost 20 pixels do not place the caret.
    const bool inText = !gSearch || qor_MouseIn(static_cast<int>(gX + ox), static_cast<int>(gY + oy),
                                                static_cast<int>(gW - 20), static_cast<int>(gH));
    if (inText) SetMouseCursor(plat::MouseX() - ox);
    if (gSearch && InIcon(ox, oy)) qor_GUI::SetCursor(2);
}

void qor_TTextField::UpdateMouseRelease(int ox, int oy) {
    qor_TGadget::UpdateMouseRelease(ox, oy);
    // A release outside ends input without submitting. A release inside leaves input mode on and
    // makes this field the active gadget.
    if (!InField(ox, oy)) {
        gMode = IDLE_MODE;
        qor_GUI::ClearActiveGadget();
    }
    if (gMode == INPUT_MODE) qor_GUI::SetActiveGadget(this);
    // A release on the search icon submits only while this field is the active gadget and has a
    // search icon.
    if (InIcon(ox, oy) && qor_GUI::ActiveGadget(this) && gSearch) Deactivate();
}

void qor_TTextField::TextBackspace() {
    if (gCursor <= 0) return;
    // Removes and moves by characters, not bytes, so a multi-byte UTF-8 character goes whole.
    RemoveText(gCursor - 1, gCursor);
    SetCursor(gCursor - 1);
}

void qor_TTextField::TextDelete() {
    if (gCursor != qor_Utf8Length(gText)) RemoveText(gCursor, gCursor + 1);
}

void qor_TTextField::RemoveText(int from, int to) {
    const int a = from < 0 ? 0 : from;
    const int len = qor_Utf8Length(gText);
    const int b = to > len ? len : to;
    if (b <= a) return;
    // Character bounds are clamped to the text and converted to byte offsets with qor_Utf8Offset
    // before the cut; an empty or reversed range changes nothing.
    gText = gText.substr(0, qor_Utf8Offset(gText, a)) + gText.substr(qor_Utf8Offset(gText, b));
}

void qor_TTextField::SetCursor(int index) {
    gCursor = index < 0 ? 0 : index;
    const int len = qor_Utf8Length(gText);
    if (gCursor > len) gCursor = len;
    Refresh();
}

void qor_TTextField::Deactivate() {
    // The field is made idle before the text is handed on, whether it goes to a search box or into
    // an EVENT_GADGETACTION event carrying gText.
    qor_GUI::ClearActiveGadget();
    gState = IDLE_STATE;
    gMode = IDLE_MODE;
    if (qor_TextFieldSubmit(this)) return;
    qor_CreateEvent(EVENT_GADGETACTION, this, 0, 0, 0, gText);
}

void qor_TTextField::Render(float ox, float oy) {
    if (gHidden) return;
    const int x = static_cast<int>(gX + ox);
    const int y = static_cast<int>(gY + oy);
    const float w = gW;
    const float h = gH;
    plat::SetColor(gColour[0], gColour[1], gColour[2]);
    plat::SetAlpha(gAlpha);
    gImage.Draw(x, y, w, h);
    qor_State::Push();
    plat::SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
    if (gSearch) {
        // The icon sits 16 pixels from the right edge, and the viewport is narrowed by 20 so the
        // text is clipped before it.
        if (gSearchImage) plat::DrawImage(gSearchImage, x + (w - 16), y + (h - 2) / 2 - 4, 0);
        qor_SetViewport(x + 2, y + 2, static_cast<int>(w - 20), static_cast<int>(h - 4));
    } else {
        qor_SetViewport(x + 2, y + 2, static_cast<int>(w - 4), static_cast<int>(h - 4));
    }
    plat::SetImageFont(gFont);
    if (gSuggested && gMode == INPUT_MODE && !gText.empty()) {
        // Marked as a whole: the next character typed replaces it.
        plat::SetColor(0, 0, 0);
        plat::SetAlpha(gAlpha * 0.45f);
        plat::DrawRect(static_cast<float>(x + gTX + 2), static_cast<float>(y + 3), plat::TextWidth(gText),
                       plat::TextHeight(gText));
        plat::SetAlpha(gAlpha);
        plat::SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
    }
    plat::DrawText(gText, static_cast<float>(x + gTX + 2), static_cast<float>(y + 3));
    // The caret blinks with a 1000 ms period counted from gMillisecs, showing in the first half.
    // It is drawn as three 1-pixel lines at offsets 2 to 4 past gCX.
    if (gMode == INPUT_MODE && (plat::MilliSecs() - gMillisecs) % 1000 < 500) {
        plat::SetColor(255, 255, 255);
        for (int i = 2; i <= 4; ++i) {
            const float cx = static_cast<float>(x + gTX + gCX + i);
            plat::DrawLine(cx, static_cast<float>(y + 2), cx, y + h - 4);
        }
    }
    qor_State::Pop();
    qor_TGadget::Render(ox, oy);
}

qor_TTextField* qor_TTextField::Create(const std::string& name, const std::string& text, int x, int y, int w,
                                       int h, int search, qor_TGadget* parent) {
    qor_TTextField* f = qor_GUI::New<qor_TTextField>();
    f->PopulateGadget(name, x, y, w, h, parent);
    // SetText clears gSuggested and keeps the caret, still 0 here, inside the text.
    f->SetText(text);
    f->gSearch = search;
    return f;
}

void qor_TTextField::RefreshSkin() {
    gImage.Cut("textfield.png", 5);
    gSearchImage = qor_LoadSkinImage("search.png");
}

qor_TTextField* qor_CreateTextField(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                    int search, qor_TGadget* parent) {
    // An empty name creates no field and returns null.
    if (name.empty()) return nullptr;
    return qor_TTextField::Create(name, text, x, y, w, h, search, parent);
}
