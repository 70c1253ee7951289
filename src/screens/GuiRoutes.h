#pragma once
// The routing table of GUI events: which screen handler a selection or a slider change runs, found by the
// identity of the event's source gadget in a fixed order.
class qor_TGadget;

// Runs the route of a select event (a button released, a table row chosen). 1 when the title screen's exit
// button asks the program to end; else 0, also for a source no route knows.
int RouteSelection(qor_TGadget* source);
// Runs the route of an action event (a slider's value set); other sources are dropped.
void RouteAction(qor_TGadget* source);

// The rows of the training and gym, sponsors, achievements and rankings gadgets, and of the pre-match,
// pause and statistics buttons (GuiRoutes_ScreensII.cpp); true when one of them took the source.
bool RouteCareerScreensII(const qor_TGadget* source);
bool RouteMatchScreens(const qor_TGadget* source);
