/*
 * Synthesises the game's sound effects as float sample vectors, and effects() maps a group name to
 * a table pairing each output path with its generator. A generator fills a Buffer of fixed length
 * in seconds with tones, noise bursts, plucks and bells from Synth. Most then pass through finish,
 * which fades the edges and normalises the peak. Looping sounds render a tail past the loop
 * length, pass it to wrapTail with that length and only normalise, so no fade lands on the loop
 * seam. Each noise source is given its own constant seed.
 */
#include "Effects.h"

#include "Synth.h"

namespace snd {
namespace {

// The start fade is 0.5 ms and the end fade is fadeOut seconds. The samples are moved out, so b
// must not be used afterwards.
std::vector<float> finish(Buffer& b, float peak = 0.8f, double fadeOut = 0.01) {
    fadeEdges(b.s, 0.0005, fadeOut);
    normalise(b.s, peak);
    return std::move(b.s);
}

std::vector<float> click() {
    Buffer b(0.06);
    addTone(b, 0, 2400, 1800, 0.025, 0.6, 0.0005, 2);
    addNoiseBurst(b, 0, 0.015, 0.5, 2000, 9000, 3);
    return finish(b, 0.6f);
}

std::vector<float> open() {
    Buffer b(0.12);
    addTone(b, 0, 600, 1100, 0.09, 0.6, 0.003, 3);
    addNoiseBurst(b, 0, 0.05, 0.25, 1500, 6000, 4);
    return finish(b, 0.55f);
}

std::vector<float> selectActivity() {
    Buffer b(0.45);
    addPluck(b, 0.0, midiHz(76), 0.3, 0.6, 0.5);
    addPluck(b, 0.07, midiHz(83), 0.35, 0.6, 0.5);
    reverb(b.s, 0.2f, 0.7f, 0.3f);
    return finish(b, 0.6f, 0.05);
}

std::vector<float> error() {
    Buffer b(0.5);
    addTone(b, 0.0, 220, 200, 0.18, 0.7, 0.004, 7);
    addTone(b, 0.2, 165, 150, 0.26, 0.7, 0.004, 7);
    return finish(b, 0.65f, 0.04);
}

std::vector<float> success(int level) {
    Buffer b(1.0);
    const double notes[3] = {72, 76, 79};
    // level picks how many of the three notes sound, 0.09 s apart, so it must lie in 1..3. The
    // table below passes only 1, 2 and 3.
    for (int i = 0; i < level; ++i) addBell(b, i * 0.09, midiHz(notes[i] + 12), 0.7, 0.7);
    reverb(b.s, 0.25f, 0.78f, 0.3f);
    return finish(b, 0.7f, 0.1);
}

std::vector<float> achievement() {
    Buffer b(2.2);
    const double arp[5] = {60, 64, 67, 72, 76};
    for (int i = 0; i < 5; ++i) {
        addPluck(b, i * 0.09, midiHz(arp[i]), 0.9, 0.5, 0.6);
        addBell(b, i * 0.09, midiHz(arp[i] + 12), 0.8, 0.25);
    }
    // The chord enters at 0.5 s, after the fifth arpeggio note has started at 0.36 s.
    for (double n : {72.0, 76.0, 79.0, 84.0}) addPluck(b, 0.5, midiHz(n), 1.5, 0.35, 0.55);
    Noise nz(8);
    for (int i = 0; i < 14; ++i) addBell(b, 0.5 + i * 0.07, midiHz(96 + (nz.uniform() * 8)), 0.3, 0.12);
    reverb(b.s, 0.3f, 0.82f, 0.25f);
    return finish(b, 0.8f, 0.3);
}

std::vector<float> skillsUp() {
    Buffer b(1.2);
    addTone(b, 0, 300, 1200, 0.4, 0.35, 0.02, 4);
    // The pluck notes rise in steps of 4: 67, 71, 75, 79.
    for (int i = 0; i < 4; ++i) addPluck(b, 0.25 + i * 0.06, midiHz(67 + i * 4 + (i == 3 ? 0 : 0)), 0.6, 0.45, 0.5);
    reverb(b.s, 0.25f, 0.78f, 0.3f);
    return finish(b, 0.75f, 0.2);
}

std::vector<float> news() {
    Buffer b(1.3);
    addBell(b, 0.0, midiHz(79), 0.6, 0.6);
    addBell(b, 0.14, midiHz(84), 0.6, 0.6);
    addBell(b, 0.28, midiHz(88), 0.9, 0.7);
    reverb(b.s, 0.25f, 0.8f, 0.3f);
    return finish(b, 0.7f, 0.2);
}

std::vector<float> rest() {
    // A soft settling chord, like exhaling.
    Buffer b(1.8);
    Saw saws[6];
    const double notes[3] = {60, 64, 67};
    for (int k = 0; k < 6; ++k) {
        // k % 3 picks the note, k >= 3 drops it by 12, and odd saws go 0.3% sharp while even ones
        // go 0.3% flat, thickening the chord.
        saws[k].setHz(midiHz(notes[k % 3] - (k >= 3 ? 12 : 0)) * (1.0 + (k % 2 ? 0.003 : -0.003)));
        saws[k].phase(k * 0.17);
    }
    OnePole lp;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // The cutoff closes from 2300 Hz at t = 0 to about 630 Hz at t = 1 s (2000·e^-1.8 + 300).
        lp.setCutoff(2000 * std::exp(-t * 1.8) + 300);
        float v = 0;
        for (auto& s : saws) v += s.next();
        double env = adsr(t, 0.9, 0.15, 0.4, 0.6, 0.8);
        b.s[i] = static_cast<float>(lp.lp(v) * env * 0.2);
    }
    addNoiseBurst(b, 0.0, 1.2, 0.08, 200, 1200, 9, 0.3);
    reverb(b.s, 0.3f, 0.8f, 0.4f);
    return finish(b, 0.55f, 0.3);
}

std::vector<float> cash() {
    Buffer b(0.9);
    Noise nz(12);
    // Nine chip bells follow a 0.02 s grid with random jitter and random pitch.
    for (int i = 0; i < 9; ++i) addBell(b, 0.02 * i + nz.uniform() * 0.03, 2500 + nz.uniform() * 2200, 0.25, 0.25);
    addBell(b, 0.16, midiHz(88), 0.6, 0.7);
    addBell(b, 0.16, midiHz(93), 0.6, 0.5);
    addNoiseBurst(b, 0.0, 0.05, 0.3, 300, 3000, 13);
    return finish(b, 0.75f, 0.1);
}

std::vector<float> blackJackSweep() {
    Buffer b(0.22);
    Noise nz(21);
    Svf f;
    for (size_t i = 0; i < b.size(); ++i) {
        // u is the fraction of the 0.22 s length.
        double t = static_cast<double>(i) / kRate, u = t / 0.22;
        // The band centre sweeps from 1500 Hz towards 5500 Hz.
        f.set(1500 + 4000 * u, 1.2);
        f.run(nz.next());
        // The sine reaches pi at u = 1/1.3 ≈ 0.77 and stays clamped there, so the sweep is silent
        // from about 0.17 s. That is where the final burst is placed.
        double env = std::sin(kPi * std::min(1.0, u * 1.3)) * (1 - u * 0.5);
        b.s[i] = static_cast<float>(f.band() * env);
    }
    addNoiseBurst(b, 0.17, 0.03, 0.5, 800, 5000, 22);
    return finish(b, 0.6f);
}

// The ball running round the wheel: a rumble with a tick per pocket, one second that loops.
std::vector<float> rouletteSpin() {
    const double len = 1.0;
    Buffer b(len + 0.2);
    Noise nz(31);
    OnePole lp;
    lp.setCutoff(400);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // The gain swings between 0.4 and 1.0 at 3 Hz, giving three whole cycles per loop second.
        double wob = 0.7 + 0.3 * std::sin(2 * kPi * 3.0 * t);
        b.s[i] = static_cast<float>(lp.lp(nz.next()) * 0.8 * wob);
    }
    // There are 24 ticks, len/24 ≈ 0.042 s apart, each with its own seed.
    for (int k = 0; k < 24; ++k) addNoiseBurst(b, k * len / 24, 0.012, 0.18, 2500, 8000, 40 + k);
    wrapTail(b.s, static_cast<size_t>(len * kRate));
    normalise(b.s, 0.6f);
    return std::move(b.s);
}

