/*
 * Loads images from the current skin's Graphics folder, cuts tiles out of pixmaps, and draws
 * scrollbar thumbs from two caps and a stretched middle. A missing file is reported through the
 * debug channel and leaves a null pointer, which the draw helpers skip, so a partial skin still
 * draws.
 */
#include "gui/GuiSkin.h"

#include "gui/GuiDebug.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TCheckBox.h"
#include "gui/qor_TComboBox.h"
#include "gui/qor_TComboMenu.h"
#include "gui/qor_TDate.h"
#include "gui/qor_TDatePanel.h"
#include "gui/qor_TSearchBox.h"
#include "gui/qor_TSearchPanel.h"
#include "gui/qor_TProgressBar.h"
#include "gui/qor_TScrollBar.h"
#include "gui/qor_TSlider.h"
#include "gui/qor_TTextField.h"
#include "gui/qor_TPanel.h"
#include "platform/Draw2D.h"

std::string qor_SkinPath(const std::string& file) { return qor_GUI::gSkin + "/Graphics/" + file; }

plat::ImagePtr qor_LoadSkinImage(const std::string& file) {
    plat::ImagePtr img = plat::LoadImage(qor_SkinPath(file), plat::DEFAULT_IMAGE_FLAGS);
    if (!img) qor_DebugLog("Skin image missing: " + qor_SkinPath(file));
    return img;
}

plat::PixmapPtr qor_LoadSkinPixmap(const std::string& file) {
    plat::PixmapPtr pix = plat::LoadPixmap(qor_SkinPath(file));
    if (!pix) qor_DebugLog("Skin image missing: " + qor_SkinPath(file));
    return pix;
}

// Copies a w by h block pixel by pixel into a new pixmap, then makes an image from it.
plat::ImagePtr qor_CutImage(const plat::TPixmap& source, int sx, int sy, int w, int h) {
    plat::PixmapPtr tile = plat::CreatePixmap(w, h);
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) tile->WritePixel(px, py, source.ReadPixel(sx + px, sy + py));
    }
    return plat::LoadImage(tile, plat::DEFAULT_IMAGE_FLAGS);
}

void qor_RefreshAllSkins() {
    qor_TPanel::RefreshSkin();
    qor_TButton::RefreshSkin();
    qor_TComboBox::RefreshSkin();
    qor_TComboMenu::RefreshSkin();
    qor_TProgressBar::RefreshSkin();
    qor_TCheckBox::RefreshSkin();
    qor_TScrollBar::RefreshSkin();
    qor_TTextField::RefreshSkin();
    qor_TDate::RefreshSkin();
    qor_TDatePanel::RefreshSkin();
    qor_TSearchBox::RefreshSkin();
    qor_TSearchPanel::RefreshSkin();
    qor_TSlider::RefreshSkin();
}

// Slots 0 to 2 are the vertical top cap, bottom cap and one-pixel middle; slots 3 to 5 are the
// horizontal left cap, right cap and middle. A missing file leaves its three slots null.
void qor_CutBarPieces(std::vector<plat::ImagePtr>& pieces) {
    pieces.assign(6, nullptr);
    if (plat::PixmapPtr v = qor_LoadSkinPixmap("vscrollbar.png")) {
        pieces[0] = qor_CutImage(*v, 0, 0, 15, 3);
        pieces[2] = qor_CutImage(*v, 0, 3, 15, 1);
        pieces[1] = qor_CutImage(*v, 0, 4, 15, 3);
    }
    if (plat::PixmapPtr h = qor_LoadSkinPixmap("hscrollbar.png")) {
        pieces[3] = qor_CutImage(*h, 0, 0, 3, 15);
        pieces[5] = qor_CutImage(*h, 3, 0, 1, 15);
        pieces[4] = qor_CutImage(*h, 4, 0, 3, 15);
    }
}

void qor_DrawSkinImage(const plat::ImagePtr& img, float x, float y) {
    if (img) plat::DrawImage(img, x, y, 0);
}

void qor_StretchSkinImage(const plat::ImagePtr& img, float x, float y, float w, float h) {
    if (img) plat::DrawImageRect(img, x, y, w, h, 0);
}

// Caps are 3 pixels long and the middle stretches over the rest: a vertical thumb of length 20 at
// along 100 draws the top cap at 100, the middle from 103 over 14 pixels and the bottom cap at
// 117.
void qor_DrawBarThumb(const std::vector<plat::ImagePtr>& pieces, bool vertical, float across, float along,
                      float length, float thickness) {
    if (vertical) {
        qor_DrawSkinImage(pieces[0], across, along);
        qor_StretchSkinImage(pieces[2], across, along + 3, thickness, length - 6);
        qor_DrawSkinImage(pieces[1], across, along + length - 3);
    } else {
        qor_DrawSkinImage(pieces[3], along, across);
        qor_StretchSkinImage(pieces[5], along + 3, across, length - 6, thickness);
        qor_DrawSkinImage(pieces[4], along + length - 3, across);
    }
}
