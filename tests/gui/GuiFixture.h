#pragma once
// Shared set-up of the toolkit tests: a fresh GUI, a "default" font, pointer and keys at rest, and helpers
// to run frames with injected input and to read the queued events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/LayoutReader.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TGadget.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TScreen.h"
#include "platform/ImageFont.h"
#include "platform/Input.h"

namespace guitest {

inline const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Ev {
    int id;
    std::string source;
    int data;
    int x;
    int y;
    std::string text;
};

inline std::vector<Ev> Drain() {
    std::vector<Ev> out;
    while (qor_PollEvent() != 0) {
        out.push_back({qor_EventID(), qor_EventSourceName(), qor_EventData(), qor_EventX(), qor_EventY(),
                       qor_EventExtraText()});
    }
    return out;
}

// Only the events of one id (MouseOver, Hide and Show are noise in most flows).
inline std::vector<Ev> Only(const std::vector<Ev>& all, int id) {
    std::vector<Ev> out;
    for (const Ev& e : all) {
        if (e.id == id) out.push_back(e);
    }
    return out;
}

inline void Move(int x, int y) { plat::InjectMouseMove(x, y); }
inline void Press() { plat::InjectMouseButton(1, true); }
inline void Release() { plat::InjectMouseButton(1, false); }
inline void Frame() { qor_Refresh(); }
// A press and its release at (x, y), one frame each.
inline void Click(int x, int y) {
    Move(x, y);
    Press();
    Frame();
    Release();
    Frame();
}

// The layout reader's element parsers, registered once for the whole test binary.
inline void RegisterLayoutParsers() {
    static bool registered = false;
    if (registered) return;
    xmlqorgui_Init();
    qor_Initialise_XML();
    registered = true;
}

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        qorgui_Init();
        qor_GUI::Reset();
        Release();
        Move(0, 0);
        plat::FlushKeys();
        static plat::ImageFontPtr font = plat::LoadImageFont(kFontPath, 12, plat::SMOOTHFONT);
        qor_GUI::AddLoadedFont("default", font);
    }
    void TearDown() override {
        Release();
        qor_GUI::Reset();
    }
};

// The current screen "screen_a" with one panel "pan_a" over the whole 800 x 600 GUI.
class ScreenTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        screen = qor_CreateScreen("screen_a", "");
        panel = qor_CreatePanel("pan_a", 0, 0, 800, 600, nullptr);
        screen->AddPanel(panel);
        qor_SetScreen(screen, 0);
    }
    qor_TScreen* screen = nullptr;
    qor_TPanel* panel = nullptr;
};

}  // namespace guitest
