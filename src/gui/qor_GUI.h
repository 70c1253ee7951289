#pragma once
// The toolkit's one manager: registries of screens, panels, pop-ups, extras and fonts, the gadget holding
// the mouse, the cursor, and the frame that draws and updates the current screen.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/ImageFont.h"

class qor_TGadget;
class qor_TPanel;
class qor_TScreen;
class qor_TFont;

class qor_GUI {
public:
    static std::string gSkin;
    static std::vector<qor_TScreen*> gScreens;
    static std::vector<qor_TPanel*> gPanels;
    static qor_TGadget* gActiveGadget;
    static qor_TGadget* gFocusGadget;
    static qor_TPanel* gFocusPanel;
    static std::vector<qor_TGadget*> gExtras;
    static std::vector<qor_TPanel*> gPopUps;
    static std::vector<std::shared_ptr<qor_TFont>> gFonts;
    static int gWidth;
    static int gHeight;
    static int gWindowed;
    static std::array<plat::ImagePtr, 4> gCursor;
    static int gCursorType;
    static int gSystemCursor;
    static qor_TScreen* gCurrentScreen;

    static void RenderExtra();
    static int UpdateExtra();
    static void RenderPopUps();
    static void UpdatePopUps();
    static void AddPanel(qor_TPanel* panel);
    static void Refresh();
    static void DrawCursor();
    static void LoadSkin(const std::string& folder);
    static void LoadCursors();
    static void SetRes(int width, int height, int windowed);
    static int ScreenWidth() { return gWidth; }
    static int ScreenHeight() { return gHeight; }
    static void SetScreen(qor_TScreen* screen);
    static qor_TScreen* GetScreen(const std::string& name);
    static void AddScreen(qor_TScreen* screen);
    static qor_TPanel* GetPanel(const std::string& name);
    static void AddExtra(qor_TGadget* gadget);
    static int ActiveGadget(const qor_TGadget* gadget);
    static void ClearActiveGadget() { gActiveGadget = nullptr; }
    static void SetActiveGadget(qor_TGadget* gadget) { gActiveGadget = gadget; }
    static void SetMouseOver(qor_TGadget* gadget, int x, int y);
    static void SetFocusPanel(qor_TPanel* panel) { gFocusPanel = panel; }
    static int FocusPanel(const qor_TPanel* panel);
    static void SetCursor(int type) { gCursorType = type; }
    static void SystemCursor(int flag) { gSystemCursor = flag; }
    static void AddFont(const std::string& name, const std::string& fileName, int size);
    // Registers an already loaded font (tests and tools that load fonts from a file path).
    static void AddLoadedFont(const std::string& name, const plat::ImageFontPtr& font);
    static plat::ImageFontPtr GetFont(const std::string& name);
    static void OpenPopUp(const std::string& name);
    static void ClosePopUp(const std::string& name);

    // Gadgets and screens live for the rest of the run; the manager owns them.
    template <class T>
    static T* New() {
        auto p = std::make_unique<T>();
        T* raw = p.get();
        Own(std::move(p));
        return raw;
    }
    static qor_TScreen* NewScreen();
    static void Own(std::unique_ptr<qor_TGadget> gadget);
    // Forgets every screen, panel, gadget, font, pop-up and event (program end, tests).
    static void Reset();
};

void qorgui_Init();

void qor_Refresh();
void qor_SetScreen(qor_TScreen* screen, int post);
void qor_SetScreen(const std::string& name, int post);
std::string qor_ScreenName();
std::string qor_ScreenFamily();
void qor_LoadSkin(const std::string& folder);
void qor_AddFont(const std::string& name, const std::string& fileName, int size);
plat::ImageFontPtr qor_GetFont(const std::string& name);
void qor_HidePanel(const std::string& name);
void qor_ShowPanel(const std::string& name);
void qor_SetResolution(int width, int height, int windowed);
void qor_SystemCursor(int flag);
qor_TPanel* qor_GetPanel(const std::string& name);
void qor_OpenPopUp(const std::string& name);
void qor_ClosePopUp(const std::string& name);
