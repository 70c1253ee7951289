#pragma once
// The one central handler of GUI events: drains the queue, plays the interface sounds and hands each
// selection to the screen that owns its source gadget.

// 1 at once when the title screen's exit button was selected (later events stay queued); else 0.
int DispatchGuiEvents();
