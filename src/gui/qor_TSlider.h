/*
 * Declares a slider gadget whose value fields (gValue, gStartVal, gEndVal, gInc) sit beside
 * geometry fields for the track and the bar, with gPart recording which named part the pointer
 * acts on. The bar images and the track background are static, so every slider shares one skin,
 * and RefreshSkin needs no instance. Sliders are made through Create or qor_CreateSlider from a
 * name, position, length, alignment, range, increment and parent.
 */
#pragma once
// Chooses an integer between a start and an end value by a bar sliding along a track.
#include <string>
#include <vector>

#include "gui/qor_TGadget.h"
#include "platform/Image.h"

class qor_TSlider : public qor_TGadget {
public:
    static constexpr int NO_PART = 0;
    static constexpr int BAR_PART = 1;
    static constexpr int BIGDEC_PART = 4;
    static constexpr int BIGINC_PART = 5;
    static constexpr int VERT_ALIGN = 0;
    static constexpr int HORIZ_ALIGN = 1;

    int gAlign = VERT_ALIGN;
    int gSX = 0;
    int gSY = 0;
    int gSLen = 0;
    int gValue = 0;
    int gStartVal = 0;
    int gEndVal = 0;
    double gUnit = 0;
    int gInc = 1;
    int gStart = 0;
    int gLength = 15;
    // Holds one of the *_PART values, and is NO_PART until something sets it.
    int gPart = NO_PART;
    int gGrab = 0;

    static std::vector<plat::ImagePtr> gBarImage;
    static plat::ImagePtr gBackImage;

    void Render(float ox, float oy) override;
    void UpdateMouseOver(int ox, int oy) override;
    void UpdateMouseDown(int ox, int oy) override;
    void UpdateMouseRelease(int ox, int oy) override;
    virtual void SetValue(int value);
    virtual int GetValue() const { return gValue; }
    virtual void SetPosition(int p);
    virtual void SetRange(int start, int end);
    virtual void SetIncrement(int inc);
    virtual void UpdateUnitLength();
    virtual void UpdateBarPos();

    static qor_TSlider* Create(const std::string& name, int x, int y, int length, int align, int start, int end,
                               int inc, qor_TGadget* parent);
    static void RefreshSkin();
};

qor_TSlider* qor_CreateSlider(const std::string& name, int x, int y, int length, int align, int start, int end,
                              int inc, qor_TGadget* parent);
