#pragma once
// Encodes mono float samples (-1..1) as an Ogg Vorbis file. The stream serial number is fixed by the caller
// so the bytes are the same on every build.
#include <string>
#include <vector>

namespace snd {

bool writeOgg(const std::string& path, const std::vector<float>& samples, int rate, float quality, int serial);

}  // namespace snd
