#pragma once
// A container that shows its children through a clipped window shifted by one or two scroll bars.
#include <string>

#include "gui/qor_TGadget.h"

class qor_TScrollBar;

class qor_TScrollBox : public qor_TGadget {
public:
    static constexpr int V_SCROLL = 1;
    static constexpr int H_SCROLL = 2;
    static constexpr int B_SCROLL = 3;

    int gOX = 0;
    int gOY = 0;
    int gBackground = 1;
    qor_TScrollBar* gHScroll = nullptr;
    qor_TScrollBar* gVScroll = nullptr;

    void Render(float ox, float oy) override;
    // Its outline lies one pixel outside its rectangle.
    bool DrawnInside(float, float, const int*) const override { return gHidden != 0; }
    void Update(int ox, int oy) override;
    virtual void SetBackground(int style) { gBackground = style; }
    virtual void SetScrollColour(int r, int g, int b, int which);
    virtual void HexScrollColour(const std::string& colour, int which);
    virtual void SetScrollAlpha(float alpha, int which);

    static qor_TScrollBox* Create(const std::string& name, int x, int y, int w, int h, int type, int contentW,
                                  int contentH, qor_TGadget* parent);

private:
    qor_TScrollBar* Bar(int which) const;
};

qor_TScrollBox* qor_CreateScrollBox(const std::string& name, int x, int y, int w, int h, int type, int contentW,
                                    int contentH, qor_TGadget* parent);
