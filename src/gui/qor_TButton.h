/*
 * Declares a gadget whose face is skinned text with a caption, a loaded picture, or a circular
 * picture, and which reacts to pointer hover, press and release. One of three static factories
 * picks the kind, and free functions with the same parameters sit beside them. Skin data is held
 * in statics shared by every button and reloaded through RefreshSkin. A button can also carry a
 * linked screen and a tip text.
 */
#pragma once
// Push button: a skinned text button with a centred caption, an image button, or a circle button.
#include <string>
#include <vector>

#include "gui/qor_SkinSlices.h"
#include "gui/qor_TGadget.h"
#include "platform/Image.h"

class qor_TLabel;
class qor_TScreen;

class qor_TButton : public qor_TGadget {
public:
    qor_TLabel* gLabel = nullptr;
    int gImgX = 0;
    int gImgY = 0;
    // gCircle and gRadius belong to the circle kind; CreateCircle takes a radius where the other
    // factories take a width and a height.
    int gCircle = 0;
    int gRadius = 0;
    plat::ImagePtr gButtonImage;
    // Starts at 1; SetBackground below only stores the new flag and calls no refresh.
    int gBackground = 1;
    qor_TScreen* gLink = nullptr;
    std::string gTip;

    // Static, so one copy serves every button; RefreshSkin is the static hook for reloading it.
    static qor_SkinSlices gImage;
    static plat::ImagePtr gDesign;
    static int gButtonTips;

    void Render(float ox, float oy) override;
    bool DrawnInside(float ox, float oy, const int clip[4]) const override;
    void Update(int ox, int oy) override;
    void UpdateMouseOver(int ox, int oy) override;
    void UpdateMouseDown(int ox, int oy) override;
    void UpdateMouseRelease(int ox, int oy) override;
    void SetTopLeft(int x, int y) override;
    void SetTextColour(int r, int g, int b, int part = 0, int column = 0) override;
    void SetFont(const std::string& name) override;
    void Refresh() override;
    virtual void SetText(const std::string& text);
    virtual void SetImage(const plat::ImagePtr& image);
    virtual void LoadImage(const std::string& path);
    // Stores the pointer exactly as given, and a null pointer clears the link.
    virtual void SetLink(qor_TScreen* screen) { gLink = screen; }
    virtual void SetNameLink(const std::string& name);
    virtual void SetBackground(int flag) { gBackground = flag; }

    // Create fills the face with text, CreateImg with the image at path, and CreateCircle with the
    // image at path inside the given radius.
    static qor_TButton* Create(const std::string& name, const std::string& text, int x, int y, int w, int h,
                               qor_TGadget* parent);
    static qor_TButton* CreateImg(const std::string& name, const std::string& path, int x, int y, int w, int h,
                                  qor_TGadget* parent);
    static qor_TButton* CreateCircle(const std::string& name, const std::string& path, int x, int y, int radius,
                                     qor_TGadget* parent);
    static void RefreshSkin();
};

qor_TButton* qor_CreateButton(const std::string& name, const std::string& text, int x, int y, int w, int h,
                              qor_TGadget* parent);
qor_TButton* qor_CreateImageButton(const std::string& name, const std::string& path, int x, int y, int w, int h,
                                   qor_TGadget* parent);
qor_TButton* qor_CreateCircleButton(const std::string& name, const std::string& path, int x, int y, int radius,
                                    qor_TGadget* parent);
