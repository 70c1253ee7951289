#pragma once
// Loaders of every resource file: a relative path is completed against the data root, the file is looked
// for before loading, and the outcome is logged. A missing or unloadable file gives null, never a stop.
// "incbin::" paths go straight to the load call.
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Pixmap.h"

// 3D engine objects, defined by the engine.
class TTexture;
class TEntity;
class TSprite;
using TTexturePtr = std::shared_ptr<TTexture>;
using TEntityPtr = std::shared_ptr<TEntity>;
using TSpritePtr = std::shared_ptr<TSprite>;

plat::ImagePtr LoadMyImage(const std::string& path, int flags = -1);
plat::ImagePtr LoadMyAnimImage(const std::string& path, int cellWidth, int cellHeight, int firstCell,
                               int cellCount, int flags = -1);
plat::ImageFontPtr LoadMyImageFont(const std::string& path, int size, int style);
plat::PixmapPtr LoadMyPixmapPNG(const std::string& path);
plat::SoundPtr LoadMySound(const std::string& path, int flags = 0);
TTexturePtr LoadMyTexture(const std::string& path, int flags);
TSpritePtr LoadMySprite(const std::string& path, int flags, const TEntityPtr& parent = nullptr);
