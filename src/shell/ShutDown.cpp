#include "shell/ShutDown.h"

#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "screens/ScreenSetUps.h"

void ShutDown() {
    plat::FlushMouse();
    plat::FlushKeys();
    TEngine_Match_Free3D();
    plat::CloseGraphics();
    plat::EndProgram(0);
}
