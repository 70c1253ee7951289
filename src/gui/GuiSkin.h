#pragma once
// Skin images of the gadget classes: loaded from the skin's graphics folder and cut pixel by pixel into
// the tiles and pieces the classes draw with.
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Pixmap.h"

// The skin folder's graphics path of a file, e.g. "panel.png" -> <skin>/Graphics/panel.png.
std::string qor_SkinPath(const std::string& file);
// The image of a skin file with the default flags; null (and a debug line) when it cannot be loaded.
plat::ImagePtr qor_LoadSkinImage(const std::string& file);
plat::PixmapPtr qor_LoadSkinPixmap(const std::string& file);
// A new image holding a copy of the rectangle (sx, sy, w, h) of the pixmap, alpha included.
plat::ImagePtr qor_CutImage(const plat::TPixmap& source, int sx, int sy, int w, int h);
// Rebuilds the skin images of every gadget class, in the order the skin loader gives.
void qor_RefreshAllSkins();
// The six thumb pieces from "vscrollbar.png" (15x7) and "hscrollbar.png" (7x15): 0 top cap, 1 bottom cap,
// 2 vertical middle, 3 left cap, 4 right cap, 5 horizontal middle. Shared by scroll bars and sliders.
void qor_CutBarPieces(std::vector<plat::ImagePtr>& pieces);
// A thumb of those pieces: a cap at each end and the middle stretched between them, length long and
// thickness wide. A vertical thumb has its top-left corner at (across, along), a horizontal one at (along, across).
void qor_DrawBarThumb(const std::vector<plat::ImagePtr>& pieces, bool vertical, float across, float along,
                      float length, float thickness);
// A skin image at its own size, or stretched into a rectangle; a missing image draws nothing.
void qor_DrawSkinImage(const plat::ImagePtr& img, float x, float y);
void qor_StretchSkinImage(const plat::ImagePtr& img, float x, float y, float w, float h);
