#pragma once
// Invisible container that packs or centres its visible children on each axis and collects their events.
#include <string>

#include "gui/qor_TGadget.h"

class qor_TGroup : public qor_TGadget {
public:
    int gXAlign = 0;
    int gYAlign = 0;
    int gXGap = 5;
    int gYGap = 5;

    void Refresh() override;
    virtual void SetAlign(int x, int y) {
        gXAlign = x;
        gYAlign = y;
    }
    virtual void SetGap(int x, int y) {
        gXGap = x;
        gYGap = y;
    }

    static qor_TGroup* Create(const std::string& name, int x, int y, int w, int h, int xalign, int yalign,
                              qor_TGadget* parent);
};

qor_TGroup* qor_CreateGroup(const std::string& name, int x, int y, int w, int h, int xalign, int yalign,
                            qor_TGadget* parent);
