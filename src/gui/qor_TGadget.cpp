/*
 * Implements the base gadget. The placement setters store the new geometry and then call Refresh,
 * so subclasses can lay themselves out again. Update handles the children from last to first
 * before testing the pointer on the gadget itself. Render draws the children at the gadget's
 * absolute origin and sets a clip rectangle only when some child would draw outside it. AddChild
 * keeps children as raw pointers in gChildren and links each one back through gParent. Hide and
 * Show post an event as well as setting the flag.
 */
#include "gui/qor_TGadget.h"

#include "gui/QorDraw.h"
#include "gui/QorHelpers.h"
#include "gui/QorText.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_State.h"
#include "gui/qor_TPanel.h"
#include "platform/Input.h"

void qor_TGadget::PopulateGadget(const std::string& name, int x, int y, int w, int h, qor_TGadget* parent) {
    gName = name;
    gX = static_cast<float>(x);
    gY = static_cast<float>(y);
    gW = static_cast<float>(w);
    gH = static_cast<float>(h);
    // Every gadget starts with the "default" font.
    gFont = qor_GUI::GetFont("default");
    // With a null parent the gadget stays unlinked.
    if (parent) parent->AddChild(this);
}

void qor_TGadget::Render(float ox, float oy) {
    // The base draws no look of its own, so a gadget without children draws nothing here.
    if (gHidden || gChildren.empty()) return;
    qor_State::Push();
    int clip[4];
    // With boundaries on, the clip is inset by BOUNDARY on every side: a gadget at x 100 and width
    // 50 clips to x 102 and width 46.
    if (gRenderBoundaries) {
        clip[0] = static_cast<int>(gX + ox + BOUNDARY);
        clip[1] = static_cast<int>(gY + oy + BOUNDARY);
        clip[2] = static_cast<int>(gW - DOUBLEBOUNDARY);
        clip[3] = static_cast<int>(gH - DOUBLEBOUNDARY);
    } else {
        clip[0] = static_cast<int>(gX + ox);
        clip[1] = static_cast<int>(gY + oy);
        clip[2] = static_cast<int>(gW);
        clip[3] = static_cast<int>(gH);
    }
    // Changing the clip costs a batch flush; when every child draws inside it the change is left out.
    bool inside = true;
    for (const qor_TGadget* child : gChildren) {
        // One child that reaches outside is enough to need the clip, so the scan stops there.
        if (!child->DrawnInside(gX + ox, gY + oy, clip)) {
            inside = false;
            break;
        }
    }
    if (!inside) qor_SetViewport(clip[0], clip[1], clip[2], clip[3]);
    // Children are drawn in list order, first to last. Their origin is this gadget's absolute
    // top-left.
    for (qor_TGadget* child : gChildren) child->Render(gX + ox, gY + oy);
    qor_State::Pop();
}

bool qor_TGadget::BoxInside(float x, float y, float w, float h, const int clip[4]) {
    // A box that touches the clip's edges still counts as inside. The far edge is the clip's x
    // plus its width.
    return x >= clip[0] && y >= clip[1] && x + w <= clip[0] + clip[2] && y + h <= clip[1] + clip[3];
}

bool qor_TGadget::DrawnInside(float ox, float oy, const int clip[4]) const {
    // A hidden gadget draws nothing, so it never forces a clip.
    if (gHidden) return true;
    // The origin is cut to whole pixels, the same way Render implementations cut it before
    // drawing.
    return BoxInside(static_cast<float>(static_cast<int>(gX + ox)), static_cast<float>(static_cast<int>(gY + oy)),
                     gW, gH, clip);
}

void qor_TGadget::UpdateChildren(int ox, int oy) {
    // Children receive this gadget's absolute origin, truncated to int.
    const int cx = static_cast<int>(gX + ox);
    const int cy = static_cast<int>(gY + oy);
    // Index loop: a child's update may append children (pop-ups created on first use).
    for (int i = static_cast<int>(gChildren.size()) - 1; i >= 0; --i) gChildren[i]->Update(cx, cy);
}

bool qor_TGadget::UpdateHeldPress(int ox, int oy) {
    // Only a press that began on this gadget is carried on. While button 1 stays down,
    // UpdateMouseDown is called again even after the pointer has left the gadget.
    if (gState != MOUSEDOWN_STATE) return false;
    if (plat::MouseDown(1)) UpdateMouseDown(ox, oy);
    else UpdateMouseRelease(ox, oy);
    return true;
}

void qor_TGadget::UpdatePointer(int ox, int oy, bool hit) {
    // The state goes back to idle every frame, so mouse-over lasts only while the pointer stays on
    // the gadget.
    gState = IDLE_STATE;
    if (!hit || !qor_GUI::ActiveGadget(this)) return;
    UpdateMouseOver(ox, oy);
    if (plat::MouseDown(1)) UpdateMouseDown(ox, oy);
}

void qor_TGadget::Update(int ox, int oy) {
    // Child events gathered in the previous frame are dropped at the start of every update.
    gChildEvents.clear();
    // A held press is still handled after the gadget has been hidden. Otherwise, a hidden gadget
    // skips both its children and the pointer test.
    if (UpdateHeldPress(ox, oy) || gHidden) return;
    UpdateChildren(ox, oy);
    UpdatePointer(ox, oy, qor_MouseIn(static_cast<int>(gX + ox), static_cast<int>(gY + oy), static_cast<int>(gW),
                                      static_cast<int>(gH)) != 0);
}

