#pragma once
// Drop-down selection: a skinned box showing the current choice; its menu opens below (or above) it.
#include <string>
#include <utility>
#include <vector>

#include "gui/qor_SkinSlices.h"
#include "gui/qor_TGadget.h"
#include "platform/Image.h"

class qor_TComboMenu;

class qor_TComboBox : public qor_TGadget {
public:
    std::string gDefText;
    std::string gText;
    plat::ImagePtr gIcon;
    int gIconWidth = 0;
    int gIconY = 0;
    qor_TComboMenu* gMenu = nullptr;

    static qor_SkinSlices gImage;
    static plat::ImagePtr gArrowImage;

    void Render(float ox, float oy) override;
    // Its text is not cut to its rectangle (a frame line lies outside for the scroll box).
    bool DrawnInside(float, float, const int*) const override { return gHidden != 0; }
    void UpdateMouseOver(int ox, int oy) override;
    void UpdateMouseDown(int ox, int oy) override;
    void UpdateMouseRelease(int ox, int oy) override;
    virtual void SetIconWidth(int width);
    virtual void SetBoxText(const std::string& text) { gText = text; }
    virtual void UpdateCombo();
    virtual void AddItem(const std::string& text, int data, qor_Extra extra = {}, const plat::ImagePtr& icon = nullptr);
    // Many plain items (text, data) with one refresh at the end.
    void AddItems(const std::vector<std::pair<std::string, int>>& items);
    virtual void RemoveItem(int index);
    virtual void ClearItems();
    virtual int CountItems() const;
    virtual void SelectItem(int index);
    virtual void SelectData(int data);
    virtual int SelectedItem() const;
    virtual std::string SelectedText() const;
    virtual int SelectedData() const;
    virtual std::string GetText(int index) const;
    virtual int GetData(int index) const;
    virtual qor_Extra GetExtra(int index) const;
    virtual plat::ImagePtr GetIcon(int index) const;
    virtual int GetIconY(int index) const;
    virtual void SetText(int index, const std::string& text);
    virtual void SetExtra(int index, qor_Extra extra);
    virtual void SetData(int index, int data);
    virtual void SetIcon(int index, const plat::ImagePtr& icon);
    virtual void Open(int x, int y);
    virtual void Close();

    static qor_TComboBox* Create(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                 int mw, int mh, int ih, qor_TGadget* parent);
    static void RefreshSkin();

private:
    int Resolve(int index) const;   // -2 to the selection; -1 when outside the items
};

qor_TComboBox* qor_CreateComboBox(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                  int mw, int mh, int ih, qor_TGadget* parent);
