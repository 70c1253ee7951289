// Program entry: hands over to the start-up sequence.
#include "shell/Startup.h"

int main(int argc, char** argv) {
    return RunProgram(argc, argv);
}
