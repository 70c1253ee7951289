/*
 * Loads a named smooth image font from a file. A size above the platform's largest font size is
 * logged and lowered to that largest size.
 */
#include "gui/qor_TFont.h"

#include "services/AppLog.h"

std::shared_ptr<qor_TFont> qor_TFont::Create(const std::string& name, const std::string& path, int size) {
    auto f = std::make_shared<qor_TFont>();
    f->gName = name;
    if (size > plat::MAX_FONT_SIZE) {
        AppLog("Font " + name + " asks for size " + std::to_string(size) + "; it is drawn at " +
               std::to_string(plat::MAX_FONT_SIZE) + ", the largest size");
        size = plat::MAX_FONT_SIZE;
    }
    f->gFont = plat::LoadImageFont(path, size, plat::SMOOTHFONT);
    return f;
}
