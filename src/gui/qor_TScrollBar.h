/*
 * Declares the scroll bar's part and alignment codes, its value state, the thumb geometry derived
 * from that state, and the skin images shared by all bars.
 */
#pragma once
// Moves a visible window of gRange units over a whole of gMax units: two arrows, a track and a thumb.
#include <string>
#include <vector>

#include "gui/qor_TGadget.h"
#include "platform/Image.h"

class qor_TScrollBar : public qor_TGadget {
public:
    static constexpr int NO_PART = 0;
    static constexpr int BAR_PART = 1;
    static constexpr int DEC_PART = 2;
    static constexpr int INC_PART = 3;
    static constexpr int BIGDEC_PART = 4;
    static constexpr int BIGINC_PART = 5;
    static constexpr int VERT_ALIGN = 0;
    static constexpr int HORIZ_ALIGN = 1;

    int gAlign = VERT_ALIGN;
    int gValue = 0;
    int gRange = 0;
    int gMax = 0;
    // Pixels of track per value unit; 0 when the track or the max is empty.
    float gUnit = 0;
    int gBig = 10;
    int gInc = 1;
    // Leading edge of the thumb along the bar, excluding the parent offset.
    float gStart = 0;
    float gLength = 0;
    // Part under the current press, one of the _PART codes; NO_PART between presses.
    int gPart = NO_PART;
    // Distance from the thumb's leading edge to the pointer when the drag began.
    int gGrab = 0;
    // Last mouse wheel reading, compared on hover to detect a turn.
    int gOZ = 0;

    static std::vector<plat::ImagePtr> gButtonImage;
    static std::vector<plat::ImagePtr> gBarImage;
    static plat::ImagePtr gBackImage;

    void Render(float ox, float oy) override;
    void Update(int ox, int oy) override;
    void UpdateMouseOver(int ox, int oy) override;
    void UpdateMouseDown(int ox, int oy) override;
    void UpdateMouseRelease(int ox, int oy) override;
    virtual void SetValue(int value);
    virtual int GetValue() const { return gValue; }
    virtual void SetPosition(int position);
    virtual void SetLength(int length);
    virtual void SetRange(int range);
    virtual void SetMax(int max);
    virtual int GetRange() const { return gRange; }
    virtual int GetMax() const { return gMax; }
    // Negative steps are stored as 0.
    virtual void SetInc(int step) { gInc = step < 0 ? 0 : step; }
    virtual void SetBigInc(int step) { gBig = step < 0 ? 0 : step; }
    virtual void UpdateBarLength();
    virtual void UpdateBarPos();

    static qor_TScrollBar* Create(const std::string& name, int x, int y, int length, int align, int max, int range,
                                  qor_TGadget* parent);
    static void RefreshSkin();

private:
    void ClampValue();
};

qor_TScrollBar* qor_CreateScrollBar(const std::string& name, int x, int y, int length, int align, int max,
                                    int range, qor_TGadget* parent);
