#include "gui/qor_TFont.h"

std::shared_ptr<qor_TFont> qor_TFont::Create(const std::string& name, const std::string& path, int size) {
    auto f = std::make_shared<qor_TFont>();
    f->gName = name;
    f->gFont = plat::LoadImageFont(path, size, plat::SMOOTHFONT);
    return f;
}
