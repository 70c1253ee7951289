#pragma once
// A date shown as text in a small skinned box; a release on it opens its calendar pop-up.
#include <string>
#include <vector>

#include "gui/qor_SkinSlices.h"
#include "gui/qor_TGadget.h"
#include "platform/Image.h"

class qor_TDatePanel;

class qor_TDate : public qor_TGadget {
public:
    std::string gText;
    int gDate = 0;
    qor_TDatePanel* gDatePanel = nullptr;

    static qor_SkinSlices gImage;
    static plat::ImagePtr gDateImage;

    void Render(float ox, float oy) override;
    // Its text is not cut to its rectangle (a frame line lies outside for the scroll box).
    bool DrawnInside(float, float, const int*) const override { return gHidden != 0; }
    void UpdateMouseOver(int ox, int oy) override;
    void UpdateMouseDown(int ox, int oy) override;
    void UpdateMouseRelease(int ox, int oy) override;
    virtual void SetCalendarDate(int day, int month, int year);
    virtual void SetDate(int dayNumber);
    virtual int GetDate() const { return gDate; }
    virtual void Open(int x, int y);
    virtual void Close();
    virtual void SetRange(int start, int end);

    static qor_TDate* Create(const std::string& name, int x, int y, int w, int h, int start, int end,
                             qor_TGadget* parent);
    static void RefreshSkin();
};

qor_TDate* qor_CreateDate(const std::string& name, int x, int y, int w, int h, int start, int end,
                          qor_TGadget* parent);
