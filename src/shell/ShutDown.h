#pragma once
// Ends the program after the main loop: flushes input, frees the court scene, closes the display, exit 0.
[[noreturn]] void ShutDown();
