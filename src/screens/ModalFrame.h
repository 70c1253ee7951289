#pragma once
// The management frame that modal dialogs (message box, spend-time chooser, the wait for a control) draw
// once per pass of their loops. The program's driver installs its frame at start-up; without one (headless
// runs) a pass draws nothing. A dialog does not read a quit request (the window closed): it stays standing
// until the main loop's pass ends, after the dialog has its answer.
#include <functional>

void SetModalFrame(std::function<void()> frame);
void DrawModalFrame();
// Whether a frame is installed: without one a modal loop could never be answered.
bool ModalFrameInstalled();
