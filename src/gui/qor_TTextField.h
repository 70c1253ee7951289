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
    // When set, the field's own rule for a typed character (code 32 or more) in place of the Latin-1 one:
    // a character it refuses is not taken. It sees every such character, so it can tell the player.
    std::function<bool(int)> gAccept;
    // A text put in for the player (a default he has not touched): the first character he types replaces
    // it, while an editing key keeps it for editing. Shown marked while the field takes input.
    bool gSuggested = false;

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

    // A new press outside a field that still takes input ends the input silently and leaves the press to
    // the gadget under the mouse, in the same frame. Run by the GUI before a frame's updates.
    bool LetGoOnPressOutside();

    static qor_TTextField* Create(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                  int search, qor_TGadget* parent);
    static void RefreshSkin();

private:
    int gOriginX = 0;   // the parent's absolute origin at the last update
    int gOriginY = 0;
    bool InIcon(int ox, int oy) const;
    bool InField(int ox, int oy) const;
};

qor_TTextField* qor_CreateTextField(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                    int search, qor_TGadget* parent);
