/*
 * Tests the platform audio layer: a software mixer fed by channels that carry a sound plus volume,
 * pan, rate, looping and a cued, paused or stopped state, and the loaders that turn Ogg Vorbis and
 * RIFF WAVE bytes, from files or embedded entries, into sounds. Helpers build every input in
 * memory (constant mono or stereo sounds, a sine encoded to Ogg, a hand-assembled WAVE), and Mix
 * pulls interleaved stereo output frames straight from the mixer. Each test hands its channels to
 * Track so TearDown can stop them and close audio, leaving nothing playing for the next test. The
 * last tests select drivers and check what the Null and disk drivers do with the same mix.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/FileSystem.h"
#include "platform/Incbin.h"
#include "platform/Stream.h"
#include "platform/System.h"
#include "support/TestSupport.h"

namespace {

// A short Ogg Vorbis file made in memory: a sine at the frequency, mono or stereo.
std::string EncodeOgg(int channels, int rate, int frames, double hz) {
    std::string out;
    // The three header packets are flushed onto pages of their own before any audio page, which
    // Vorbis decoders expect at the start of the stream.
    vorbis_info vi;
    vorbis_info_init(&vi);
    EXPECT_EQ(vorbis_encode_init_vbr(&vi, channels, rate, 0.4f), 0);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 7);
    ogg_packet h, hc, hcode;
    vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
    ogg_stream_packetin(&os, &h);
    ogg_stream_packetin(&os, &hc);
    ogg_stream_packetin(&os, &hcode);
    ogg_page og;
    auto append = [&out](const ogg_page& p) {
        out.append(reinterpret_cast<const char*>(p.header), static_cast<size_t>(p.header_len));
        out.append(reinterpret_cast<const char*>(p.body), static_cast<size_t>(p.body_len));
    };
    while (ogg_stream_flush(&os, &og)) append(og);
    // Channel c holds a sine at hz * (c + 1), so a stereo file's second side runs at twice the
    // first side's frequency.
    float** buf = vorbis_analysis_buffer(&vd, frames);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            buf[c][i] = static_cast<float>(0.5 * std::sin(2 * M_PI * hz * (c + 1) * i / rate));
    vorbis_analysis_wrote(&vd, frames);
    // Writing zero frames marks the end of input, so blockout keeps yielding blocks until the last
    // samples are encoded.
    vorbis_analysis_wrote(&vd, 0);
    ogg_packet op;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        while (vorbis_bitrate_flushpacket(&vd, &op)) {
            ogg_stream_packetin(&os, &op);
            while (ogg_stream_pageout(&os, &og)) append(og);
        }
    }
    while (ogg_stream_flush(&os, &og)) append(og);
    // The encoder objects are cleared in the reverse order of their init calls.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// Mono at 44100 Hz, which the resampling tests treat as the output rate, so each source frame maps
// to one output frame.
plat::SoundPtr Constant(short value, int frames, int flags = 0) {
    return plat::CreateSound(std::vector<short>(static_cast<size_t>(frames), value), 1, 44100, flags);
}

plat::SoundPtr ConstantStereo(short left, short right, int frames, int flags = 0) {
    std::vector<short> s;
    for (int i = 0; i < frames; ++i) {
        s.push_back(left);
        s.push_back(right);
    }
    return plat::CreateSound(s, 2, 44100, flags);
}

std::vector<short> Mix(int frames) {
    // Prefilled with 12345 so a check that reads 0 shows the mixer wrote silence rather than
    // leaving the buffer untouched.
    std::vector<short> out(static_cast<size_t>(frames) * 2, 12345);
    plat::MixForTest(out.data(), frames);
    return out;
}

class PlatformAudio : public ::testing::Test {
protected:
    // Kept so TearDown stops the channel even when an assertion ends the test early.
    plat::ChannelPtr Track(plat::ChannelPtr c) {
        channels_.push_back(c);
        return c;
    }
    void TearDown() override {
        for (auto& c : channels_) plat::StopChannel(c);
        plat::CloseAudio();
    }
    std::vector<plat::ChannelPtr> channels_;
};

TEST_F(PlatformAudio, MixesTwoChannelsAtTwoVolumes) {
    plat::ChannelPtr a = Track(plat::AllocChannel());
    plat::ChannelPtr b = Track(plat::AllocChannel());
    plat::SetChannelVolume(a, 0.5f);
    plat::SetChannelVolume(b, 0.25f);
    plat::PlaySound(Constant(1000, 4000), a);
    plat::PlaySound(ConstantStereo(3000, -2000, 4000), b);
    std::vector<short> out = Mix(1000);
    for (int i = 0; i < 1000; ++i) {
        // Left is 1000 * 0.5 + 3000 * 0.25 = 1250; right is 1000 * 0.5 - 2000 * 0.25 = 0. The mono
        // sound goes at full level to both sides.
        ASSERT_EQ(out[2 * i], 500 + 750) << i;
        ASSERT_EQ(out[2 * i + 1], 500 - 500) << i;
    }
    plat::SetChannelVolume(b, 0.0f);
    out = Mix(10);
    EXPECT_EQ(out[0], 500);
    EXPECT_FLOAT_EQ(plat::ChannelVolume(a), 0.5f);
}

TEST_F(PlatformAudio, LoudMixesClipInsteadOfWrapping) {
    plat::ChannelPtr a = Track(plat::PlaySound(Constant(30000, 100)));
    plat::ChannelPtr b = Track(plat::PlaySound(Constant(30000, 100)));
    std::vector<short> out = Mix(10);
    // 30000 + 30000 = 60000 would wrap past 32767 in 16 bits; the mixer saturates instead.
    EXPECT_EQ(out[0], 32767);
}

TEST_F(PlatformAudio, PanMovesTheSoundBetweenSides) {
    plat::ChannelPtr c = Track(plat::AllocChannel());
    const struct {
        float pan;
        short left, right;
    } cases[] = {{-1.0f, 1000, 0}, {-0.5f, 1000, 500}, {0.0f, 1000, 1000}, {1.0f, 0, 1000}, {7.0f, 0, 1000}};
    for (const auto& k : cases) {
        plat::PlaySound(Constant(1000, 100), c);
        plat::SetChannelPan(c, k.pan);
        std::vector<short> out = Mix(4);
        EXPECT_EQ(out[0], k.left) << k.pan;
        EXPECT_EQ(out[1], k.right) << k.pan;
    }
}

TEST_F(PlatformAudio, RateResamples) {
    std::vector<short> ramp;
    for (int i = 0; i < 200; ++i) ramp.push_back(static_cast<short>(100 * i));
    plat::ChannelPtr c = Track(plat::PlaySound(plat::CreateSound(ramp, 1, 44100)));
    plat::SetChannelRate(c, 0.5f);
    std::vector<short> out = Mix(8);
    // At rate 0.5 output frame i reads source position i / 2, interpolated between ramp steps of
    // 100, giving 50 * i.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(out[2 * i], 50 * i);
    // A sound made at half the output rate plays at half the step too.
    plat::ChannelPtr d = Track(plat::PlaySound(plat::CreateSound(ramp, 1, 22050)));
    plat::StopChannel(c);
    out = Mix(8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(out[2 * i], 50 * i);
    // The second Mix(8) moved d four source frames, to the value 400; rate 2 times its half step
    // is one source frame per output frame, so the next frame reads 500.
    plat::SetChannelRate(d, 2.0f);
    out = Mix(2);
    EXPECT_EQ(out[0], 400);
    EXPECT_EQ(out[2], 500);
}

TEST_F(PlatformAudio, OneShotEndsAndLoopWraps) {
    plat::ChannelPtr once = Track(plat::PlaySound(Constant(100, 10)));
    plat::ChannelPtr loop = Track(plat::PlaySound(Constant(10, 10, plat::SOUND_LOOP)));
    EXPECT_TRUE(plat::ChannelPlaying(once));
    std::vector<short> out = Mix(25);
    // Frame 9 holds both sounds, 100 + 10; the ten-frame one-shot is gone by frame 10, while the
    // loop has wrapped twice by frame 24.
    EXPECT_EQ(out[2 * 9], 110);
    EXPECT_EQ(out[2 * 10], 10) << "the one-shot has ended";
    EXPECT_EQ(out[2 * 24], 10) << "the loop goes on";
    EXPECT_FALSE(plat::ChannelPlaying(once));
    EXPECT_TRUE(plat::ChannelPlaying(loop));
}

TEST_F(PlatformAudio, CuePauseResumeStop) {
    plat::SoundPtr s = Constant(200, 1000);
    // A cued channel holds its sound but contributes nothing until ResumeChannel.
    plat::ChannelPtr c = Track(plat::CueSound(s));
    ASSERT_TRUE(c);
    EXPECT_FALSE(plat::ChannelPlaying(c)) << "a cued sound waits";
    EXPECT_EQ(Mix(4)[0], 0);
    plat::ResumeChannel(c);
    EXPECT_TRUE(plat::ChannelPlaying(c));
    EXPECT_EQ(Mix(4)[0], 200);
    plat::PauseChannel(c);
    EXPECT_EQ(Mix(4)[0], 0);
    plat::ResumeChannel(c);
    EXPECT_EQ(Mix(4)[0], 200);
    plat::StopChannel(c);
    EXPECT_FALSE(plat::ChannelPlaying(c));
    EXPECT_EQ(Mix(4)[0], 0);
    plat::ResumeChannel(c);
    EXPECT_EQ(Mix(4)[0], 0) << "a stopped channel stays silent until played again";
    plat::PlaySound(s, c);
    EXPECT_EQ(Mix(4)[0], 200);
}

TEST_F(PlatformAudio, PlayingOnABusyChannelReplacesItsSound) {
    plat::ChannelPtr c = Track(plat::PlaySound(Constant(100, 1000)));
    plat::PlaySound(Constant(300, 1000), c);
    EXPECT_EQ(Mix(4)[0], 300);
}

TEST_F(PlatformAudio, NullArgumentsAreHarmless) {
    plat::ChannelPtr none;
    plat::PauseChannel(none);
    plat::SetChannelVolume(none, 1.0f);
    EXPECT_FALSE(plat::ChannelPlaying(none));
    plat::ChannelPtr c = plat::PlaySound(nullptr);
    EXPECT_FALSE(plat::ChannelPlaying(c));
    // Three samples declared as three channels are refused and give a null sound.
    EXPECT_FALSE(plat::CreateSound({1, 2, 3}, 3, 44100));
    plat::ChannelPtr d = Track(plat::PlaySound(Constant(100, 100)));
    plat::SetChannelRate(d, std::nanf(""));
    plat::SetChannelVolume(d, std::nanf(""));
    plat::SetChannelPan(d, std::nanf(""));
    // After NaN rate, volume and pan the channel is silent; restoring the volume alone brings back
    // 100 on the left side.
    EXPECT_EQ(Mix(2)[0], 0) << "a volume that is not a number is silence";
    plat::SetChannelVolume(d, 1.0f);
    EXPECT_EQ(Mix(2)[0], 100);
}

TEST_F(PlatformAudio, DecodesOggFromFilesAndEmbeddedBytes) {
    // Static so the bytes given to IncbinAdd stay valid for the rest of the run.
    static const std::string mono = EncodeOgg(1, 44100, 4410, 440.0);
    static const std::string stereo = EncodeOgg(2, 22050, 2205, 300.0);
    ASSERT_GT(mono.size(), 100u);
    plat::IncbinAdd("Test/Beep.ogg", reinterpret_cast<const unsigned char*>(mono.data()), mono.size());
    std::string path = cvtest::MakeTempDir("ogg") + "/stereo.ogg";
    {
        // The writer lives in its own block so it is released before the file is read back.
        plat::StreamPtr w = plat::WriteStream(path);
        ASSERT_TRUE(w);
        w->Write(stereo.data(), stereo.size());
    }
    plat::SoundPtr a = plat::LoadSound("incbin::Test/Beep.ogg");
    plat::SoundPtr b = plat::LoadSound(path, plat::SOUND_LOOP);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    // The decoded beep is heard: it mixes to a sine of about half scale.
    plat::ChannelPtr c = Track(plat::PlaySound(a));
    std::vector<short> out = Mix(4410);
    int peak = 0;
    for (size_t i = 0; i < out.size(); i += 2) peak = std::max(peak, std::abs(static_cast<int>(out[i])));
    // The sine's amplitude of 0.5 mixes to about 16384; the bounds leave room for lossy encoding.
    // 4410 frames is 100 ms of the beep.
    EXPECT_GT(peak, 12000);
    EXPECT_LT(peak, 20000);
    EXPECT_EQ(out[0], out[1]) << "mono plays on both sides";
    plat::ChannelPtr d = Track(plat::PlaySound(b));
    // 10000 output frames outlast the 2205-frame clip at 22050 Hz (4410 output frames), so d is
    // still playing only because it loops.
    Mix(10000);
    EXPECT_TRUE(plat::ChannelPlaying(d)) << "looping";
}

// Fields are written little-endian; 8-bit samples are stored unsigned with 128 added, 16-bit ones
// as signed pairs of bytes.
std::string Wave(int channels, int bits, const std::vector<int>& values, uint32_t dataSize = 0) {
    auto le = [](uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return s;
    };
    std::string data;
    for (int v : values) data += bits == 8 ? le(static_cast<uint32_t>(v + 128), 1) : le(static_cast<uint32_t>(v), 2);
    // Byte rate and block align are left zero, so a successful load shows the sample layout comes
    // from channels and bits.
    std::string fmt = le(1, 2) + le(static_cast<uint32_t>(channels), 2) + le(22050, 4) + le(0, 4) + le(0, 2) +
                      le(static_cast<uint32_t>(bits), 2);
    // A LIST chunk of odd size 3 and its pad byte come before fmt, so the loader has to skip
    // unknown chunks and honour padding. dataSize, when given, replaces the true data length in
    // the header.
    std::string body = "WAVE" + std::string("LIST") + le(3, 4) + "abc" + std::string(1, '\0') + "fmt " +
                       le(16, 4) + fmt + "data" + le(dataSize ? dataSize : static_cast<uint32_t>(data.size()), 4) + data;
    return "RIFF" + le(static_cast<uint32_t>(body.size()), 4) + body;
}

TEST_F(PlatformAudio, LoadsUncompressedWaveFiles) {
    static const std::string stereo16 = Wave(2, 16, {1000, -1000, 2000, -2000});
    static const std::string mono8 = Wave(1, 8, {64, -64});
    static const std::string lying = Wave(1, 16, {5, 6}, 0xFFFFFFF0u);
    plat::IncbinAdd("Test/S16.wav", reinterpret_cast<const unsigned char*>(stereo16.data()), stereo16.size());
    plat::IncbinAdd("Test/M8.wav", reinterpret_cast<const unsigned char*>(mono8.data()), mono8.size());
    plat::IncbinAdd("Test/Lying.wav", reinterpret_cast<const unsigned char*>(lying.data()), lying.size());
    plat::SoundPtr s = plat::LoadSound("incbin::Test/S16.wav");
    ASSERT_TRUE(s);
    plat::ChannelPtr c = Track(plat::PlaySound(s));
    std::vector<short> out = Mix(4);   // 22050 Hz: every source frame lasts two output frames
    EXPECT_EQ(out[0], 1000);
    EXPECT_EQ(out[1], -1000);
    // The file is 22050 Hz, so the second output frame falls halfway between 1000 and 2000 and
    // reads 1500.
    EXPECT_EQ(out[2], 1500);
    EXPECT_EQ(out[4], 2000);
    plat::SoundPtr m = plat::LoadSound("incbin::Test/M8.wav");
    ASSERT_TRUE(m);
    plat::PlaySound(m, c);
    out = Mix(1);
    // The 8-bit sample 64 is stored as 192 and comes back scaled to 16 bits, 64 * 256 = 16384, on
    // both sides.
    EXPECT_EQ(out[0], 64 * 256);
    EXPECT_EQ(out[1], 64 * 256);
    EXPECT_TRUE(plat::LoadSound("incbin::Test/Lying.wav")) << "a data size past the end reads what is there";
}

TEST_F(PlatformAudio, BrokenOrMissingFilesGiveNoSound) {
    // Begins like an Ogg page but holds no valid stream.
    static const unsigned char junk[] = "OggS but not really a vorbis stream at all";
    plat::IncbinAdd("Test/Junk.ogg", junk, sizeof junk - 1);
    EXPECT_FALSE(plat::LoadSound("incbin::Test/Junk.ogg"));
    EXPECT_FALSE(plat::LoadSound("incbin::Test/Missing.ogg"));
    EXPECT_FALSE(plat::LoadSound(cvtest::MakeTempDir("nosound") + "/none.ogg"));
}

TEST_F(PlatformAudio, DriverList) {
    // Null heads the list and an unknown name is refused; in these tests no device is open.
    std::vector<std::string> drivers = plat::AudioDrivers();
    ASSERT_FALSE(drivers.empty());
    EXPECT_EQ(drivers.front(), "Null");
    EXPECT_NE(std::find(drivers.begin(), drivers.end(), "DozaRader"), drivers.end());
    EXPECT_FALSE(plat::SetAudioDriver("NoSuchDriver"));
    EXPECT_FALSE(plat::AudioDeviceOpen());
}

TEST_F(PlatformAudio, WithoutADeviceChannelsRunSilentlyOnTheClock) {
    ASSERT_TRUE(plat::SetAudioDriver("Null"));
    EXPECT_FALSE(plat::AudioDeviceOpen());
    // 2205 frames at 44100 Hz is 50 ms, so after 150 ms of wall clock the one-shot has ended and
    // only the loop still reports playing.
    plat::ChannelPtr c = Track(plat::PlaySound(Constant(100, 2205)));   // 50 ms
    plat::ChannelPtr l = Track(plat::PlaySound(Constant(100, 2205, plat::SOUND_LOOP)));
    EXPECT_TRUE(plat::ChannelPlaying(c));
    plat::Delay(150);
    EXPECT_FALSE(plat::ChannelPlaying(c));
    EXPECT_TRUE(plat::ChannelPlaying(l));
}

// The SDL disk driver writes exactly what the mixer produced.
TEST_F(PlatformAudio, DiskDriverRecordsTheMix) {
    // Audio and SDL's audio subsystem are shut so the environment variables below take effect when
    // the device is reopened.
    plat::CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::string file = cvtest::MakeTempDir("disk") + "/out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    bool selected = plat::SetAudioDriver("DozaRader");
    bool open = plat::AudioDeviceOpen();
    // Set back to dummy so later device opens do not write to the file.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(selected);
    ASSERT_TRUE(open) << SDL_GetError();

    plat::ChannelPtr a = Track(plat::AllocChannel());
    plat::ChannelPtr b = Track(plat::AllocChannel());
    plat::SetChannelVolume(a, 0.5f);
    plat::SetChannelVolume(b, 0.25f);
    plat::PlaySound(Constant(1000, 44100, plat::SOUND_LOOP), a);
    plat::PlaySound(ConstantStereo(3000, -2000, 44100, plat::SOUND_LOOP), b);
    // Waits until 256 KiB beyond the starting size has been written, or five seconds pass.
    long long start = plat::FileSize(file);
    int64_t deadline = plat::MilliSecs() + 5000;
    while (plat::FileSize(file) < start + 256 * 1024 && plat::MilliSecs() < deadline) plat::Delay(1);
    // Closed before reading so the driver stops appending to the file.
    plat::CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);

    std::string raw;
    ASSERT_TRUE(plat::LoadBytes(file, raw));
    ASSERT_GE(raw.size(), 256u * 1024u);
    const auto* s = reinterpret_cast<const int16_t*>(raw.data());
    // Four bytes per frame: two 16-bit samples, left then right.
    size_t frames = raw.size() / 4;
    // Silence, perhaps a stretch with only the first channel, then both channels together.
    const int16_t phases[][2] = {{0, 0}, {500, 500}, {1250, 0}};
    size_t phase = 0;
    size_t both = 0;
    for (size_t i = 0; i < frames; ++i) {
        while (phase < 3 && (s[2 * i] != phases[phase][0] || s[2 * i + 1] != phases[phase][1])) ++phase;
        ASSERT_LT(phase, 3u) << "unexpected frame " << i << ": " << s[2 * i] << "," << s[2 * i + 1];
        if (phase == 2) ++both;
    }
    // At least 32768 frames, 128 KiB, must hold the full two-channel mix.
    EXPECT_GE(both, 32768u);
}

}  // namespace
