#include "shell/ShutDown.h"

#include "career/TProfile.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "screens/ScreenSetUps.h"

void ShutDown() {
    // The last autosave lands (or its failure is shown) before the window goes.
    TProfile::WaitForSaves();
    plat::FlushMouse();
    plat::FlushKeys();
    TEngine_Match_Free3D();
    plat::CloseGraphics();
    plat::EndProgram(0);
}