std::vector<float> rouletteHit() {
    Buffer b(0.12);
    addTone(b, 0, 1800, 1500, 0.05, 0.5, 0.0005, 3);
    addNoiseBurst(b, 0, 0.03, 0.5, 1500, 9000, 51);
    return finish(b, 0.6f);
}

std::vector<float> rouletteLand() {
    Buffer b(0.6);
    for (int k = 0; k < 6; ++k) {
        // The bounces spread out and soften: k = 0..5 start at 0, 0.0625, 0.15, 0.2625, 0.4 and
        // 0.5625 s.
        double t = 0.05 * k * (1 + k * 0.25);
        addNoiseBurst(b, t, 0.025, 0.6 / (1 + k * 0.6), 1200, 8000, 60 + k);
        addTone(b, t, 1600 - k * 40, 1400, 0.04, 0.35 / (1 + k * 0.6), 0.0005, 3);
    }
    addTone(b, 0.42, 300, 260, 0.12, 0.3, 0.001, 3);
    return finish(b, 0.65f, 0.05);
}

std::vector<float> slotsArm() {
    Buffer b(0.55);
    // Ten ratchet clicks run 0.03 s apart, the last at 0.27 s, before the clunk at 0.32 s.
    for (int k = 0; k < 10; ++k) addNoiseBurst(b, 0.03 * k, 0.012, 0.4, 1500, 7000, 70 + k);
    addTone(b, 0.32, 140, 90, 0.18, 0.8, 0.001, 5);
    addNoiseBurst(b, 0.32, 0.08, 0.4, 200, 2000, 80);
    return finish(b, 0.7f, 0.05);
}

