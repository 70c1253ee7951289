#pragma once
// A rectangle the game paints itself through a draw callback, clipped and with the origin at its corner;
// optionally reports presses, drags and releases with the pointer position inside it.
#include <functional>
#include <string>

#include "gui/qor_TGadget.h"

class qor_TCanvas : public qor_TGadget {
public:
    std::function<int()> fDraw;
    int gBackground = 1;
    int gEvents = 0;

    void Render(float ox, float oy) override;
    void UpdateMouseOver(int ox, int oy) override;
    void UpdateMouseDown(int ox, int oy) override;
    void UpdateMouseRelease(int ox, int oy) override;
    virtual void SetBackground(int flag) { gBackground = flag; }
    virtual void SetDraw(std::function<int()> callback) { fDraw = std::move(callback); }
    virtual void SetEvents(int flag) { gEvents = flag; }

    static qor_TCanvas* Create(const std::string& name, int x, int y, int w, int h, qor_TGadget* parent);
};

qor_TCanvas* qor_CreateCanvas(const std::string& name, int x, int y, int w, int h, qor_TGadget* parent);
