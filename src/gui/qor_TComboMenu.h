/*
 * Declares the pop-up list that belongs to a combo box. gTable holds the rows, gMaxH caps the
 * height, and gCombo points back to the box that is told of each deactivation. Activate shows the
 * menu at a screen position and Deactivate releases it. Its item accessors match the combo box's,
 * but they pass indices straight to the table.
 */
#pragma once
// The drop-down list of a combo box: a skinned frame around a one-column table, registered as a GUI extra.
#include <string>
#include <utility>
#include <vector>

#include "gui/qor_SkinSlices.h"
#include "gui/qor_TGadget.h"
#include "platform/Image.h"

class qor_TTable;
class qor_TComboBox;

class qor_TComboMenu : public qor_TGadget {
public:
    qor_TTable* gTable = nullptr;
    // Set from the h given to Create; Refresh never makes the menu taller than this.
    int gMaxH = 0;
    qor_TComboBox* gCombo = nullptr;

    static qor_SkinSlices gImage;

    void Render(float ox, float oy) override;
    void Update(int ox, int oy) override;
    void UpdateMouseDown(int ox, int oy) override;
    void Refresh() override;
    virtual void ProcessEvents();
    virtual void SetIconWidth(int width);
    virtual void AddItem(const std::string& text, int data, qor_Extra extra, const plat::ImagePtr& icon);
    // Many plain items (text, data) with one refresh at the end.
    void AddItems(const std::vector<std::pair<std::string, int>>& items);
    virtual void RemoveItem(int index);
    virtual void ClearItems();
    virtual int CountItems() const;
    virtual void SelectItem(int index);
    virtual int SelectedItem() const;
    virtual std::string SelectedText() const;
    virtual int SelectedData() const;
    virtual std::string GetText(int index) const;
    virtual int GetData(int index) const;
    virtual qor_Extra GetExtra(int index) const;
    virtual void SetText(int index, const std::string& text);
    virtual void SetExtra(int index, qor_Extra extra);
    virtual void SetData(int index, int data);
    virtual void SetIcon(int index, const plat::ImagePtr& icon);
    virtual void Activate(int x, int y);
    virtual void Deactivate();

    static qor_TComboMenu* Create(const std::string& name, int x, int y, int w, int h, int ih, qor_TComboBox* combo);
    static void RefreshSkin();
};
