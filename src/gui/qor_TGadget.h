#pragma once
// Base of every GUI element: a named rectangle relative to its parent, with ordered children, colours,
// a font, a hidden flag and the mouse-state machine of the frame's update pass.
#include <array>
#include <string>
#include <vector>

#include "gui/qor_TEvent.h"
#include "platform/ImageFont.h"

class qor_TPanel;

class qor_TGadget {
public:
    static constexpr int IDLE_STATE = 0;
    static constexpr int MOUSEOVER_STATE = 1;
    static constexpr int MOUSEDOWN_STATE = 2;
    static constexpr int MOUSERELEASE_STATE = 3;
    static constexpr int BOUNDARY = 2;
    static constexpr int DOUBLEBOUNDARY = 4;

    std::string gName;
    float gX = 0;
    float gY = 0;
    float gW = 0;
    float gH = 0;
    qor_TGadget* gParent = nullptr;
    std::vector<qor_TGadget*> gChildren;
    std::array<int, 3> gColour{255, 255, 255};
    std::array<int, 3> gTextColour{0, 0, 0};
    float gAlpha = 1.0f;
    float gTextAlpha = 1.0f;
    plat::ImageFontPtr gFont;
    int gHidden = 0;
    int gState = IDLE_STATE;
    std::vector<qor_EventPtr> gChildEvents;
    int gHasChildEvents = 0;
    int gRenderBoundaries = 1;

    qor_TGadget() = default;
    qor_TGadget(const qor_TGadget&) = delete;
    qor_TGadget& operator=(const qor_TGadget&) = delete;
    virtual ~qor_TGadget() = default;

    virtual void PopulateGadget(const std::string& name, int x, int y, int w, int h, qor_TGadget* parent);
    virtual void Render(float ox, float oy);
    virtual void Update(int ox, int oy);
    virtual void UpdateMouseOver(int ox, int oy);
    virtual void UpdateMouseDown(int ox, int oy);
    virtual void UpdateMouseRelease(int ox, int oy);
    virtual int AbsoluteX();
    virtual int AbsoluteY();
    virtual void PositionGadget(int x, int y);
    virtual void SetTopLeft(int x, int y);
    virtual void MoveGadget(int dx, int dy);
    virtual void SetDimensions(int w, int h);
    virtual void ChangeDimensions(int dw, int dh);
    virtual void SetColour(int r, int g, int b, int part = 0, int column = 0);
    virtual void HexColour(const std::string& hex, int part = 0, int column = 0);
    virtual void SetTextColour(int r, int g, int b, int part = 0, int column = 0);
    virtual void HexTextColour(const std::string& hex, int part = 0, int column = 0);
    virtual void SetAlpha(float alpha, int part = 0, int column = 0);
    virtual void SetTextAlpha(float alpha, int part = 0, int column = 0);
    virtual void SetFont(const std::string& name);
    virtual void Hide();
    virtual void Show();
    virtual void ToggleDisplay();
    virtual qor_TPanel* GetPanel();
    virtual void AddChild(qor_TGadget* child);
    virtual qor_TGadget* GetChild(const std::string& name);
    virtual void Refresh();
    virtual void AddChildEvent(const qor_EventPtr& event);
    virtual void SetChildEvents(int flag);
    // True when everything this gadget draws with the parent origin (ox, oy) lies inside the rectangle, so
    // clipping to it would change nothing. Classes that may draw beyond their own rectangle answer for
    // what they draw, or false.
    virtual bool DrawnInside(float ox, float oy, const int clip[4]) const;

protected:
    // Pieces of the base Update for classes that override it but keep its mouse-state machine.
    // The base pass over the children.
    void UpdateChildren(int ox, int oy);
    // A press held on this gadget goes on (down, or released) wherever the pointer is; true when it did.
    bool UpdateHeldPress(int ox, int oy);
    // Idle again, then mouse-over and mouse-down when the gadget may take the pointer and hit says it is on it.
    void UpdatePointer(int ox, int oy, bool hit);
    static bool BoxInside(float x, float y, float w, float h, const int clip[4]);
};

// Finds a gadget by a "/"-separated path: a registered panel, then direct children by name.
qor_TGadget* qor_GetGadget(const std::string& path, qor_TGadget* root = nullptr);
// The gadget at the path when it is of type T; null when it is missing or of another type.
template <class T>
T* qor_FindGadget(const std::string& path) {
    return dynamic_cast<T*>(qor_GetGadget(path));
}
