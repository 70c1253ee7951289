#pragma once
// The top-level container: a skinned nine-slice background, and the pointer claim that keeps overlapping
// panels' input apart.
#include <string>
#include <vector>

#include "gui/qor_SkinSlices.h"
#include "gui/qor_TGadget.h"
#include "platform/Image.h"

class qor_TPanel : public qor_TGadget {
public:
    int gBackground = 1;
    int gBorder = 1;
    static qor_SkinSlices gImage;

    void Render(float ox, float oy) override;
    void Update(int ox, int oy) override;
    virtual void BackgroundOn() { gBackground = 1; }
    virtual void BackgroundOff() { gBackground = 0; }
    virtual void BorderOn() { gBorder = 1; }
    virtual void BorderOff() { gBorder = 0; }

    static qor_TPanel* Create(const std::string& name, int x, int y, int w, int h, qor_TGadget* parent);
    static void RefreshSkin();
};

qor_TPanel* qor_CreatePanel(const std::string& name, int x, int y, int w, int h, qor_TGadget* parent);
