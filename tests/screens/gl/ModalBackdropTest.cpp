// The backdrop of the modal dialogs, as the message box opens it at 800 x 600 and at 1024 x 768: it reaches
// past every edge of the display, so every pixel outside the box, the edge rows and columns included, is
// dimmed to half of the backdrop's colour. Each size runs in a child process of its own (the screens'
// globals are made once a process); the dimmed frame is kept beside the build to be looked at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "ScreensGL.h"
#include "gui/SharedGadgets.h"
#include "gui/qor_TPanel.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "screens/MessageBox.h"
#include "screens/ModalFrame.h"
#include "shell/Drawing.h"
#include "shell/Globals.h"

namespace {

// The frame on a white display with no screen beneath: what is not white came from the pop-ups.
plat::PixmapPtr BackdropFrame(int width, int height) {
    plat::SetClsColor(255, 255, 255);
    plat::Cls();
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    qor_Refresh();
    return plat::GrabPixmap(0, 0, width, height);
}

void CheckBackdropAt(int width, int height, std::vector<std::string>& faults) {
    qor_GUI::Reset();
    if (!screensgl::StartScreens(width, height)) {
        faults.push_back("the display did not open");
        return;
    }
    if (!pan_MessageBoxBack || !pan_MessageBoxFore) {
        faults.push_back("no backdrop or box in the layouts");
        return;
    }
    qor_GUI::gCurrentScreen = nullptr;
    // The pointer far from the corners: the cursor is drawn over the pop-ups.
    plat::InjectMouseMove(width / 2, height / 2);
    plat::PixmapPtr frame;
    int passes = 0;
    SetModalFrame([&] {
        frame = BackdropFrame(width, height);
        if (++passes == 2) {
            plat::InjectKey(27, true);
            plat::InjectKey(27, false);
        }
    });
    DoMessage("CMESSAGE_QUIT", 1);
    SetModalFrame(nullptr);
    if (!frame) {
        faults.push_back("the message box drew no frame");
        return;
    }
    plat::SavePixmapPNG(*frame, screensgl::ShotPath("modal_backdrop_" + std::to_string(width)));

    // White under the backdrop's colour at half alpha.
    int want[3];
    for (int c = 0; c < 3; ++c) want[c] = (255 + pan_MessageBoxBack->gColour[c] + 1) / 2;
    const int bx = static_cast<int>(pan_MessageBoxFore->gX), by = static_cast<int>(pan_MessageBoxFore->gY);
    const int bw = static_cast<int>(pan_MessageBoxFore->gW), bh = static_cast<int>(pan_MessageBoxFore->gH);
    const int mx = width / 2, my = height / 2;
    int wrong = 0;
    std::string first;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (x >= bx && x < bx + bw && y >= by && y < by + bh) continue;   // the box
            if (x >= mx - 4 && x < mx + 40 && y >= my - 4 && y < my + 40) continue;   // the cursor
            const uint32_t p = frame->ReadPixel(x, y);
            const int got[3] = {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                                static_cast<int>(p & 0xFF)};
            bool near = true;
            for (int c = 0; c < 3; ++c) near = near && std::abs(got[c] - want[c]) <= 3;
            if (near) continue;
            if (wrong++ == 0) {
                char text[96];
                std::snprintf(text, sizeof text, " (first at %d,%d: %d,%d,%d for %d,%d,%d)", x, y, got[0], got[1],
                              got[2], want[0], want[1], want[2]);
                first = text;
            }
        }
    }
    if (wrong > 0) faults.push_back(std::to_string(wrong) + " pixels outside the box are not dimmed" + first);
}

TEST(ModalBackdrop, DimsTheWholeDisplayAtEverySize) {
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        EXPECT_EXIT(
            {
                std::vector<std::string> faults;
                CheckBackdropAt(w, h, faults);
                for (const std::string& f : faults) std::fprintf(stderr, "%dx%d: %s\n", w, h, f.c_str());
                std::fflush(stderr);
                _exit(faults.empty() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << w << "x" << h;
    }
}

}  // namespace