std::vector<float> slotsStop() {
    Buffer b(0.25);
    addTone(b, 0, 180, 120, 0.15, 0.8, 0.0008, 5);
    addNoiseBurst(b, 0, 0.05, 0.4, 400, 4000, 90);
    return finish(b, 0.7f, 0.04);
}

std::vector<float> slotsWin() {
    Buffer b(1.8);
    const double mel[8] = {72, 76, 79, 84, 79, 84, 88, 91};
    for (int i = 0; i < 8; ++i) addBell(b, i * 0.1, midiHz(mel[i]), 0.5, 0.5);
    // The closing three-note chord starts at 0.85 s, after the eighth melody note at 0.7 s.
    for (double n : {84.0, 88.0, 91.0}) addBell(b, 0.85, midiHz(n), 0.9, 0.45);
    reverb(b.s, 0.25f, 0.8f, 0.3f);
    return finish(b, 0.75f, 0.25);
}

std::vector<float> slotsNudgeGet() {
    Buffer b(0.7);
    addBell(b, 0.0, midiHz(81), 0.4, 0.6);
    addBell(b, 0.12, midiHz(88), 0.55, 0.6);
    reverb(b.s, 0.2f, 0.75f, 0.3f);
    return finish(b, 0.7f, 0.1);
}

// Twenty seconds of a busy room that loops: murmur, chips, distant machines.
std::vector<float> casinoAmbience() {
    const double len = 20.0;
    // The extra 2 s give the reverb a tail to render and to pass to wrapTail.
    Buffer b(len + 2.0);
    Noise nz(101);
    Svf v1, v2;
    OnePole slow;
    slow.setCutoff(0.7);
    Noise mod(102);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // Voice-band noise whose colour wanders like a crowd of talkers.
        v1.set(450 + 200 * std::sin(2 * kPi * 0.23 * t), 3.0);
        v2.set(1100 + 300 * std::sin(2 * kPi * 0.17 * t + 1), 4.0);
        float n = nz.next();
        v1.run(n);
        v2.run(n);
        // A 0.7 Hz low-pass of noise makes a slow crowd swell. It is scaled by 8, offset by 0.6
        // and floored at 0.2 below.
        float m = slow.lp(mod.next()) * 8.0f + 0.6f;
        b.s[i] = static_cast<float>((v1.band() * 0.9 + v2.band() * 0.5) * std::max(0.2f, m) * 0.5);
    }
    Noise ev(103);
    for (int k = 0; k < 40; ++k) {  // chips
        // Forty chip events land at random within the loop, each three clicks 35 ms apart.
        double t = ev.uniform() * len;
        for (int c = 0; c < 3; ++c) addBell(b, t + c * 0.035, 3000 + ev.uniform() * 1500, 0.12, 0.05);
    }
    for (int k = 0; k < 5; ++k) {  // far-off machines paying out
        // The start is drawn from the first len − 1 seconds, so every six-note payout, which lasts
        // about 0.45 s plus its bell, starts at least 1 s before the loop end.
        double t = ev.uniform() * (len - 1);
        for (int c = 0; c < 6; ++c) addBell(b, t + c * 0.09, midiHz(84 + (c % 3) * 4), 0.3, 0.03);
    }
    reverb(b.s, 0.45f, 0.86f, 0.4f);
    wrapTail(b.s, static_cast<size_t>(len * kRate));
    normalise(b.s, 0.5f);
    return std::move(b.s);
}

