/*
 * Decodes through libvorbisfile, which pulls bytes from the TStream through three callbacks, with
 * no close callback so the stream stays the caller's. ov_read yields 16-bit little-endian signed
 * PCM, which is folded to at most two channels and appended to the sample vector.
 */
#include "platform/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>

namespace plat {

namespace {

size_t ReadCb(void* ptr, size_t size, size_t nmemb, void* source) {
    if (size == 0) return 0;
    // Dividing by size gives whole items as fread does; a partial trailing item is not counted.
    return static_cast<TStream*>(source)->Read(ptr, size * nmemb) / size;
}

int SeekCb(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<TStream*>(source);
    // Turns whence into an absolute position for Seek; a refused position reports -1.
    int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? s->Pos() : s->Size();
    return s->Seek(base + offset) ? 0 : -1;
}

long TellCb(void* source) {
    return static_cast<long>(static_cast<TStream*>(source)->Pos());
}

}  // namespace

bool DecodeOggVorbis(TStream& stream, std::vector<int16_t>& samples, int& channels, int& rate) {
    samples.clear();
    OggVorbis_File vf;
    ov_callbacks cb{ReadCb, SeekCb, nullptr, TellCb};
    if (ov_open_callbacks(&stream, &vf, nullptr, 0, cb) != 0) return false;
    vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1) {
        ov_clear(&vf);
        return false;
    }
    const int sourceChannels = info->channels;
    // Sources with more than two channels keep only the first two; mono stays mono.
    channels = sourceChannels >= 2 ? 2 : 1;
    rate = static_cast<int>(info->rate);
    ogg_int64_t total = ov_pcm_total(&vf, -1);
    if (total > 0) samples.reserve(static_cast<size_t>(total) * static_cast<size_t>(channels));

    std::vector<char> buf(16384);
    int section = 0;
    bool ok = true;
    for (;;) {
        long n = ov_read(&vf, buf.data(), static_cast<int>(buf.size()), 0, 2, 1, &section);
        if (n == OV_HOLE) continue;   // a gap in the data: carry on with what follows
        if (n < 0) {
            // An error after some audio keeps what was decoded; an error before any sample fails
            // the decode.
            ok = !samples.empty();
            break;
        }
        if (n == 0) break;
        vorbis_info* now = ov_info(&vf, section);
        int ch = now ? now->channels : sourceChannels;
        size_t values = static_cast<size_t>(n) / 2;
        const auto* bytes = reinterpret_cast<const unsigned char*>(buf.data());
        for (size_t v = 0; v + static_cast<size_t>(ch) <= values; v += static_cast<size_t>(ch)) {
            for (int c = 0; c < channels; ++c) {
                // k is the byte offset of one sample; when a mono section feeds stereo output,
                // both output channels read channel 0 of the frame.
                size_t k = (v + static_cast<size_t>(c < ch ? c : 0)) * 2;
                samples.push_back(static_cast<int16_t>(bytes[k] | (bytes[k + 1] << 8)));
            }
        }
    }
    ov_clear(&vf);
    return ok;
}

}  // namespace plat
