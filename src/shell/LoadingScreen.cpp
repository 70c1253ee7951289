/*
 * Draws the loading screen on the back buffer. It shows the main background, optionally a grey
 * panel listing the control bindings, and a shadowed caption near the bottom of the design area.
 * DoLoading wraps one drawing with an input flush and a flip, so keys pressed while loading do not
 * reach the screen that follows. Each drawing routine resets the 2D state before it returns.
 */
#include "shell/LoadingScreen.h"

#include <string>

#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "gui/qorpad.h"
#include "platform/Input.h"
#include "screens/ScreenSetUps.h"
#include "services/Locale.h"
#include "shell/Backgrounds.h"
#include "shell/Drawing.h"
#include "shell/Globals.h"
#include "shell/Tuning.h"

namespace {
// Draws the caption centred at design height 500, first in black, then in white 2 pixels right and
// 2 pixels up, which makes a drop shadow.
void DrawCaption(const std::string& text) {
    const float x = static_cast<float>(gScreenW / 2);
    const float y = gOffSetY + 500;
    // A caption wider than the display (a long text on 800 pixels) steps down a size rather than lose its ends.
    plat::ImageFontPtr font = fnt_Large;
    // Drops to the medium font only when both fonts exist and the large text is wider than the
    // display less a 20-pixel margin on each side. On 800 pixels, a 780-pixel caption exceeds 760
    // and switches.
    if (font && fnt_Medium && plat::FontTextWidth(font, text) > static_cast<float>(gScreenW - 40)) font = fnt_Medium;
    DrawMyText(text, x, y, 1, 1, 1, 1, 0, 0, 0, font);
    DrawMyText(text, x + 2, y - 2, 1, 1, 1, 1, 255, 255, 255, font);
}

void DrawEntry(const char* labelKey, const std::string& binding, float x, float y) {
    // The label is drawn in white at design coordinates, and the binding in yellow 30 pixels
    // below.
    DrawMyText(GetLocaleText(labelKey, ""), gOffSetX + x, gOffSetY + y, 0, 1, 1, 1, 255, 255, 255, fnt_Medium);
    DrawMyText(binding, gOffSetX + x, gOffSetY + y + 30, 0, 1, 1, 1, 255, 255, 0, fnt_Small);
}
}  // namespace

void DoLoading(int stage) {
    // Keyboard, joystick, mouse and pad buffers are all cleared, so nothing pressed during loading
    // is read afterwards.
    plat::FlushKeys();
    plat::FlushJoy();
    plat::FlushMouse();
    FlushQorPads();
    DrawLoadingScreen(stage);
    plat::Flip(gFlip);
    // The reset after the flip leaves the 2D state as drawing routines expect it.
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
}

void DrawLoadingScreen(int stage) {
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    plat::Cls();
    DrawFullScreen(imgBg_Main1);
    switch (stage) {
        case 0:
            DrawCaption(GetLocaleText("Loading", "") + "...");
            break;
        case 1:
            DrawLoadingControls();
            DrawCaption(GetLocaleText("Loading", "") + "...");
            break;
        case 2:
            DrawLoadingControls();
            DrawCaption(GetLocaleText("CMESSAGE_HITTOCONTINUE", "") + "...");
            break;
        // Any other stage draws only the background, with no caption.
        default:
            break;
    }
}

void DrawLoadingControls() {
    // A half-transparent grey band, 360 pixels high from design height 90, runs the full display
    // width behind the bindings.
    plat::SetAlpha(0.5f);
    plat::SetColor(192, 192, 192);
    plat::DrawRect(0, gOffSetY + 90, static_cast<float>(gScreenW), 360);
    // Restores full alpha and white before the text, otherwise the title would be drawn at half
    // alpha in grey.
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    DrawMyText(GetLocaleText("Controls", ""), static_cast<float>(gScreenW / 2), gOffSetY + 130, 1, 1, 1, 1, 255, 255,
               255, fnt_Large);
    // Bindings 0 to 3 are the four movement directions, joined on one line.
    const std::string move = OptionsBindingLabel(0) + ", " + OptionsBindingLabel(1) + ", " + OptionsBindingLabel(2) +
                             ", " + OptionsBindingLabel(3);
    DrawEntry("Move Player", move, 100, 180);
    DrawEntry("Normal Shot", OptionsBindingLabel(4), 100, 250);
    DrawEntry("Lob Shot", OptionsBindingLabel(7), 350, 250);
    DrawEntry("Top Spin", OptionsBindingLabel(5), 100, 320);
    DrawEntry("Slice Shot", OptionsBindingLabel(6), 350, 320);
    DrawEntry("Pause", OptionsBindingLabel(8), 100, 390);
    // The camera entry always shows the Tab key's localised name rather than a binding.
    DrawEntry("Change Camera", GetLocaleText("key_Tab", ""), 350, 390);
}
