#pragma once
// The management frame that modal dialogs (message box, spend-time chooser, the wait for a control) draw
// once per pass of their loops. The program's driver installs its frame at start-up; without one (headless
// runs) a pass draws nothing.
#include <functional>

void SetModalFrame(std::function<void()> frame);
void DrawModalFrame();
// Whether a frame is installed: without one a modal loop could never be answered.
bool ModalFrameInstalled();

// What a dialog does with a quit request (the window closed) while it waits for its answer: the driver
// installs the program's end, as the menus end it, so the question is never answered and nothing after
// it runs. Without one installed the request is left standing for the main loop.
void SetModalQuit(std::function<void()> quit);
// Takes a quit request, if one came, and runs the installed end. True when a request came (the end
// installed by a test returns): the dialog then closes with its "no" answer.
bool ModalQuitRequested();
