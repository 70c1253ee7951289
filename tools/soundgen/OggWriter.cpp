/*
 * Encodes a mono float buffer to an Ogg Vorbis file with libvorbis in VBR mode. The three header
 * packets are flushed to their own pages first. The samples are then fed in chunks of up to 4096,
 * and after each chunk every ready block is analysed and turned into packets and pages. A
 * zero-length write marks the end of input, and the loop stops once an end-of-stream page has been
 * written or a final flush is forced.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <filesystem>

namespace snd {

bool writeOgg(const std::string& path, const std::vector<float>& samples, int rate, float quality, int serial) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;

    vorbis_info vi;
    vorbis_info_init(&vi);
    // One channel at the given rate; the quality number goes straight to the VBR setup, and a
    // rejected setting returns false before anything is written.
    if (vorbis_encode_init_vbr(&vi, 1, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    ogg_packet hdr, hdrComm, hdrCode;
    vorbis_analysis_headerout(&vd, &vc, &hdr, &hdrComm, &hdrCode);
    ogg_stream_packetin(&os, &hdr);
    ogg_stream_packetin(&os, &hdrComm);
    ogg_stream_packetin(&os, &hdrCode);
    ogg_page og;
    bool ok = true;
    // Once any write comes up short, ok stays false and every later write is skipped; the flush
    // after this puts the headers on pages of their own before any audio.
    auto put = [&](const ogg_page& pg) {
        ok = ok && std::fwrite(pg.header, 1, pg.header_len, f) == static_cast<size_t>(pg.header_len);
        ok = ok && std::fwrite(pg.body, 1, pg.body_len, f) == static_cast<size_t>(pg.body_len);
    };
    while (ogg_stream_flush(&os, &og) != 0) put(og);

    const size_t chunk = 4096;
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        size_t n = std::min(chunk, samples.size() - pos);
        // All samples are used, so telling the encoder zero samples were written marks the end of
        // the stream; an empty input does this on the first pass.
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) buf[0][i] = samples[pos + i];
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                // Pages stop being written as soon as the end-of-stream page has gone out.
                while (!eos && ogg_stream_pageout(&os, &og) != 0) {
                    put(og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        // If the end was signalled but no end-of-stream page came out, the remaining data is
        // flushed and the loop ends.
        if (n == 0 && !eos) {
            while (ogg_stream_flush(&os, &og) != 0) put(og);
            eos = true;
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return std::fclose(f) == 0 && ok;
}

}  // namespace snd
