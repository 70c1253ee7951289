#pragma once
// What every fuzz target shares: the input as a stream name, a private scratch folder, the built data root,
// and a quiet start (no log file, no audio device, no window).
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The current input, readable through the stream layer as "fuzz::input" (no disk in between).
void SetInput(const uint8_t* data, size_t size);
constexpr const char* kInput = "fuzz::input";

// A folder of this process's own, made on first use and emptied again at exit; ends in "/".
const std::string& ScratchDir();
// Writes the bytes to the file (folders made as needed); false when the disk refuses.
bool WriteFile(const std::string& path, const uint8_t* data, size_t size);
// The data folder the build assembled (ends in "/").
std::string DataRoot();
// Once per process: logging off, dummy audio and video drivers, the roots pointed at the scratch folder.
void QuietStart();

// Splits off the first byte of the input as a selector in 0..choices-1.
int TakeSelector(const uint8_t*& data, size_t& size, int choices);

}  // namespace fuzz
