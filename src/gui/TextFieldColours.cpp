#include "gui/TextFieldColours.h"

#include "gui/qor_TTextField.h"

void UpdateTextFieldColours() {
    // Looked up by path each time, so a layout without one of the fields (or with another kind of gadget
    // there) leaves the others coloured and fails nothing.
    static const char* const kPaths[3] = {"pan_newplayer/txt_fname", "pan_newplayer/txt_lname",
                                          "pan_newplayer/txt_savename"};
    for (const char* path : kPaths) {
        auto* field = dynamic_cast<qor_TTextField*>(qor_GetGadget(path));
        if (!field) continue;
        // The theme writes light text; on the white field of an idle name it would not show, so the text
        // turns dark while the field is white and light again on the red of typing.
        if (field->gMode == qor_TTextField::INPUT_MODE) {
            field->SetColour(255, 0, 0, 0, 0);
            field->SetTextColour(255, 255, 255, 0, 0);
        } else {
            field->SetColour(255, 255, 255, 0, 0);
            field->SetTextColour(0x1A, 0x2A, 0x40, 0, 0);
        }
    }
}
