/*
 * Builds table rows and fits their cells to the table's columns. Refresh takes the row height and
 * the column list, works out each cell's image top and text x, and drops images that do not fit.
 * The getters and single-cell setters ignore columns outside the row's own range and return an
 * empty text, a null image or 0 for them.
 */
#include "gui/qor_TTableItem.h"

#include "gui/qor_TTableColumn.h"
#include "platform/Draw2D.h"

qor_TTableItem qor_TTableItem::Create(std::vector<std::string> texts, int data, qor_Extra extra,
                                      std::vector<plat::ImagePtr> images) {
    qor_TTableItem it;
    it.gText = std::move(texts);
    it.gImage = std::move(images);
    it.gData = data;
    it.gExtra = std::move(extra);
    return it;
}

std::string qor_TTableItem::GetText(int column) const {
    return column >= 0 && column < static_cast<int>(gText.size()) ? gText[column] : std::string();
}

plat::ImagePtr qor_TTableItem::GetImage(int column) const {
    return column >= 0 && column < static_cast<int>(gImage.size()) ? gImage[column] : nullptr;
}

int qor_TTableItem::GetImageY(int column) const {
    return column >= 0 && column < static_cast<int>(gImageY.size()) ? gImageY[column] : 0;
}

void qor_TTableItem::SetText(int column, const std::string& text) {
    if (column >= 0 && column < static_cast<int>(gText.size())) gText[column] = text;
}

void qor_TTableItem::SetAllText(const std::vector<std::string>& texts) {
    // The new list keeps the row's column count: extra texts are ignored and missing ones become
    // empty.
    std::vector<std::string> fresh(gText.size());
    for (size_t i = 0; i < fresh.size() && i < texts.size(); ++i) fresh[i] = texts[i];
    gText = std::move(fresh);
}

void qor_TTableItem::SetImage(int column, const plat::ImagePtr& image) {
    if (column >= 0 && column < static_cast<int>(gImage.size())) gImage[column] = image;
}

void qor_TTableItem::SetAllImages(const std::vector<plat::ImagePtr>& images) {
    // As with the texts, the image count stays the row's own, whatever the length of `images`.
    std::vector<plat::ImagePtr> fresh(gImage.size());
    for (size_t i = 0; i < fresh.size() && i < images.size(); ++i) fresh[i] = images[i];
    gImage = std::move(fresh);
}

void qor_TTableItem::Refresh(int ih, const std::vector<qor_TTableColumn>& columns) {
    // gImageY is rebuilt at the image count, so GetImageY reads 0 for any column beyond it.
    gImageY.assign(gImage.size(), 0);
    // Offsets cover every column; cells a row lacks (a column added after it) read as empty.
    gX.assign(columns.size() > gImage.size() ? columns.size() : gImage.size(), 2);
    for (size_t i = 0; i < columns.size(); ++i) {
        const qor_TTableColumn& col = columns[i];
        plat::ImagePtr img = i < gImage.size() ? gImage[i] : nullptr;
        if (img) {
            gImageY[i] = ih / 2 - plat::ImageHeight(img) / 2;
            // The image is removed from the row itself, not just skipped for this pass, when it is
            // wider than the column's image slot or would start less than 2 pixels from the top.
            if (plat::ImageWidth(img) > col.gImageWidth || gImageY[i] < 2) {
                gImage[i] = nullptr;
                img = nullptr;
            }
        }
        if (col.gCentre == 1) {
            // Centres the cell text in the column's visible width and, when an image stays, moves
            // it left by half the image slot plus 3 pixels.
            gX[i] = col.GetWidth() / 2 - static_cast<int>(plat::TextWidth(GetText(static_cast<int>(i)))) / 2;
            if (img) gX[i] -= (col.gImageWidth + 3) / 2;
        } else {
            // Any gCentre other than 1 starts the text at 2, so a value such as 2 is treated like
            // 0 here.
            gX[i] = 2;
        }
    }
}
