#pragma once
// Reads the skin's XML files into the toolkit: the font list, the panel files (gadget trees), the screen
// files, then the buttons' links to screens.
#include <string>

#include "gui/TGadgetType.h"

void xmlqorgui_Init();
void qor_Initialise_XML();   // registers the built-in element parsers
void qor_XML_AddGadget(const std::string& name, qor_ElementParser parser);

void qor_ParseGUI();
void qor_ParseFonts();
void qor_ParsePanels();
void qor_ParseScreens();

void qor_ParseFontFile(const std::string& path);
void qor_ParsePanelDir(const std::string& folder);
void qor_ParsePanelFile(const std::string& path);
void qor_ParseScreenDir(const std::string& folder);
void qor_ParseScreenFile(const std::string& path);
