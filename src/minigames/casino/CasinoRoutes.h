#pragma once
// The casino's stretch of the GUI dispatcher: selections of its navigation, stake and table buttons.
#include <functional>

class qor_TGadget;

// Runs the route of a casino gadget and gives true, or false when the gadget is not the casino's.
// openHome opens the home screen (the casino's Home button, after the ambience is paused).
bool RouteCasinoSelection(const qor_TGadget* source, const std::function<void()>& openHome);
