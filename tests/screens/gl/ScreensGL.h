#pragma once
// The management screens in an offscreen 800 x 600 (or larger) display over a fresh user root; frames are
// drawn by the real management frame.
#include <string>

#include "gui/qor_GUI.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "shell/Backgrounds.h"
#include "shell/Drawing.h"
#include "support/TestSupport.h"
#include "ScreensOffscreen.h"

namespace screensgl {

inline bool StartScreens(int width, int height) {
    return StartScreensAt(cvtest::MakeTempDir("screens_gl"), width, height);
}

// A few frames drawn as the management frame draws them (the GUI settles its layout); the last is grabbed
// before its flip.
inline plat::PixmapPtr Frame(int width = 800, int height = 600) {
    for (int i = 0; i < 4; ++i) {
        plat::Cls();
        ResetDrawing("FFFFFF", 1, 1, 0, 3);
        DrawFullScreen(BackgroundForScreen(qor_ScreenName()));
        qor_Refresh();
        if (i < 3) plat::Flip(0);
    }
    return plat::GrabPixmap(0, 0, width, height);
}

inline std::string ShotPath(const std::string& name) {
    const std::string dir = std::string(CV_TEST_BINARY_DIR) + "/screens-golden";
    plat::CreateDir(dir, true);
    return dir + "/" + name + ".png";
}

}  // namespace screensgl