// Darts: a clean hit is a thud into the board; a clash adds a metallic ring of dart on dart.
std::vector<float> dartClean(int k) {
    const double len[3] = {0.145, 0.206, 0.176};
    Buffer b(len[k - 1]);
    // k must be 1..3. Higher k starts lower: 155, 140 and 125 Hz.
    addTone(b, 0, 170 - k * 15, 70, len[k - 1] * 0.9, 0.9, 0.0008, 3);
    addNoiseBurst(b, 0, 0.03 + 0.01 * k, 0.6, 300 + 200 * k, 5000, 110 + k);
    return finish(b, 0.8f, 0.02);
}

std::vector<float> dartClash(int k) {
    const double len[3] = {0.237, 0.191, 0.313};
    Buffer b(len[k - 1]);
    addTone(b, 0, 150, 80, 0.08, 0.6, 0.0008, 3);
    addNoiseBurst(b, 0, 0.02, 0.5, 1000, 9000, 120 + k);
    const double partials[3][3] = {{3150, 4720, 6380}, {2870, 4410, 7050}, {3420, 5130, 6010}};
    // Three inharmonic partials per variant start at 4 ms and ring for 95% of the length.
    for (double p : partials[k - 1]) addBell(b, 0.004, p, len[k - 1] * 0.95, 0.22);
    return finish(b, 0.8f, 0.02);
}


// Match and leisure sounds.
std::vector<float> hit(int kind) {  // 0 normal, 1 serve, 2 slice, 3 volley
    // kind must be 0..3 to index both tables. Serve is the longest (0.2 s) and louder (0.9 against
    // 0.7).
    const double body[4] = {520, 470, 610, 700}, dur[4] = {0.16, 0.2, 0.14, 0.1};
    Buffer b(dur[kind] + 0.05);
    addNoiseBurst(b, 0, 0.02, 0.9, 800, 9000, 200 + kind, 0.0005);
    addTone(b, 0, body[kind], body[kind] * 0.8, dur[kind], kind == 1 ? 0.9 : 0.7, 0.0008, 4);
    // The overtone sits at 2.3 times the body pitch, e.g. 1196 Hz for a normal hit.
    addBell(b, 0.001, body[kind] * 2.3, dur[kind], 0.15);
    if (kind == 2) addNoiseBurst(b, 0.01, 0.08, 0.3, 2000, 7000, 210);  // the brush of a slice
    return finish(b, 0.85f, 0.02);
}

std::vector<float> bounce(int k) {
    Buffer b(0.14);
    // k = 1 starts at 210 Hz, k = 2 at 180 Hz.
    addTone(b, 0, 240 - k * 30, 150, 0.1, 0.9, 0.0008, 3);
    addNoiseBurst(b, 0, 0.015, 0.35, 400, 4000, 220 + k, 0.0005);
    return finish(b, 0.7f, 0.02);
}

std::vector<float> netCord() {
    Buffer b(0.4);
    addTone(b, 0, 160, 110, 0.2, 0.8, 0.001, 4);
    // Eight net rattles run 25 ms apart, each quieter by 1 + 0.4i.
    for (int i = 0; i < 8; ++i) addNoiseBurst(b, 0.01 + i * 0.025, 0.03, 0.25 / (1 + i * 0.4), 300, 3000, 230 + i);
    return finish(b, 0.7f, 0.05);
}

std::vector<float> squeak(int k) {
    const double f0[4] = {1900, 2300, 1700, 2600}, f1[4] = {2600, 1800, 2400, 2100}, len[4] = {0.09, 0.12, 0.07, 0.1};
    Buffer b(len[k - 1] + 0.02);
    double ph = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        // Past len, u holds at 1, so the pitch stays at f1 and sin(pi·u) keeps the last 0.02 s
        // silent.
        double t = static_cast<double>(i) / kRate, u = std::min(1.0, t / len[k - 1]);
        double hz = f0[k - 1] + (f1[k - 1] - f0[k - 1]) * u + 120 * std::sin(2 * kPi * 45 * t);
        // Phase is accumulated so that the glide and the ±120 Hz, 45 Hz wobble stay continuous.
        ph += hz / kRate;
        double env = std::sin(kPi * u);
        b.s[i] = static_cast<float>((std::sin(2 * kPi * ph) + 0.3 * std::sin(4 * kPi * ph)) * env * 0.5);
    }
    return finish(b, 0.45f, 0.01);
}

