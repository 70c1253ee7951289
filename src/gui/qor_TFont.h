/*
 * Pairs a platform image font with the name it was created under.
 */
#pragma once
// A named image font.
#include <memory>
#include <string>

#include "platform/ImageFont.h"

class qor_TFont {
public:
    plat::ImageFontPtr gFont;
    std::string gName;

    static std::shared_ptr<qor_TFont> Create(const std::string& name, const std::string& path, int size);
};
