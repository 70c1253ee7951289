#pragma once
// Whole-GUI operations applied after the layouts are read: one colour scheme for every panel, gadget and
// extra, and centring of the 800x600 layout on a larger display.
#include <string>

class qor_TGadget;

void qor_SetGuiColour(const std::string& panel, const std::string& gadget, const std::string& text, float alpha,
                      const std::string& mouse);
void qor_ColourGadgets(qor_TGadget* parent, const std::string& gadget, const std::string& text,
                       const std::string& panel, float alpha);
void qor_SetGuiResolution(int w, int h);
