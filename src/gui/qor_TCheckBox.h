#pragma once
// Two-state gadget: a skinned box, ticked or not, with a one-line caption to its right or left.
#include <string>

#include "gui/qor_TGadget.h"
#include "platform/Image.h"

class qor_TCheckBox : public qor_TGadget {
public:
    static constexpr int LEFT_ALIGN = 0;
    static constexpr int RIGHT_ALIGN = 1;

    int gTicked = 0;
    std::string gText;
    int gCapX = 0;
    int gImgX = 0;
    int gAlign = LEFT_ALIGN;
    int gOrigX = 0;

    static plat::ImagePtr gImage;

    void Render(float ox, float oy) override;
    // Its text is not cut to its rectangle (a frame line lies outside for the scroll box).
    bool DrawnInside(float, float, const int*) const override { return gHidden != 0; }
    void UpdateMouseOver(int ox, int oy) override;
    void UpdateMouseDown(int ox, int oy) override;
    void UpdateMouseRelease(int ox, int oy) override;
    void PositionGadget(int x, int y) override;
    void MoveGadget(int dx, int dy) override;
    void Refresh() override;
    virtual void SetAlign(int align);
    virtual void SetText(const std::string& text);
    virtual void Toggle() { gTicked = gTicked - 1 < 0 ? -(gTicked - 1) : gTicked - 1; }
    virtual void SetState(int state) { gTicked = state; }
    virtual int GetState() const { return gTicked; }

    static qor_TCheckBox* Create(const std::string& name, const std::string& text, int x, int y, int align,
                                 qor_TGadget* parent);
    static void RefreshSkin();
};

qor_TCheckBox* qor_CreateCheckBox(const std::string& name, const std::string& text, int x, int y, int align,
                                  qor_TGadget* parent);
