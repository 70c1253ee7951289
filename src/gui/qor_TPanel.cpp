/*
 * Draws a panel's skinned background and decides each frame whether the panel's children get
 * updated. While a gadget is pressed, only panels that enclose its nearest panel take input.
 * Otherwise, the pointer has to be over the panel and the GUI has to accept it as the focus panel.
 * A panel that takes input becomes the focus panel.
 */
#include "gui/qor_TPanel.h"

#include "gui/GuiSkin.h"
#include "gui/QorHelpers.h"
#include "gui/qor_GUI.h"
#include "platform/Draw2D.h"

qor_SkinSlices qor_TPanel::gImage;

void qor_TPanel::Render(float ox, float oy) {
    if (gHidden) return;
    if (gBackground == 1) {
        plat::SetColor(gColour[0], gColour[1], gColour[2]);
        plat::SetAlpha(gAlpha);
        const int x = static_cast<int>(gX + ox);
        const int y = static_cast<int>(gY + oy);
        if (gBorder == 1) {
            // With the border on, all nine slices are drawn; with it off, only the stretched
            // centre tile is.
            gImage.Draw(x, y, gW, gH);
        } else {
            gImage.StretchTile(4, static_cast<float>(x), static_cast<float>(y), gW, gH);
        }
    }
    qor_TGadget::Render(ox, oy);
}

void qor_TPanel::Update(int ox, int oy) {
    if (gHidden) return;
    bool take = false;
    if (qor_GUI::gActiveGadget) {
        // The nearest panel holding the pressed gadget is this one, or lies inside it.
        for (qor_TGadget* g = qor_GUI::gActiveGadget->GetPanel(); g && !take; g = g->gParent) take = (g == this);
    } else {
        take = qor_GUI::FocusPanel(this) &&
               qor_MouseIn(static_cast<int>(gX + ox), static_cast<int>(gY + oy), static_cast<int>(gW),
                           static_cast<int>(gH));
    }
    if (take) {
        qor_GUI::SetFocusPanel(this);
        UpdateChildren(ox, oy);
    }
    // The panel itself never keeps a mouse state, since it does not run the base pointer handling.
    gState = IDLE_STATE;
}

qor_TPanel* qor_TPanel::Create(const std::string& name, int x, int y, int w, int h, qor_TGadget* parent) {
    qor_TPanel* p = qor_GUI::New<qor_TPanel>();
    p->PopulateGadget(name, x, y, w, h, parent);
    // Every panel is registered with the GUI, so that qor_GetGadget can find it by name.
    qor_GUI::AddPanel(p);
    return p;
}

// The skin is static and shared, so recutting it changes every panel at once.
void qor_TPanel::RefreshSkin() { gImage.Cut("panel.png", 10); }

qor_TPanel* qor_CreatePanel(const std::string& name, int x, int y, int w, int h, qor_TGadget* parent) {
    if (name.empty()) return nullptr;
    return qor_TPanel::Create(name, x, y, w, h, parent);
}
