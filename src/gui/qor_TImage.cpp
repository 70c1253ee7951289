/*
 * Places an image inside a layout box, gOx/gOy/gOw/gOh, which is kept apart from the drawn
 * rectangle. With fit 1 the image fills the box. With fit 0 it keeps its pixel size and is aligned
 * inside the box. Any other fit leaves the geometry as it is. Each setter ends in Refresh, which
 * derives gX, gY, gW and gH from the box.
 */
#include "gui/qor_TImage.h"

#include "gui/qor_GUI.h"
#include "platform/Draw2D.h"

void qor_TImage::Render(float ox, float oy) {
    if (gHidden) return;
    plat::SetColor(gColour[0], gColour[1], gColour[2]);
    plat::SetAlpha(gAlpha);
    if (gImage) {
        plat::DrawImageRect(gImage, static_cast<float>(static_cast<int>(gX + ox)),
                            static_cast<float>(static_cast<int>(gY + oy)), gW, gH, 0);
    }
    qor_TGadget::Render(ox, oy);
}

void qor_TImage::SetDimensions(int w, int h) {
    // Only positive sizes change the box. A new size reaches gW and gH through Refresh.
    if (w > 0) gOw = w;
    if (h > 0) gOh = h;
    Refresh();
}

void qor_TImage::Refresh() {
    if (gFit == 1) {
        gX = static_cast<float>(gOx);
        gY = static_cast<float>(gOy);
        gW = static_cast<float>(gOw);
        gH = static_cast<float>(gOh);
        return;
    }
    if (gFit != 0) return;
    if (gImage) {
        gW = static_cast<float>(plat::ImageWidth(gImage));
        // With no image, fit 0 keeps the last gW and gH.
        gH = static_cast<float>(plat::ImageHeight(gImage));
    }
    switch (gXAlign) {
        case 0: gX = static_cast<float>(gOx); break;
        // For a box at x 100 that is 200 wide, an image 50 wide gets gX = 200 - 25 = 175.
        case 1: gX = (gOx + gOw / 2) - gW / 2; break;
        case 2: gX = gOx + gOw - gW; break;
        default: break;
    }
    switch (gYAlign) {
        case 0: gY = static_cast<float>(gOy); break;
        case 1: gY = (gOy + gOh / 2) - gH / 2; break;
        case 2: gY = gOy + gOh - gH; break;
        default: break;
    }
}

void qor_TImage::SetFit(int fit) {
    gFit = fit;
    Refresh();
}

void qor_TImage::SetImage(const plat::ImagePtr& image) {
    gImage = image;
    Refresh();
}

void qor_TImage::SetXAlign(int align) {
    gXAlign = align;
    Refresh();
}

void qor_TImage::SetYAlign(int align) {
    gYAlign = align;
    Refresh();
}

qor_TImage* qor_TImage::Create(const std::string& name, const std::string& path, int x, int y, int w, int h,
                               int fit, qor_TGadget* parent) {
    qor_TImage* g = qor_GUI::New<qor_TImage>();
    // An empty path leaves the gadget without an image, and Render then draws only its children.
    if (!path.empty()) g->gImage = plat::LoadImage(path, plat::FILTEREDIMAGE);
    g->gURL = path;
    g->PopulateGadget(name, x, y, w, h, parent);
    g->gOx = x;
    g->gOy = y;
    g->gOw = w;
    g->gOh = h;
    g->gFit = fit;
    // Refresh has to run after the box fields are set, because PopulateGadget stored the size
    // directly.
    g->Refresh();
    return g;
}

qor_TImage* qor_CreateImage(const std::string& name, const std::string& path, int x, int y, int w, int h, int fit,
                            qor_TGadget* parent) {
    if (name.empty()) return nullptr;
    return qor_TImage::Create(name, path, x, y, w, h, fit, parent);
}
