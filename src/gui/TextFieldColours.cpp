#include "gui/TextFieldColours.h"

#include "gui/qor_TTextField.h"

void UpdateTextFieldColours() {
    // Looked up by path each time, so a layout without one of the fields (or with another kind of gadget
    // there) leaves the others coloured and fails nothing. Only the frame is coloured: the text keeps the
    // colour the skin gave it, and the skin's field image is dark enough for it under either tint.
    static const char* const kPaths[3] = {"pan_newplayer/txt_fname", "pan_newplayer/txt_lname",
                                          "pan_newplayer/txt_savename"};
    for (const char* path : kPaths) {
        auto* field = dynamic_cast<qor_TTextField*>(qor_GetGadget(path));
        if (!field) continue;
        if (field->gMode == qor_TTextField::INPUT_MODE) field->SetColour(255, 0, 0, 0, 0);
        else field->SetColour(255, 255, 255, 0, 0);
    }
}
