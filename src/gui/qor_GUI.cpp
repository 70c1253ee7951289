/*
 * Keeps the toolkit's global state in statics: the screen, panel, extra, pop-up and font
 * registries, the gadget holding the mouse, the focus and cursor type. Refresh runs each frame in
 * a fixed order: it saves the drawing state, clears focus and cursor type, renders the current
 * screen, then pop-ups, then extras. It then updates extras and pop-ups, updates the screen only
 * when nothing modal is showing, draws the cursor and restores the drawing state. Gadgets and
 * screens made through New and NewScreen are owned by two local lists until Reset, so the raw
 * pointers in the registries stay valid until then.
 */
#include "gui/qor_GUI.h"

#include "gui/GuiDebug.h"
#include "gui/GuiSkin.h"
#include "gui/QorDraw.h"
#include "gui/QorText.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_State.h"
#include "gui/qor_TFont.h"
#include "gui/qor_TGadget.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TScreen.h"
#include "gui/qor_TTextField.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "services/Dates.h"
#include "services/Locale.h"
#include "services/QorMisc.h"

std::string qor_GUI::gSkin;
std::vector<qor_TScreen*> qor_GUI::gScreens;
std::vector<qor_TPanel*> qor_GUI::gPanels;
qor_TGadget* qor_GUI::gActiveGadget = nullptr;
qor_TGadget* qor_GUI::gFocusGadget = nullptr;
qor_TPanel* qor_GUI::gFocusPanel = nullptr;
std::vector<qor_TGadget*> qor_GUI::gExtras;
std::vector<qor_TPanel*> qor_GUI::gPopUps;
std::vector<std::shared_ptr<qor_TFont>> qor_GUI::gFonts;
int qor_GUI::gWidth = 800;
int qor_GUI::gHeight = 600;
int qor_GUI::gWindowed = 0;
std::array<plat::ImagePtr, 4> qor_GUI::gCursor;
int qor_GUI::gCursorType = 0;
int qor_GUI::gSystemCursor = 0;
qor_TScreen* qor_GUI::gCurrentScreen = nullptr;

namespace {
// Owner of every gadget made by qor_GUI::New; a function-local static, so it exists from its first
// use.
std::vector<std::unique_ptr<qor_TGadget>>& Gadgets() {
    static std::vector<std::unique_ptr<qor_TGadget>> all;
    return all;
}
// Owner of every screen made by NewScreen; the registries and gCurrentScreen only point into it.
std::vector<std::unique_ptr<qor_TScreen>>& Screens() {
    static std::vector<std::unique_ptr<qor_TScreen>> all;
    return all;
}
// Per cursor type, the offset subtracted from the mouse position so the image's hot spot sits on
// the pointer; rows match kCursorFiles by index.
constexpr int kHotSpot[4][2] = {{0, 0}, {5, 0}, {5, 0}, {4, 9}};
const char* const kCursorFiles[4] = {"normal.png", "mouseover.png", "mousedown.png", "caret.png"};
}  // namespace

void qor_GUI::RenderExtra() {
    for (size_t i = 0; i < gExtras.size(); ++i) gExtras[i]->Render(0, 0);
}

// Walks from last to first and returns how many extras are still visible after their update;
// Refresh blocks the screen's update while this is nonzero.
int qor_GUI::UpdateExtra() {
    int shown = 0;
    for (int i = static_cast<int>(gExtras.size()) - 1; i >= 0; --i) {
        gExtras[i]->Update(0, 0);
        if (!gExtras[i]->gHidden) ++shown;
    }
    return shown;
}

void qor_GUI::RenderPopUps() {
    for (size_t i = 0; i < gPopUps.size(); ++i) gPopUps[i]->Render(0, 0);
}

void qor_GUI::UpdatePopUps() {
    // A copy: a pop-up's handler may close pop-ups while the list is walked.
    const std::vector<qor_TPanel*> open = gPopUps;
    for (int i = static_cast<int>(open.size()) - 1; i >= 0; --i) open[i]->Update(0, 0);
}

void qor_GUI::AddPanel(qor_TPanel* panel) {
    if (panel) gPanels.push_back(panel);
}

// Rendering comes before updating, so whatever a handler changes this frame shows on the next one.
void qor_GUI::Refresh() {
    qor_State::Push();
    // Cleared each frame so the first gadget to call SetMouseOver during the updates below takes
    // the hover.
    gFocusGadget = nullptr;
    gFocusPanel = nullptr;
    gCursorType = 0;
    if (gCurrentScreen) gCurrentScreen->Render();
    RenderPopUps();
    RenderExtra();
    // A field still taking input lets a new press elsewhere go on to the gadget under the mouse.
    if (auto* field = dynamic_cast<qor_TTextField*>(gActiveGadget)) field->LetGoOnPressOutside();
    const int extras = UpdateExtra();
    UpdatePopUps();
    // Pop-ups and visible extras are modal: the screen beneath gets no update while any is
    // showing.
    if (gPopUps.empty() && extras == 0 && gCurrentScreen) gCurrentScreen->Update();
    DrawCursor();
    qor_State::Pop();
}

