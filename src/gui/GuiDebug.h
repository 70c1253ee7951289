#pragma once
// The toolkit's debug channel: misuse is reported here and nowhere else, silently unless a handler is set.
#include <functional>
#include <string>

void qor_DebugLog(const std::string& line);
void qor_SetDebugHandler(std::function<void(const std::string&)> handler);
