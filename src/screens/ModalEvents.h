#pragma once
// What a modal loop does with each GUI event it takes from the queue itself.
class qor_TGadget;

// Takes the next queued event and plays its interface sound (open and close: the open sound; a selection:
// the click). Returns the source of a selection, else null; the queue is empty when 0 is returned by
// `more`. Events the loop does not answer are thereby dropped.
qor_TGadget* NextModalSelection(bool& more);
