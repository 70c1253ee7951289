#pragma once
// Multi-column list: an optional header row, rows of cells (text and image), one selected row and a
// vertical scroll bar beside the rows when they do not fit.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/qor_TGadget.h"
#include "gui/qor_TTableColumn.h"
#include "gui/qor_TTableItem.h"

class qor_TScrollBar;

class qor_TTable : public qor_TGadget {
public:
    static constexpr int ROW_COLOURS = 99;

    std::vector<qor_TTableColumn> gColumns;
    std::vector<std::shared_ptr<qor_TTableItem>> gItems;
    int gIH = 0;
    int gHeader = 0;
    int gHighlight = 1;
    qor_TScrollBar* gScroll = nullptr;
    int gSelected = -1;
    std::shared_ptr<qor_TTableItem> gSelectedItem;
    int gOY = 0;
    int gHiRow = 0;
    int gHiColumn = 0;
    int gOZ = 0;
    std::array<std::array<int, 3>, 3> gPartColour{{{255, 255, 255}, {0, 0, 0}, {255, 255, 255}}};
    std::array<std::array<int, 3>, 3> gPartTextColour{{{0, 0, 0}, {255, 255, 255}, {0, 0, 0}}};
    std::array<std::array<int, 3>, ROW_COLOURS> gRowColour{};
    std::array<std::array<int, 3>, ROW_COLOURS> gRowTextColour{};
    std::array<float, 3> gPartAlpha{1, 1, 1};
    std::array<float, 3> gPartTextAlpha{1, 1, 1};
    std::array<int, 2> gBackground{1, 1};

    void Render(float ox, float oy) override;
    void Update(int ox, int oy) override;
    void UpdateMouseOver(int ox, int oy) override;
    void UpdateMouseDown(int ox, int oy) override;
    void UpdateMouseRelease(int ox, int oy) override;
    void SetColour(int r, int g, int b, int part = 0, int column = 0) override;
    void HexColour(const std::string& hex, int part = 0, int column = 0) override;
    void SetTextColour(int r, int g, int b, int part = 0, int column = 0) override;
    void HexTextColour(const std::string& hex, int part = 0, int column = 0) override;
    void SetAlpha(float alpha, int part = 0, int column = 0) override;
    void SetTextAlpha(float alpha, int part = 0, int column = 0) override;
    void Hide() override;
    void Show() override;
    void Refresh() override;

    virtual void AddColumn(int width, const std::string& heading, const plat::ImagePtr& image, int imageWidth,
                           int centre);
    virtual int CountColumns() const { return static_cast<int>(gColumns.size()); }
    virtual void SetColumnWidth(int column, int width);
    virtual void SetColumnWidthAll(const std::vector<int>& widths);
    virtual void SetColumnTextAll(const std::vector<std::string>& headings);
    virtual void SetColumnHeading(int column, const std::string& heading);
    virtual void CentreColumn(int column, int centre);
    virtual void SetImageWidth(int column, int width);
    virtual void SetItemHighlight(int flag) { gHighlight = flag; }
    virtual void SetBackground(int which, int flag);
    virtual void SetHeader(int flag) { gHeader = flag; }
    // Many one-column rows (text, data) with one layout pass at the end.
    void AddItems(const std::vector<std::pair<std::string, int>>& rows);
    virtual void AddItem(std::vector<std::string> texts, int data, qor_Extra extra = {},
                         std::vector<plat::ImagePtr> images = {});
    virtual void RemoveItem(int row);
    virtual std::shared_ptr<qor_TTableItem> GetItem(int row) const;
    virtual int CountItems() const { return static_cast<int>(gItems.size()); }
    virtual void ClearItems();
    virtual void SelectItem(int row);
    virtual void ShowItem(int row);
    virtual int SelectedItem() const { return gSelected; }
    virtual std::string GetText(int row, int column) const;
    virtual std::vector<std::string> GetAllText(int row) const;
    virtual plat::ImagePtr GetImage(int row, int column) const;
    virtual std::vector<plat::ImagePtr> GetAllImages(int row) const;
    virtual int GetImageY(int row, int column) const;
    virtual int GetData(int row) const;
    virtual qor_Extra GetExtra(int row) const;
    virtual void SetText(int row, int column, const std::string& text);
    virtual void SetAllText(int row, const std::vector<std::string>& texts);
    virtual void SetImage(int row, int column, const plat::ImagePtr& image);
    virtual void SetAllImages(int row, const std::vector<plat::ImagePtr>& images);
    virtual void SetData(int row, int data);
    virtual void SetExtra(int row, qor_Extra extra);
    virtual int FindData(int data, int start) const;
    // How many pixels the text of the cell (row -1: the column's heading) runs past the cell's edge as drawn,
    // where the cell's clip cuts it; 0 when it fits.
    int TextOverflow(int row, int column) const;

    static qor_TTable* Create(const std::string& name, int x, int y, int h, const std::string& heading, int width,
                              const plat::ImagePtr& image, int imageWidth, int ih, int header, qor_TGadget* parent);

private:
    bool ValidColumn(int c) const { return c >= 0 && c < static_cast<int>(gColumns.size()); }
    // A row's layout depends only on its own cells, the row height, the font and each column's width,
    // centring and image width: rows are laid out again only when one of those changed, so filling a table
    // row by row lays out each row once.
    void RefreshRows();
    void MarkStale(const std::shared_ptr<qor_TTableItem>& item);
    std::vector<int> gRowKey;                                   // row height, then per column what rows use
    plat::ImageFontPtr gRowFont;
    size_t gFreshRows = 0;                                      // leading rows laid out with gRowKey
    std::vector<std::shared_ptr<qor_TTableItem>> gStaleRows;    // rows changed through the setters since the last pass
};

qor_TTable* qor_CreateTable(const std::string& name, int x, int y, int h, const std::string& heading, int width,
                            const plat::ImagePtr& image, int imageWidth, int ih, int header, qor_TGadget* parent);
