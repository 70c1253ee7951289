#pragma once
// A value 0..100 shown as the filled share of a skinned bar, with a centred caption.
#include <array>
#include <string>
#include <vector>

#include "gui/qor_SkinSlices.h"
#include "gui/qor_TGadget.h"
#include "platform/Image.h"

class qor_TProgressBar : public qor_TGadget {
public:
    int gCapX = 0;
    // Index 0 frame and empty part, 1 fill; used instead of the base's single colour.
    std::array<std::array<int, 3>, 2> gBarColour{{{255, 255, 255}, {255, 0, 0}}};
    int gValue = 0;
    std::string gText;

    static qor_SkinSlices gImage;
    static plat::ImagePtr gDesign;

    void Render(float ox, float oy) override;
    // Its text is not cut to its rectangle (a frame line lies outside for the scroll box).
    bool DrawnInside(float, float, const int*) const override { return gHidden != 0; }
    void SetColour(int r, int g, int b, int part = 0, int column = 0) override;
    void HexColour(const std::string& hex, int part = 0, int column = 0) override;
    void Refresh() override;
    virtual void SetText(const std::string& text);
    virtual void SetValue(int value);
    virtual int GetValue() const { return gValue; }

    static qor_TProgressBar* Create(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                    qor_TGadget* parent);
    static void RefreshSkin();
};

qor_TProgressBar* qor_CreateProgressBar(const std::string& name, const std::string& text, int x, int y, int w,
                                        int h, qor_TGadget* parent);
