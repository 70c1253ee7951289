#pragma once
// Text gadget: the text is word-wrapped to the label's width and each line placed by the alignments
// whenever the text, font, size or alignment change; drawing only draws the stored lines.
#include <string>
#include <vector>

#include "gui/qor_TGadget.h"

class qor_TLabel : public qor_TGadget {
public:
    std::string gOrigText;
    std::vector<std::string> gText;
    int gXAlign = 0;
    int gYAlign = 0;
    std::vector<int> gTX;
    std::vector<int> gTY;
    int gBackground = 0;
    std::vector<int> gLineW;   // measured widths of the lines, for the clipping shortcut
    int gLineH = 0;

    void Render(float ox, float oy) override;
    bool DrawnInside(float ox, float oy, const int clip[4]) const override;
    void UpdateMouseDown(int ox, int oy) override;
    void Refresh() override;
    virtual void SetText(const std::string& text);
    // The text on one line: cut and ended with "..." where it is wider than the label (names, titles).
    void SetLine(const std::string& text);
    virtual std::string GetText() const { return gOrigText; }
    virtual void SetXAlign(int align);
    virtual void SetYAlign(int align);
    virtual void SetBackground(int flag);

    static qor_TLabel* Create(const std::string& name, const std::string& text, int x, int y, int w, int h,
                              int xalign, int yalign, qor_TGadget* parent);
};

// Makes a label also for an empty name.
qor_TLabel* qor_CreateLabel(const std::string& name, const std::string& text, int x, int y, int w, int h,
                            int xalign, int yalign, qor_TGadget* parent);
