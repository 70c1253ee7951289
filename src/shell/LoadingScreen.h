#pragma once
// The loading screen: one full-screen picture with a caption, and before a match the control bindings.

// 0 "Loading...", 1 controls and "Loading...", 2 controls and the invitation to continue; draws and flips once.
void DoLoading(int stage);
// The picture of a stage on the back buffer, without flushing input or flipping.
void DrawLoadingScreen(int stage);
void DrawLoadingControls();
