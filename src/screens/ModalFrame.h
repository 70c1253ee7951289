#pragma once
// The management frame that modal dialogs (message box, spend-time chooser, the wait for a control) draw
// once per pass of their loops. The program's driver installs its frame at start-up; without one (headless
// runs) a pass draws nothing.
#include <functional>

void SetModalFrame(std::function<void()> frame);
void DrawModalFrame();
// Whether a frame is installed: without one a modal loop could never be answered.
bool ModalFrameInstalled();
