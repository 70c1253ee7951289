/*
 * Builds one translation part from its text and value.
 */
#include "services/TLocalePart.h"

TLocalePart TLocalePart::Create(const std::string& text, int32_t value) {
    TLocalePart part;
    part.text = text;
    part.value = value;
    return part;
}
