/*
 * Submits only when the field's parent is a qor_TSearchPanel that has a search box, passing the
 * field's text to that box's Search.
 */
#include "gui/qor_TextFieldSubmit.h"

#include "gui/qor_TSearchBox.h"
#include "gui/qor_TSearchPanel.h"
#include "gui/qor_TTextField.h"

bool qor_TextFieldSubmit(qor_TTextField* field) {
    auto* panel = dynamic_cast<qor_TSearchPanel*>(field->gParent);
    if (!panel || !panel->gSearchBox) return false;
    panel->gSearchBox->Search(field->gText);
    return true;
}
