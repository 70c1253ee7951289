/*
 * Holds the engine mode, starting at management, which is the main loop's GUI.
 */
#include "shell/EngineMode.h"

int gEngineMode = ENGINE_MANAGEMENT;
