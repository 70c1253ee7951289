#pragma once
// Single-line text entry: a click starts input (blinking caret, typed characters, editing keys, sideways
// scrolling); Return or Tab hands the text on, a click outside ends the input silently.
#include <functional>
#include <string>
#include <vector>

#include "gui/qor_SkinSlices.h"
#include "gui/qor_TGadget.h"
#include "platform/Image.h"

class qor_TTextField : public qor_TGadget {
public:
    static constexpr int IDLE_MODE = 0;
    static constexpr int INPUT_MODE = 1;

    long long gMillisecs = 0;
    std::string gText;
    int gMode = IDLE_MODE;
    int gCursor = 0;   // characters left of the caret
    int gCX = 0;
    int gTX = 0;
    int gSearch = 0;
    // When set, a typed character it refuses is not taken (the field's own rule on top of Latin-1).
    std::function<bool(int)> gAccept;

    static qor_SkinSlices gImage;
    static plat::ImagePtr gSearchImage;

    void Render(float ox, float oy) override;
    void Update(int ox, int oy) override;
    void UpdateMouseOver(int ox, int oy) override;
    void UpdateMouseDown(int ox, int oy) override;
    void UpdateMouseRelease(int ox, int oy) override;
    void Refresh() override;
    // The caret stays inside the new text.
    virtual void SetText(const std::string& text);
    virtual std::string GetText() const { return gText; }
    virtual void TextBackspace();
    virtual void TextDelete();
    virtual void RemoveText(int from, int to);
    virtual void SetCursor(int index);
    virtual void SetMouseCursor(int mx);
    virtual void Deactivate();

    static qor_TTextField* Create(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                  int search, qor_TGadget* parent);
    static void RefreshSkin();

private:
    bool InIcon(int ox, int oy) const;
    bool InField(int ox, int oy) const;
};

qor_TTextField* qor_CreateTextField(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                    int search, qor_TGadget* parent);
