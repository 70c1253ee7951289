#pragma once
// Hands a finished text field's text to the search box when the field sits in a search pop-up.
// Returns true when it did (then no GadgetAction is posted).
class qor_TTextField;
bool qor_TextFieldSubmit(qor_TTextField* field);
