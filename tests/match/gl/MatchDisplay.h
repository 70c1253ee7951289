#pragma once
// The offscreen display, language and empty match seams that the court's headless tests run on, opened
// once per test program: the simulated matches and the career's match link share it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../MatchStandIns.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TZarn2D.h"
#include "match/TEngine_Match.h"
#include "services/Locale.h"
#include "shell/EmbeddedFiles.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

namespace matchtest {

inline void OpenMatchDisplay(const std::string& saveDirName) {
    ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), "offscreen");
    RegisterEmbeddedFiles();
    ASSERT_EQ(TGlobal::Graphics3D(800, 600, 0, 2, 60), 0);
    TZarn2D::BeginVelt2D();
    gScreenW = 800;
    gScreenH = 600;
    gAppLoc = CV_DATA_ROOT_DIR;
    gSaveLoc = cvtest::MakeTempDir(saveDirName) + "/";
    locale_Init();
    LoadLocaleFile(std::string(CV_DATA_ROOT_DIR) + "Languages/Languages.kvt");
    SetCurrentLocale("en");
    TEngine_Match::links = {};
    TEngine_Match::SetUp();
    StandInTimelines();
}

}  // namespace matchtest