// The electronic line call: two short tones, pitched differently for each of the four calls.
std::vector<float> fault(int k) {
    Buffer b(0.5);
    const double hz[4] = {1320, 1180, 1400, 1250};
    // The second tone is three quarters of the pitch, e.g. k = 1 gives 1320 Hz then 990 Hz.
    addTone(b, 0.0, hz[k - 1], hz[k - 1], 0.14, 0.6, 0.003, 3);
    addTone(b, 0.17, hz[k - 1] * 0.75, hz[k - 1] * 0.75, 0.22, 0.6, 0.003, 3);
    return finish(b, 0.6f, 0.03);
}

// Applause: many hand claps, each a short filtered burst, swelling and fading.
void applause(Buffer& b, double start, double len, int claps, uint32_t seed, double gain) {
    Noise ev(seed);
    for (int i = 0; i < claps; ++i) {
        double u = ev.uniform();
        double t = start + u * len;
        // The envelope reaches zero at u = 1/1.4 ≈ 0.71 and stays there, so claps drawn later in
        // the window get no gain.
        double env = std::sin(kPi * std::min(1.0, u * 1.4)) * (1.0 - 0.5 * u);
        // Each clap draws random length, gain and band. seed·131 + i gives each clap its own seed,
        // with uint32_t wrap-around.
        addNoiseBurst(b, t, 0.012 + ev.uniform() * 0.01, gain * env * (0.5 + ev.uniform() * 0.5), 700 + ev.uniform() * 600,
                      4000 + ev.uniform() * 3000, seed * 131 + i, 0.0005);
    }
}

// Many voices on one vowel, a formant band of noise gliding in pitch.
void crowdVoice(Buffer& b, double start, double len, double f0, double f1, double gain, uint32_t seed) {
    Noise nz(seed);
    Svf a, c;
    size_t i0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(len * kRate);
    for (size_t i = 0; i < n; ++i) {
        // The formant glides linearly from f0 to f1, with a second band at 2.6 times that, under a
        // sine swell.
        double u = static_cast<double>(i) / n;
        a.set(f0 + (f1 - f0) * u, 6);
        c.set((f0 + (f1 - f0) * u) * 2.6, 8);
        float x = nz.next();
        a.run(x);
        c.run(x);
        // add mixes into the buffer rather than overwriting, so voices layer over applause.
        b.add(i0 + i, static_cast<float>((a.band() + 0.4 * c.band()) * std::sin(kPi * u) * gain));
    }
}

std::vector<float> crowdStart() {
    Buffer b(3.0);
    applause(b, 0, 2.8, 700, 301, 0.5);
    reverb(b.s, 0.3f, 0.8f, 0.4f);
    return finish(b, 0.7f, 0.4);
}
std::vector<float> crowdPoint() {
    Buffer b(2.0);
    applause(b, 0, 1.8, 380, 302, 0.5);
    reverb(b.s, 0.3f, 0.8f, 0.4f);
    return finish(b, 0.65f, 0.3);
}
std::vector<float> crowdOh() {
    Buffer b(1.4);
    crowdVoice(b, 0, 1.3, 520, 380, 1.0, 303);
    reverb(b.s, 0.3f, 0.8f, 0.4f);
    return finish(b, 0.6f, 0.3);
}
std::vector<float> crowdWin() {
    Buffer b(4.5);
    applause(b, 0, 4.3, 1500, 304, 0.5);
    // The cheer starts at 0.1 s and rises from 600 to 750 Hz under 4.3 s of applause.
    crowdVoice(b, 0.1, 2.5, 600, 750, 0.8, 305);
    reverb(b.s, 0.35f, 0.82f, 0.4f);
    return finish(b, 0.75f, 0.6);
}

