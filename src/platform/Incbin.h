#pragma once
// The registry of files carried inside the executable, read as "incbin::<name>".
#include <cstddef>
#include <string>

#include "platform/Stream.h"

namespace plat {

// Registers size bytes at data under the name; 0 (and no change) when the name is taken. Nothing is copied.
int IncbinAdd(const std::string& name, const unsigned char* data, size_t size);
bool IncbinFind(const std::string& name, const unsigned char** data, size_t* size);
// The "incbin" stream opener: a read-only stream over a registered name; null for writing or an unknown name.
StreamPtr OpenIncbinStream(const std::string& name, bool readable, bool writeable);

}  // namespace plat
