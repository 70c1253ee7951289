#include "shell/Startup.h"

int RunProgram(int, char**) {
    return 0;
}
