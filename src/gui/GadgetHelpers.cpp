#include "gui/GadgetHelpers.h"

#include "gui/qor_EventQueue.h"
#include "gui/qor_TProgressBar.h"
#include "gui/qor_TSlider.h"

void SetUpSlider(qor_TSlider* slider, int min, int max, int value, int increment) {
    if (slider == nullptr) return;
    slider->SetRange(min, max);
    slider->SetIncrement(increment);
    slider->SetValue(value);
    while (qor_PollEvent() != 0) {
    }
}

void SetProgressColour(qor_TProgressBar* bar) {
    if (bar == nullptr) return;
    const int v = bar->GetValue();
    if (v > 90) {
        bar->SetColour(0, 255, 0, 1);
        return;
    }
    // The single-precision constant lies just below 2.55; the product is taken in double so that it stays
    // below too (20 gives 50, 90 gives 229), where a float product would round up to whole numbers.
    const double scaled = static_cast<double>(v) * static_cast<double>(2.55f);
    bar->SetColour(255, static_cast<int>(scaled), 0, 1);
}
