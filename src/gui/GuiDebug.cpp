/*
 * Forwards debug lines to one optional handler kept in a function-local static; with none set,
 * lines are dropped.
 */
#include "gui/GuiDebug.h"

namespace {
std::function<void(const std::string&)>& Handler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}
}  // namespace

void qor_DebugLog(const std::string& line) {
    if (Handler()) Handler()(line);
}

void qor_SetDebugHandler(std::function<void(const std::string&)> handler) { Handler() = std::move(handler); }
