#pragma once
// A pick field whose choices come from a search: its pop-up holds a "None" button, a search text field and
// a results table that a registered search function fills.
#include <functional>
#include <string>
#include <vector>

#include "gui/qor_SkinSlices.h"
#include "gui/qor_TGadget.h"
#include "platform/Image.h"

class qor_TSearchPanel;

class qor_TSearchBox : public qor_TGadget {
public:
    std::string gText;
    int gData = 0;
    plat::ImagePtr gIcon;
    int gIconY = 0;
    int gIconWidth = 0;
    int gNull = 0;
    std::function<int(qor_TSearchBox*, const std::string&)> fSearch;
    qor_TSearchPanel* gSearchPanel = nullptr;

    static qor_SkinSlices gImage;
    static plat::ImagePtr gSearchImage;

    void Render(float ox, float oy) override;
    // Its text is not cut to its rectangle (a frame line lies outside for the scroll box).
    bool DrawnInside(float, float, const int*) const override { return gHidden != 0; }
    void UpdateMouseOver(int ox, int oy) override;
    void UpdateMouseDown(int ox, int oy) override;
    void UpdateMouseRelease(int ox, int oy) override;
    virtual void SetIconWidth(int width);
    virtual void SetText(const std::string& text) { gText = text; }
    virtual std::string GetText() const { return gText; }
    virtual void SetData(int data) { gData = data; }
    virtual int GetData() const { return gData; }
    virtual void SetIcon(const plat::ImagePtr& icon);
    virtual void ClearItems();
    virtual void AddItem(const std::string& text, int data, const plat::ImagePtr& icon);
    virtual void SetAll(const std::string& text, int data, const plat::ImagePtr& icon);
    virtual void SetSearch(std::function<int(qor_TSearchBox*, const std::string&)> search) {
        fSearch = std::move(search);
    }
    virtual void Search(const std::string& text);
    virtual void Open(int x, int y);
    virtual void Close();

    static qor_TSearchBox* Create(const std::string& name, int x, int y, int w, int h, int pw, int ph, int ih,
                                  int null, qor_TGadget* parent);
    static void RefreshSkin();
};

qor_TSearchBox* qor_CreateSearchBox(const std::string& name, int x, int y, int w, int h, int pw, int ph, int ih,
                                    int null, qor_TGadget* parent);