// A bar: quieter talk, glasses and the odd laugh; loops.
std::vector<float> barAmbience() {
    const double len = 16.0;
    Buffer b(len + 2.0);
    Noise nz(401);
    Svf v1;
    OnePole slow;
    slow.setCutoff(0.9);
    Noise mod(402);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        v1.set(380 + 150 * std::sin(2 * kPi * 0.31 * t), 3.5);
        v1.run(nz.next());
        // This is the same slow swell as the casino, but with a floor of 0.25.
        float m = slow.lp(mod.next()) * 8.0f + 0.6f;
        b.s[i] = static_cast<float>(v1.band() * std::max(0.25f, m) * 0.5);
    }
    Noise ev(403);
    for (int k = 0; k < 14; ++k) addBell(b, ev.uniform() * len, 2200 + ev.uniform() * 1800, 0.35, 0.08);
    reverb(b.s, 0.4f, 0.84f, 0.45f);
    wrapTail(b.s, static_cast<size_t>(len * kRate));
    normalise(b.s, 0.45f);
    return std::move(b.s);
}

// Karting: a two-stroke buzz, surfaces and crashes. The loops are whole numbers of their own cycles.
std::vector<float> kartEngine() {
    const double len = 1.0;
    Buffer b(len);
    Saw s1, s2;
    s1.setHz(90);
    s2.setHz(180.5);
    Svf f;
    f.set(900, 1.5);
    Noise nz(501);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // A 45 Hz amplitude pulse gives the two-stroke beat, 45 cycles in the 1 s buffer.
        double pulse = 0.7 + 0.3 * std::sin(2 * kPi * 45 * t);
        f.run(static_cast<float>(s1.next() * 0.8 + s2.next() * 0.4 + nz.next() * 0.15));
        b.s[i] = static_cast<float>(f.low() * pulse);
    }
    return finish(b, 0.6f, 0.02);
}

std::vector<float> surfaceLoop(uint32_t seed, double lowHz, double highHz, double tickRate) {
    const double len = 1.0;
    Buffer b(len + 0.1);
    Noise nz(seed);
    OnePole lo, hi;
    // lo is a low-pass at highHz and hi a high-pass at lowHz, leaving a band such as 300–5000 Hz
    // for gravel.
    lo.setCutoff(highHz);
    hi.setCutoff(lowHz);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // A tickRate of 0 gives steady noise. Otherwise the gain swings between 0.1 and 1.0
        // tickRate times a second, e.g. 24 for the edge.
        double am = tickRate > 0 ? 0.55 + 0.45 * std::sin(2 * kPi * tickRate * t) : 1.0;
        b.s[i] = static_cast<float>(hi.hp(lo.lp(nz.next())) * am);
    }
    wrapTail(b.s, static_cast<size_t>(len * kRate));
    normalise(b.s, 0.5f);
    return std::move(b.s);
}

std::vector<float> crash(bool wall) {
    Buffer b(0.9);
    // The wall version is deeper, 90 Hz against 140, with a darker 150–2500 Hz noise band.
    addTone(b, 0, wall ? 90 : 140, 50, 0.35, 0.9, 0.001, 5);
    addNoiseBurst(b, 0, 0.5, 0.7, wall ? 150 : 400, wall ? 2500 : 8000, wall ? 601 : 602);
    if (!wall) {
        // Only the car-on-car crash adds six metallic rings between 0.02 and 0.32 s.
        Noise ev(603);
        for (int i = 0; i < 6; ++i) addBell(b, 0.02 + ev.uniform() * 0.3, 1500 + ev.uniform() * 2500, 0.3, 0.15);
    }
    return finish(b, 0.8f, 0.1);
}

}  // namespace