void qor_GUI::DrawCursor() {
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1.0f);
    // An out-of-range gCursorType falls back to type 0, so the table lookups below stay in bounds.
    const int type = (gCursorType >= 0 && gCursorType < 4) ? gCursorType : 0;
    const int x = plat::MouseX() - kHotSpot[type][0];
    const int y = plat::MouseY() - kHotSpot[type][1];
    // The system pointer is used only for the normal cursor type, only in windowed mode and only
    // when enabled; every other case hides it and draws the skin image.
    if (gSystemCursor && type == 0 && gWindowed) {
        plat::ShowMouse();
        return;
    }
    plat::HideMouse();
    // When a cursor image did not load, nothing is drawn and the pointer stays hidden.
    if (gCursor[type]) plat::DrawImage(gCursor[type], static_cast<float>(x), static_cast<float>(y), 0);
}

void qor_GUI::LoadSkin(const std::string& folder) {
    gSkin = folder;
    qor_RefreshAllSkins();
    LoadCursors();
}

void qor_GUI::LoadCursors() {
    // Loads one image per cursor type, in kCursorFiles order, so index i of gCursor matches row i
    // of kHotSpot.
    for (int i = 0; i < 4; ++i) gCursor[i] = qor_LoadSkinImage(std::string("cursors/") + kCursorFiles[i]);
}

void qor_GUI::SetRes(int width, int height, int windowed) {
    gWidth = width;
    gHeight = height;
    gWindowed = windowed;
}

void qor_GUI::SetScreen(qor_TScreen* screen) {
    // A null screen leaves the current screen unchanged.
    if (!screen) {
        qor_DebugLog("Null Screen when attempting to set screen");
        return;
    }
    gCurrentScreen = screen;
}

// Returns the first registered screen whose name matches under qor_SameName; an empty name gives
// null without a search.
qor_TScreen* qor_GUI::GetScreen(const std::string& name) {
    if (name.empty()) return nullptr;
    for (qor_TScreen* s : gScreens) {
        if (qor_SameName(s->gName, name)) return s;
    }
    return nullptr;
}

void qor_GUI::AddScreen(qor_TScreen* screen) {
    if (screen) gScreens.push_back(screen);
}

qor_TPanel* qor_GUI::GetPanel(const std::string& name) {
    if (name.empty()) return nullptr;
    for (qor_TPanel* p : gPanels) {
        if (qor_SameName(p->gName, name)) return p;
    }
    return nullptr;
}

void qor_GUI::AddExtra(qor_TGadget* gadget) {
    if (gadget) gExtras.push_back(gadget);
}

// Returns 1 when no gadget holds the mouse or this gadget holds it, so unrelated gadgets stay
// inert while another is pressed.
int qor_GUI::ActiveGadget(const qor_TGadget* gadget) {
    return (gActiveGadget == nullptr || gActiveGadget == gadget) ? 1 : 0;
}

// The first caller after Refresh clears gFocusGadget wins; later callers in the same frame neither
// take the hover nor post an event.
void qor_GUI::SetMouseOver(qor_TGadget* gadget, int x, int y) {
    if (gFocusGadget) return;
    gFocusGadget = gadget;
    qor_CreateEvent(EVENT_MOUSEOVER, gadget, 0, x, y);
}

// A panel may respond when there is no focus panel, when it is the focus panel or when it is a
// direct child of it; deeper descendants get 0.
int qor_GUI::FocusPanel(const qor_TPanel* panel) {
    if (!gFocusPanel || gFocusPanel == panel) return 1;
    if (panel && panel->gParent == gFocusPanel) return 1;
    return 0;
}

void qor_GUI::AddFont(const std::string& name, const std::string& fileName, int size) {
    if (name.empty()) return;
    // The file name is prefixed with "incbin::Inc/"; a duplicate name is still added, but GetFont
    // returns the first match.
    gFonts.push_back(qor_TFont::Create(name, "incbin::Inc/" + fileName, size));
}

void qor_GUI::AddLoadedFont(const std::string& name, const plat::ImageFontPtr& font) {
    if (name.empty()) return;
    auto f = std::make_shared<qor_TFont>();
    f->gName = name;
    f->gFont = font;
    gFonts.push_back(f);
}

plat::ImageFontPtr qor_GUI::GetFont(const std::string& name) {
    if (name.empty()) return nullptr;
    for (const auto& f : gFonts) {
        if (qor_SameName(f->gName, name)) return f->gFont;
    }
    return nullptr;
}

