/*
 * Registers a layout element by appending its name and parser to the program-wide list; a repeated
 * name is appended again.
 */
#include "gui/TGadgetType.h"

std::vector<TGadgetType> TGadgetType::gTypeList;

void TGadgetType::Create(const std::string& name, qor_ElementParser parser) {
    TGadgetType t;
    t.gName = name;
    t.fFunction = std::move(parser);
    gTypeList.push_back(std::move(t));
}
