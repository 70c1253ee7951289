/*
 * Builds table columns and lays out their headings. Refresh places the heading and its image
 * inside the visible width (GetWidth, the width less the reduction). The colour setters treat an
 * empty colour or a negative alpha as "not set", which the Has queries read back.
 */
#include "gui/qor_TTableColumn.h"

#include "platform/Draw2D.h"

qor_TTableColumn qor_TTableColumn::Create(int width, const std::string& heading, const plat::ImagePtr& image,
                                          int imageWidth, int centre) {
    qor_TTableColumn c;
    c.gWidth = width;
    c.gHeading = heading;
    c.gImage = image;
    c.gImageWidth = imageWidth;
    c.gCentre = centre;
    return c;
}

void qor_TTableColumn::Refresh(int ih) {
    if (gImage) {
        // Centres the image in a header of height ih, and drops it for good when it is wider than
        // its slot or starts less than 2 pixels from the top. For example, ih 20 and image height
        // 18 give 10 - 9 = 1, so the image goes.
        gImageY = ih / 2 - plat::ImageHeight(gImage) / 2;
        if (plat::ImageWidth(gImage) > gImageWidth || gImageY < 2) gImage = nullptr;
    }
    // A gCentre other than 0 or 1 leaves gX as it was.
    if (gCentre == 1) {
        gX = GetWidth() / 2 - static_cast<int>(plat::TextWidth(gHeading)) / 2;
        // Moves left by half the image slot plus a 3-pixel gap, so text and image stay centred
        // together.
        if (gImage) gX -= (gImageWidth + 3) / 2;
    } else if (gCentre == 0) {
        gX = 2;
    }
}

void qor_TTableColumn::SetColour(int r, int g, int b, int part) {
    if (Valid(part)) gColour[part] = {r, g, b};
}

void qor_TTableColumn::SetTextColour(int r, int g, int b, int part) {
    if (Valid(part)) gTextColour[part] = {r, g, b};
}

void qor_TTableColumn::SetAlpha(float alpha, int part) {
    if (Valid(part)) gAlpha[part] = alpha < 0 ? -1 : alpha;
}

void qor_TTableColumn::SetTextAlpha(float alpha, int part) {
    if (Valid(part)) gTextAlpha[part] = alpha < 0 ? -1 : alpha;
}

void qor_TTableColumn::ResetColours(int part) {
    if (!Valid(part)) return;
    gColour[part].clear();
    gTextColour[part].clear();
    gAlpha[part] = -1;
    gTextAlpha[part] = -1;
}