// An unknown name is logged and ignored; opening the same panel twice puts two entries on the
// pop-up list.
void qor_GUI::OpenPopUp(const std::string& name) {
    qor_TPanel* p = GetPanel(name);
    if (!p) {
        qor_DebugLog("Cannot pop up panel: Panel not found");
        return;
    }
    gPopUps.push_back(p);
}

void qor_GUI::ClosePopUp(const std::string& name) {
    // Without regard to case, as the opening look-up: a case slip must never leave the GUI modal for ever.
    for (qor_TPanel* p : gPopUps) {
        // Nothing to release when the name differs or no gadget holds the mouse.
        if (!qor_SameName(p->gName, name) || !gActiveGadget) continue;
        // A gadget of the closed pop-up that still holds the mouse or the keyboard (a text field in input
        // mode) lets go, or no gadget of the screen beneath would answer again.
        for (qor_TGadget* g = gActiveGadget; g; g = g->gParent) {
            if (g != p) continue;
            if (auto* field = dynamic_cast<qor_TTextField*>(gActiveGadget)) {
                field->gState = qor_TGadget::IDLE_STATE;
                field->gMode = qor_TTextField::IDLE_MODE;
            }
            ClearActiveGadget();
            break;
        }
    }
    // Removes every entry with the name, so a panel opened twice closes in one call.
    std::erase_if(gPopUps, [&](qor_TPanel* p) { return qor_SameName(p->gName, name); });
}

qor_TScreen* qor_GUI::NewScreen() {
    Screens().push_back(std::make_unique<qor_TScreen>());
    return Screens().back().get();
}

void qor_GUI::Own(std::unique_ptr<qor_TGadget> gadget) { Gadgets().push_back(std::move(gadget)); }

// The pointer registries are emptied before the owning lists destroy the objects, so none of these
// registries is left pointing at a freed gadget or screen.
void qor_GUI::Reset() {
    gScreens.clear();
    gPanels.clear();
    gExtras.clear();
    gPopUps.clear();
    gFonts.clear();
    gActiveGadget = nullptr;
    gFocusGadget = nullptr;
    gFocusPanel = nullptr;
    gCurrentScreen = nullptr;
    gCursorType = 0;
    gWidth = 800;
    gHeight = 600;
    gWindowed = 0;
    qor_EventQueueInit();
    qor_State::Clear();
    Gadgets().clear();
    Screens().clear();
}

// Runs once per process; Reset does not clear the flag, so a second call does nothing.
void qorgui_Init() {
    static bool done = false;
    if (done) return;
    done = true;
    qormisc_Init();
    qordate_Init();
    qordraw_Init();
    locale_Init();
    qor_State::Clear();
    qor_EventQueueInit();
}

void qor_Refresh() { qor_GUI::Refresh(); }

void qor_SetScreen(qor_TScreen* screen, int post) {
    qor_GUI::SetScreen(screen);
    // With a null screen, SetScreen keeps the current one, yet the event is still posted, with an
    // empty extra, when post is set.
    if (post) qor_CreateEvent(EVENT_SETSCREEN, nullptr, 0, 0, 0, screen ? qor_Extra(screen) : qor_Extra());
}

// An unknown name resolves to null, so the screen stays as it is and SetScreen logs the failure.
void qor_SetScreen(const std::string& name, int post) { qor_SetScreen(qor_GUI::GetScreen(name), post); }

// Both give an empty string when no screen is current.
std::string qor_ScreenName() { return qor_GUI::gCurrentScreen ? qor_GUI::gCurrentScreen->GetName() : ""; }
std::string qor_ScreenFamily() { return qor_GUI::gCurrentScreen ? qor_GUI::gCurrentScreen->GetFamily() : ""; }
void qor_LoadSkin(const std::string& folder) { qor_GUI::LoadSkin(folder); }
void qor_AddFont(const std::string& name, const std::string& fileName, int size) {
    qor_GUI::AddFont(name, fileName, size);
}
plat::ImageFontPtr qor_GetFont(const std::string& name) { return qor_GUI::GetFont(name); }

void qor_HidePanel(const std::string& name) {
    if (qor_TPanel* p = qor_GUI::GetPanel(name)) p->Hide();
}

void qor_ShowPanel(const std::string& name) {
    if (qor_TPanel* p = qor_GUI::GetPanel(name)) p->Show();
}

void qor_SetResolution(int width, int height, int windowed) { qor_GUI::SetRes(width, height, windowed); }
void qor_SystemCursor(int flag) { qor_GUI::SystemCursor(flag); }
qor_TPanel* qor_GetPanel(const std::string& name) { return qor_GUI::GetPanel(name); }
void qor_OpenPopUp(const std::string& name) { qor_GUI::OpenPopUp(name); }
void qor_ClosePopUp(const std::string& name) { qor_GUI::ClosePopUp(name); }
