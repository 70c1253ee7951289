#pragma once
// Binding a layout gadget by path: a gadget that is missing, or of another kind, is logged and gives null,
// so a damaged layout costs that gadget only.
#include <string>

#include "gui/qor_TGadget.h"
#include "services/AppLog.h"

template <class T>
T* FindGadget(const std::string& path) {
    T* gadget = dynamic_cast<T*>(qor_GetGadget(path));
    if (!gadget) AppLog("Gadget missing from the layouts: " + path);
    return gadget;
}
