/*
 * Builds the rows of the language list and picks a row's display name, using the English name when
 * the native one is empty.
 */
#include "services/TLanguage.h"

TLanguage TLanguage::Create(const std::string& iso, const std::string& language, const std::string& native) {
    TLanguage row;
    row.iso = iso;
    row.language = language;
    row.native = native;
    return row;
}

std::string TLanguage::getNative() const {
    return native.empty() ? language : native;
}
