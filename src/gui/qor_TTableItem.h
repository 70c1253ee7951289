/*
 * Declares the row type, whose cells are indexed by column. The layout vectors gImageY and gX stay
 * empty until Refresh fills them from the row height and the column list. Text and image lists
 * keep the length they were created with, and the bulk setters pad or cut to that length.
 */
#pragma once
// One row of a table: a text and an optional image per column, a data value and an attached object.
#include <string>
#include <vector>

#include "gui/qor_TEvent.h"
#include "platform/Image.h"

class qor_TTableColumn;

class qor_TTableItem {
public:
    std::vector<std::string> gText;
    std::vector<plat::ImagePtr> gImage;
    // Per-column image top offsets, sized to the image list by Refresh.
    std::vector<int> gImageY;
    // Per-column text x offsets, sized by Refresh to the larger of the column count and the image
    // count, 2 by default.
    std::vector<int> gX;
    int gData = 0;
    qor_Extra gExtra;

    static qor_TTableItem Create(std::vector<std::string> texts, int data, qor_Extra extra,
                                 std::vector<plat::ImagePtr> images);
    std::string GetText(int column) const;
    const std::vector<std::string>& GetAllText() const { return gText; }
    plat::ImagePtr GetImage(int column) const;
    const std::vector<plat::ImagePtr>& GetAllImages() const { return gImage; }
    int GetImageY(int column) const;
    int GetData() const { return gData; }
    const qor_Extra& GetExtra() const { return gExtra; }
    void SetText(int column, const std::string& text);
    void SetAllText(const std::vector<std::string>& texts);
    void SetImage(int column, const plat::ImagePtr& image);
    void SetAllImages(const std::vector<plat::ImagePtr>& images);
    void SetData(int data) { gData = data; }
    void SetExtra(qor_Extra extra) { gExtra = std::move(extra); }
    void Refresh(int ih, const std::vector<qor_TTableColumn>& columns);
};
