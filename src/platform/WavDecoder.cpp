/*
 * Checks the RIFF/WAVE header, then walks the chunks, skipping any it does not read. It remembers
 * the fields of a "fmt " chunk and decodes the first "data" chunk that follows one. Any failed
 * check or an unreadable stream gives false.
 */
#include "platform/WavDecoder.h"

#include <algorithm>
#include <string>

namespace plat {

bool DecodeWave(TStream& stream, std::vector<int16_t>& samples, int& channels, int& rate) {
    samples.clear();
    if (ReadString(stream, 4) != "RIFF") return false;
    // The RIFF size is skipped: the walk stops at the end of the stream instead.
    ReadInt(stream);
    if (ReadString(stream, 4) != "WAVE") return false;
    int format = 0, sourceChannels = 0, bits = 0;
    bool haveFormat = false;
    while (!stream.Eof()) {
        std::string id = ReadString(stream, 4);
        if (id.size() < 4) break;
        uint32_t size = static_cast<uint32_t>(ReadInt(stream));
        // Chunk bodies are padded to an even size, so a 5-byte chunk is followed by one pad byte
        // and the next chunk starts 6 bytes on.
        int64_t next = stream.Pos() + size + (size & 1);
        if (id == "fmt ") {
            format = ReadShort(stream);
            sourceChannels = ReadShort(stream);
            rate = ReadInt(stream);
            ReadInt(stream);
            ReadShort(stream);
            bits = ReadShort(stream);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || format != 1 || sourceChannels < 1 || rate <= 0 || (bits != 8 && bits != 16))
                return false;
            // With more than two source channels only the first two are kept, while the frame
            // stride still counts every source channel.
            channels = sourceChannels >= 2 ? 2 : 1;
            const size_t bytesPerSample = static_cast<size_t>(bits / 8);
            const size_t frameBytes = bytesPerSample * static_cast<size_t>(sourceChannels);
            int64_t left = stream.Size() - stream.Pos();
            // A truncated chunk yields only the bytes the stream holds, and a partial last frame
            // is dropped.
            std::string data = ReadString(stream, std::min<size_t>(size, left > 0 ? static_cast<size_t>(left) : 0));
            size_t frames = data.size() / frameBytes;
            samples.reserve(frames * static_cast<size_t>(channels));
            const auto* p = reinterpret_cast<const unsigned char*>(data.data());
            for (size_t f = 0; f < frames; ++f) {
                for (int c = 0; c < channels; ++c) {
                    const unsigned char* s = p + f * frameBytes + static_cast<size_t>(c) * bytesPerSample;
                    // 8-bit samples are unsigned around 128 and are scaled up: 255 becomes 32512
                    // and 0 becomes -32768. 16-bit samples are read low byte first.
                    int v = bits == 8 ? (s[0] - 128) * 256 : static_cast<int16_t>(s[0] | (s[1] << 8));
                    samples.push_back(static_cast<int16_t>(v));
                }
            }
            return true;
        }
        if (!stream.Seek(next)) break;
    }
    return false;
}

}  // namespace plat