const std::vector<Effect>& effects(const std::string& group) {
    // The function-local statics are built once, on first call, and the returned reference stays
    // valid for the rest of the program. Lambdas bind the variant argument of the shared
    // generators.
    static const std::vector<Effect> bank = {
        {"data/Media/Sounds/Click.ogg", click},
        {"data/Media/Sounds/SelectActivity.ogg", selectActivity},
        {"data/Media/Sounds/Open.ogg", open},
        {"data/Media/Sounds/Error.ogg", error},
        {"data/Media/Sounds/Success_1.ogg", [] { return success(1); }},
        {"data/Media/Sounds/Success_2.ogg", [] { return success(2); }},
        {"data/Media/Sounds/Success_3.ogg", [] { return success(3); }},
        {"data/Media/Sounds/Achievement.ogg", achievement},
        {"data/Media/Sounds/SkillsUp.ogg", skillsUp},
        {"data/Media/Sounds/News.ogg", news},
        {"data/Media/Sounds/Rest.ogg", rest},
        {"data/Media/Sounds/Ambience/Casino.ogg", casinoAmbience},
        {"data/Media/Sounds/BlackJackSweep.ogg", blackJackSweep},
        {"data/Media/Sounds/RouletteSpin.ogg", rouletteSpin},
        {"data/Media/Sounds/RouletteHit.ogg", rouletteHit},
        {"data/Media/Sounds/RouletteLand.ogg", rouletteLand},
        {"data/Media/Sounds/SlotsArm.ogg", slotsArm},
        {"data/Media/Sounds/SlotsStop.ogg", slotsStop},
        {"data/Media/Sounds/SlotsWin.ogg", slotsWin},
        {"data/Media/Sounds/SlotsNudgeGet.ogg", slotsNudgeGet},
        {"data/Media/Sounds/Cash.ogg", cash},
    };
    static const std::vector<Effect> darts = {
        {"incbin/Inc/DartClean1.ogg", [] { return dartClean(1); }},
        {"incbin/Inc/DartClean2.ogg", [] { return dartClean(2); }},
        {"incbin/Inc/DartClean3.ogg", [] { return dartClean(3); }},
        {"incbin/Inc/DartClash1.ogg", [] { return dartClash(1); }},
        {"incbin/Inc/DartClash2.ogg", [] { return dartClash(2); }},
        {"incbin/Inc/DartClash3.ogg", [] { return dartClash(3); }},
    };
    static const std::vector<Effect> match = {
        {"data/Media/Sounds/Virodo/Hit_Normal.ogg", [] { return hit(0); }},
        {"data/Media/Sounds/Virodo/Hit_Serve.ogg", [] { return hit(1); }},
        {"data/Media/Sounds/Virodo/Hit_Slice.ogg", [] { return hit(2); }},
        {"data/Media/Sounds/Virodo/Hit_Volley.ogg", [] { return hit(3); }},
        {"data/Media/Sounds/Virodo/Bounce_1.ogg", [] { return bounce(1); }},
        {"data/Media/Sounds/Virodo/Bounce_2.ogg", [] { return bounce(2); }},
        {"data/Media/Sounds/Virodo/Net.ogg", netCord},
        {"data/Media/Sounds/Virodo/Squeek_1.ogg", [] { return squeak(1); }},
        {"data/Media/Sounds/Virodo/Squeek_2.ogg", [] { return squeak(2); }},
        {"data/Media/Sounds/Virodo/Squeek_3.ogg", [] { return squeak(3); }},
        {"data/Media/Sounds/Virodo/Squeek_4.ogg", [] { return squeak(4); }},
        {"data/Media/Sounds/Virodo/Fault_1.ogg", [] { return fault(1); }},
        {"data/Media/Sounds/Virodo/Fault_2.ogg", [] { return fault(2); }},
        {"data/Media/Sounds/Virodo/Fault_3.ogg", [] { return fault(3); }},
        {"data/Media/Sounds/Virodo/Fault_4.ogg", [] { return fault(4); }},
        {"data/Media/Sounds/Virodo/Crowd_Start.ogg", crowdStart},
        {"data/Media/Sounds/Virodo/Crowd_Point.ogg", crowdPoint},
        {"data/Media/Sounds/Virodo/Crowd_Oh.ogg", crowdOh},
        {"data/Media/Sounds/Virodo/Crowd_Win.ogg", crowdWin},
        {"data/Media/Sounds/Ambience/Bar.ogg", barAmbience},
        {"data/Driving/Media/Sounds/Engine.ogg", kartEngine},
        {"data/Driving/Media/Sounds/Gravel.ogg", [] { return surfaceLoop(511, 300, 5000, 0); }},
        {"data/Driving/Media/Sounds/Edge.ogg", [] { return surfaceLoop(512, 150, 1500, 24); }},
        {"data/Driving/Media/Sounds/Rumble.ogg", [] { return surfaceLoop(513, 40, 300, 12); }},
        {"data/Driving/Media/Sounds/Crash_Car.ogg", [] { return crash(false); }},
        {"data/Driving/Media/Sounds/Crash_Wall.ogg", [] { return crash(true); }},
    };
    static const std::vector<Effect> none;
    if (group == "effects") return bank;
    if (group == "match") return match;
    if (group == "darts") return darts;
    // An unknown group name yields an empty table rather than an error; matching is exact.
    return none;
}

}  // namespace snd
