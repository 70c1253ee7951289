#pragma once
// Two gadget helpers of the management screens.

class qor_TSlider;
class qor_TProgressBar;

// Sets range, increment and value, then drains the GUI event queue so that setting up raises no action.
void SetUpSlider(qor_TSlider* slider, int min, int max, int value, int increment);
// Fill colour by value: red at 0 toward yellow, green above 90.
void SetProgressColour(qor_TProgressBar* bar);
