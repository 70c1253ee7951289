#pragma once
// An image file shown in a box of the layout: stretched over it, or at its own size aligned inside it.
#include <string>

#include "gui/qor_TGadget.h"
#include "platform/Image.h"

class qor_TImage : public qor_TGadget {
public:
    plat::ImagePtr gImage;
    std::string gURL;
    int gXAlign = 0;
    int gYAlign = 0;
    int gFit = 1;
    int gOx = 0;
    int gOy = 0;
    int gOw = 0;
    int gOh = 0;

    void Render(float ox, float oy) override;
    void SetDimensions(int w, int h) override;
    void Refresh() override;
    virtual void SetFit(int fit);
    virtual void SetImage(const plat::ImagePtr& image);
    virtual void SetXAlign(int align);
    virtual void SetYAlign(int align);

    static qor_TImage* Create(const std::string& name, const std::string& path, int x, int y, int w, int h, int fit,
                              qor_TGadget* parent);
};

qor_TImage* qor_CreateImage(const std::string& name, const std::string& path, int x, int y, int w, int h, int fit,
                            qor_TGadget* parent);