void qor_TGadget::UpdateMouseOver(int ox, int oy) {
    gState = MOUSEOVER_STATE;
    // The mouse-over position is given relative to the gadget's top-left.
    qor_GUI::SetMouseOver(this, static_cast<int>(plat::MouseX() - (gX + ox)),
                          static_cast<int>(plat::MouseY() - (gY + oy)));
}

void qor_TGadget::UpdateMouseDown(int, int) {
    qor_GUI::SetActiveGadget(this);
    gState = MOUSEDOWN_STATE;
}

void qor_TGadget::UpdateMouseRelease(int, int) {
    // MOUSERELEASE_STATE lasts until the next update, when UpdatePointer sets the state back to
    // idle.
    qor_GUI::ClearActiveGadget();
    gState = MOUSERELEASE_STATE;
}

int qor_TGadget::AbsoluteX() {
    // The root counts as origin 0,0 and its own gX is not added. For a child at x 10 under the
    // root, holding a gadget at x 5, the inner gadget gets 5 + 10 + 0 = 15.
    if (!gParent) return 0;
    return static_cast<int>(gX + gParent->AbsoluteX());
}

int qor_TGadget::AbsoluteY() {
    if (!gParent) return 0;
    return static_cast<int>(gY + gParent->AbsoluteY());
}

void qor_TGadget::PositionGadget(int x, int y) {
    gX = static_cast<float>(x);
    gY = static_cast<float>(y);
    Refresh();
}

void qor_TGadget::SetTopLeft(int x, int y) { PositionGadget(x, y); }

void qor_TGadget::MoveGadget(int dx, int dy) {
    gX += dx;
    gY += dy;
    Refresh();
}

void qor_TGadget::SetDimensions(int w, int h) {
    gW = static_cast<float>(w);
    gH = static_cast<float>(h);
    Refresh();
}

void qor_TGadget::ChangeDimensions(int dw, int dh) {
    gW += dw;
    gH += dh;
    Refresh();
}

// The base ignores part and column; the progress bar uses part.
void qor_TGadget::SetColour(int r, int g, int b, int, int) { gColour = {r, g, b}; }

void qor_TGadget::HexColour(const std::string& hex, int, int) {
    int r = 0, g = 0, b = 0;
    qor_HexColour(hex, r, g, b);
    SetColour(r, g, b, 0, 0);
}

void qor_TGadget::SetTextColour(int r, int g, int b, int, int) { gTextColour = {r, g, b}; }

void qor_TGadget::HexTextColour(const std::string& hex, int, int) {
    int r = 0, g = 0, b = 0;
    qor_HexColour(hex, r, g, b);
    SetTextColour(r, g, b, 0, 0);
}

void qor_TGadget::SetAlpha(float alpha, int, int) { gAlpha = alpha; }
void qor_TGadget::SetTextAlpha(float alpha, int, int) { gTextAlpha = alpha; }

void qor_TGadget::SetFont(const std::string& name) {
    gFont = qor_GUI::GetFont(name);
    Refresh();
}

void qor_TGadget::Hide() {
    // EVENT_HIDE is posted on every call, even when the gadget is already hidden.
    gHidden = 1;
    qor_CreateEvent(EVENT_HIDE, this, 0, 0, 0);
}

void qor_TGadget::Show() {
    gHidden = 0;
    qor_CreateEvent(EVENT_SHOW, this, 0, 0, 0);
}

void qor_TGadget::ToggleDisplay() {
    if (gHidden) Show();
    else Hide();
}

qor_TPanel* qor_TGadget::GetPanel() {
    // The search starts at the parent, so the result is the nearest enclosing panel and never the
    // gadget itself, or null.
    for (qor_TGadget* p = gParent; p; p = p->gParent) {
        if (auto* panel = dynamic_cast<qor_TPanel*>(p)) return panel;
    }
    return nullptr;
}

void qor_TGadget::AddChild(qor_TGadget* child) {
    if (!child) return;
    // The new child goes last in the list, so it is drawn last and updated first.
    gChildren.push_back(child);
    child->gParent = this;
}

qor_TGadget* qor_TGadget::GetChild(const std::string& name) {
    // An empty name never matches.
    if (name.empty()) return nullptr;
    for (qor_TGadget* c : gChildren) {
        // Only direct children are searched, and the first match in list order wins.
        if (qor_SameName(c->gName, name)) return c;
    }
    return nullptr;
}

// The base gadget has no layout to recompute.
void qor_TGadget::Refresh() {}

void qor_TGadget::AddChildEvent(const qor_EventPtr& event) {
    // Only gadgets that opted in through SetChildEvents keep these events; all others drop them.
    if (gHasChildEvents) gChildEvents.push_back(event);
}

void qor_TGadget::SetChildEvents(int flag) { gHasChildEvents = flag; }

qor_TGadget* qor_GetGadget(const std::string& path, qor_TGadget* root) {
    // Without a root, the first piece names a registered panel; with one, it names a child of
    // root. For example, "main/ok" finds panel "main" and then its child "ok". A piece that
    // matches nothing makes the result null.
    const std::vector<std::string> pieces = qor_SplitString(path, '/');
    qor_TGadget* g = root ? root->GetChild(pieces[0]) : qor_GUI::GetPanel(pieces[0]);
    for (size_t i = 1; g && i < pieces.size(); ++i) g = g->GetChild(pieces[i]);
    return g;
}
