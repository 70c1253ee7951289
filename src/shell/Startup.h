#pragma once
// The program's start-up order: embedded files, modules, type-level tables, roots and settings, the
// settings dialog, the game display, and the main loop.
int RunProgram(int argc, char** argv);
