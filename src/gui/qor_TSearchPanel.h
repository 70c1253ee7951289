/*
 * Declares the search pop-up's links to its box and its three child gadgets, and the frame slices
 * shared by all panels.
 */
#pragma once
// The pop-up of a search box: the "None" button, the search field and the results.
#include <string>
#include <vector>

#include "gui/qor_SkinSlices.h"
#include "gui/qor_TGadget.h"
#include "platform/Image.h"

class qor_TSearchBox;
class qor_TTextField;
class qor_TTable;
class qor_TButton;

class qor_TSearchPanel : public qor_TGadget {
public:
    // The box whose SetAll receives each pick.
    qor_TSearchBox* gSearchBox = nullptr;
    // The field whose input mode Hide ends.
    qor_TTextField* gSearch = nullptr;
    qor_TTable* gResults = nullptr;
    // The None button, whose select sets the box to no choice.
    qor_TButton* gNull = nullptr;

    static qor_SkinSlices gImage;

    void Render(float ox, float oy) override;
    void Update(int ox, int oy) override;
    void UpdateMouseDown(int ox, int oy) override;
    void Hide() override;
    virtual void ProcessEvents();
    virtual void Activate(int x, int y);
    virtual void Deactivate();
    virtual void SelectItem(const std::string& text, int data, const plat::ImagePtr& icon);

    static qor_TSearchPanel* Create(const std::string& name, int pw, int ph, int ih, qor_TSearchBox* box);
    static void RefreshSkin();
};

qor_TSearchPanel* qor_CreateSearchPanel(const std::string& name, int pw, int ph, int ih, qor_TSearchBox* box);
