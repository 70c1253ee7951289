// Frames per second of qor_Refresh for a busy management screen: 12 panels, 4 tables of 50 rows and
// 60 buttons, 800x600, offscreen. Uses the data root's skin when it has one, else draws a plain skin.

#include <cstdio>
#include <filesystem>
#include <string>

#include "OffscreenFrames.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TScreen.h"
#include "gui/qor_TTable.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"

namespace {
// Writes a size x size PNG with a border t pixels wide in one colour around a lighter inside: for
// size 30 and t 2, the columns and rows 0, 1, 28 and 29 form the border.
void Frame(const std::string& path, int size, int t) {
    auto p = plat::CreatePixmap(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            p->WritePixel(x, y, (x < t || y < t || x >= size - t || y >= size - t) ? 0xFF607080u : 0xFFF0F0F0u);
    // The folders are created first so the PNG can be saved under a temp path that does not exist
    // yet.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    plat::SavePixmapPNG(*p, path);
}

std::string SkinFolder() {
    const std::string data = std::string(CV_DATA_ROOT_DIR) + "Skin";
    // The data root's skin is used only when its panel.png exists; otherwise a skin is written to
    // the temp folder on every run.
    if (std::filesystem::exists(data + "/Graphics/panel.png")) return data;
    const std::string tmp = (std::filesystem::temp_directory_path() / "cv_bench_skin/Skin").string();
    const std::string g = tmp + "/Graphics/";
    for (const char* f : {"panel.png", "button.png", "menu.png", "combobox.png", "progress.png"}) Frame(g + f, 30, 2);
    Frame(g + "textfield.png", 15, 1);
    for (const char* f : {"scrollback.png", "scrollup.png", "scrolldown.png", "scrollleft.png", "scrollright.png"})
        Frame(g + f, 15, 1);
    auto v = plat::CreatePixmap(15, 7);
    v->Clear(0xFF5070A0u);
    plat::SavePixmapPNG(*v, g + "vscrollbar.png");
    auto h = plat::CreatePixmap(7, 15);
    h->Clear(0xFF5070A0u);
    plat::SavePixmapPNG(*h, g + "hscrollbar.png");
    Frame(g + "cursors/normal.png", 12, 1);
    return tmp;
}
}  // namespace

int main() {
    if (!benchframes::OpenOffscreen()) return 1;
    qorgui_Init();
    qor_LoadSkin(SkinFolder());
    qor_GUI::AddLoadedFont("default",
                           plat::LoadImageFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12, plat::SMOOTHFONT));

    qor_TScreen* screen = qor_CreateScreen("screen_bench", "");
    int buttons = 0;
    for (int i = 0; i < 12; ++i) {
        // Panels sit in four columns and three rows 200 pixels apart and are 195 wide, leaving
        // 5-pixel gaps: panel 6 starts at (400, 200).
        const int px = (i % 4) * 200;
        const int py = (i / 4) * 200;
        qor_TPanel* p = qor_CreatePanel("pan_" + std::to_string(i), px, py, 195, 195, nullptr);
        screen->AddPanel(p);
        // Only the top row's four panels get a table, each with two columns and 50 rows.
        if (i < 4) {
            qor_TTable* t = qor_CreateTable("tbl_" + std::to_string(i), 5, 5, 120, "Name", 110, nullptr, 0, 18, 1, p);
            t->AddColumn(50, "Pts", nullptr, 0, 1);
            for (int r = 0; r < 50; ++r) t->AddItem({"Player " + std::to_string(r), std::to_string(1000 - r)}, r);
        }
        // The button counter runs across all panels, so the 60 names stay unique; in panels
        // without a table the buttons move 100 pixels up into the space the table would take.
        for (int b = 0; b < 5; ++b, ++buttons)
            qor_CreateButton("btn_" + std::to_string(buttons), "Button " + std::to_string(buttons), 5 + (b % 2) * 95,
                             130 + (b / 2) * 20 - (i < 4 ? 0 : 100), 90, 18, p);
    }
    qor_SetScreen(screen, 0);
    // The pointer sits at (400, 300), which lies inside panel 6.
    plat::InjectMouseMove(400, 300);

    // Starts 2D drawing and clears the screen; the flip is left to the caller.
    auto clearAndFlip = [] {
        plat::Begin2D();
        plat::SetClsColor(30, 40, 50);
        plat::Cls();
    };
    auto frame = [&] {
        clearAndFlip();
        qor_Refresh();
        plat::Flip(0);
        // Events are drained after each frame so none carry over to the next.
        while (qor_PollEvent() != 0) {
        }
    };
    auto empty = [&] {
        clearAndFlip();
        plat::Flip(0);
    };
    std::printf("gui_refresh: 12 panels, 4 tables x 50 rows, %d buttons, 800x600\n", buttons);
    // The clear-and-flip-only run gives the cost that every refresh frame also pays, for
    // comparison.
    benchframes::TimeFrames("clear + flip only:", empty, 300);
    benchframes::TimeFrames("clear + qor_Refresh + flip:", frame, 600);
    plat::CloseGraphics();
    return 0;
}
