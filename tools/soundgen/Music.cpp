/*
 * Renders a looping music track from a fixed song description. renderTrack picks one of three
 * hard-coded Song values by name, and renderSong walks the bar plan in kPlan, calling the per-note
 * renderers. Pads and melody go into a wet bus, bass and drums into a dry bus, and the arpeggio
 * into a Buffer that is later added to the wet bus. Only the wet bus gets reverb. The two buses
 * are then summed, the tail past one loop is folded onto the start, and the level is normalised,
 * soft-clipped and normalised again.
 */
#include "Music.h"

#include <array>

#include "Synth.h"

namespace snd {
namespace {

struct Chord {
    int bass;                 // MIDI note of the bass root
    std::array<int, 4> pad;   // MIDI notes of the pad voicing
};

// progA plays in sections whose useB is false and progB in the others, one chord per bar. swing is
// the fraction of a beat by which the second eighth of each beat's hat or shaker is delayed.
struct Song {
    double bpm;
    std::vector<Chord> progA, progB;
    int drumStyle;   // 0 driving, 1 bouncy, 2 soft
    int bassStyle;   // 0 eighths, 1 syncopated, 2 long notes
    double padCut;   // pad brightness (Hz)
    uint32_t seed;
    double swing;
};

enum Part { Pad = 1, Bass = 2, Drums = 4, Arp = 8, Melody = 16 };

// Bar plan: intro, verse, chorus, break, verse, outro; loops back to the intro.
struct Section {
    int bars;
    int parts;
    bool useB;
};
// The sections total 36 bars; at 112 bpm a bar lasts 2.143 s, so one loop is about 77.1 s.
const Section kPlan[] = {{4, Pad | Arp, false},           {8, Pad | Bass | Drums | Arp, false},
                         {8, Pad | Bass | Drums | Arp | Melody, true}, {4, Pad | Melody, false},
                         {8, Pad | Bass | Drums | Arp | Melody, true}, {4, Pad | Bass | Arp, false}};

// Samples fn at every 1/kRate step, so a 0.45 s kick gives 19845 samples; the fixed seed makes
// each drum hit identical on every run.
std::vector<float> oneShot(double dur, float (*fn)(double t, Noise& nz), uint32_t seed) {
    std::vector<float> v(static_cast<size_t>(dur * kRate));
    Noise nz(seed);
    for (size_t i = 0; i < v.size(); ++i) v[i] = fn(static_cast<double>(i) / kRate, nz);
    return v;
}

// The derivative of this phase is 50 + 110·e^(-30t) Hz, which is 160 Hz at t = 0 and settles
// toward 50 Hz.
float kick(double t, Noise&) {
    // Phase of a sine swept from 160 Hz down to 50 Hz.
    double ph = 50 * t + 110 * (1 - std::exp(-t * 30)) / 30;
    return static_cast<float>(std::sin(2 * kPi * ph) * std::exp(-t * 9) * 0.9);
}
float snare(double t, Noise& nz) {
    double tone = std::sin(2 * kPi * 185 * t) * std::exp(-t * 25) * 0.4;
    return static_cast<float>(tone + nz.next() * std::exp(-t * 18) * 0.5);
}
// The difference of successive noise values tilts white noise toward the highs; prev is static, so
// it carries over from one call to the next.
float hat(double t, Noise& nz) {
    static float prev = 0;
    float n = nz.next();
    float h = n - prev;
    prev = n;
    return static_cast<float>(h * std::exp(-t * 60) * 0.3);
}
// Rises linearly over the first 20 ms, then decays, so the shaker has a softer attack than the
// hat.
float shaker(double t, Noise& nz) {
    double env = std::min(1.0, t / 0.02) * std::exp(-t * 30);
    static float prev = 0;
    float n = nz.next();
    float h = n - prev;
    prev = n;
    return static_cast<float>(h * env * 0.25);
}
float rim(double t, Noise& nz) {
    return static_cast<float>((std::sin(2 * kPi * 820 * t) * 0.5 + nz.next() * 0.3) * std::exp(-t * 70));
}

// Adds src scaled by gain starting at sample at·kRate; samples that would land past the end of dst
// are dropped.
void mixIn(std::vector<float>& dst, const std::vector<float>& src, double at, float gain) {
    size_t i0 = static_cast<size_t>(at * kRate);
    for (size_t i = 0; i < src.size() && i0 + i < dst.size(); ++i) dst[i0 + i] += src[i] * gain;
}

// Eight saws, two per pad note, detuned 0.35% flat and sharp, with phases spread as (k·37 mod
// 100)/100, e.g. 0, 0.37, 0.74, 0.11. The note also runs 0.8 s past len, so it overlaps the next
// chord.
void padChord(std::vector<float>& bus, const Chord& c, double start, double len, double cutoff, double gain) {
    Saw saw[8];
    for (int k = 0; k < 8; ++k) {
        saw[k].setHz(midiHz(c.pad[k % 4]) * (k < 4 ? 0.9965 : 1.0035));
        saw[k].phase((k * 37 % 100) / 100.0);
    }
    Svf f;
    const double rel = 0.8;
    size_t i0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>((len + rel) * kRate);
    for (size_t i = 0; i < n && i0 + i < bus.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // The cutoff is retuned every 64 samples, swinging between 0.6 and 1.0 of cutoff at 0.25
        // Hz; it uses absolute time start + t, so the sweep continues smoothly across chords.
        if (i % 64 == 0) f.set(cutoff * (0.8 + 0.2 * std::sin(2 * kPi * 0.25 * (start + t))), 0.9);
        float v = 0;
        for (auto& s : saw) v += s.next();
        f.run(v);
        bus[i0 + i] += static_cast<float>(f.low() * adsr(t, len, 0.35, 0.5, 0.8, rel) * gain);
    }
}

// A sine at the note's pitch plus a saw low-passed at 700 Hz for some edge, with a 5 ms attack and
// a 50 ms release after len.
void bassNote(std::vector<float>& bus, int note, double start, double len, double gain) {
    Saw s;
    s.setHz(midiHz(note));
    OnePole lp;
    lp.setCutoff(700);
    double hz = midiHz(note);
    size_t i0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>((len + 0.05) * kRate);
    for (size_t i = 0; i < n && i0 + i < bus.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double v = std::sin(2 * kPi * hz * t) * 0.8 + lp.lp(s.next()) * 0.35;
        bus[i0 + i] += static_cast<float>(v * adsr(t, len, 0.005, 0.15, 0.65, 0.05) * gain);
    }
}

void leadNote(std::vector<float>& bus, int note, double start, double len, double gain) {
    double hz = midiHz(note);
    size_t i0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>((len + 0.3) * kRate);
    double ph = 0;
    for (size_t i = 0; i < n && i0 + i < bus.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // 0.4% vibrato at 5.5 Hz, faded in over 0.3 s; the phase is accumulated rather than
        // computed from t, so the changing pitch never jumps.
        double vib = 1.0 + 0.004 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.3);
        ph += hz * vib / kRate;
        double v = std::sin(2 * kPi * ph) + 0.3 * std::sin(4 * kPi * ph) + 0.12 * std::sin(6 * kPi * ph);
        bus[i0 + i] += static_cast<float>(v * adsr(t, len, 0.02, 0.2, 0.7, 0.3) * gain);
    }
}

void renderSong(const Song& s, std::vector<float>& out) {
    const double beat = 60.0 / s.bpm, bar = beat * 4;
    int totalBars = 0;
    for (const auto& sec : kPlan) totalBars += sec.bars;
    const double loopLen = totalBars * bar;
    // Three extra seconds catch note releases and reverb at the loop's end; wrapTail folds them
    // back later.
    const size_t n = static_cast<size_t>((loopLen + 3.0) * kRate);
    std::vector<float> wet(n, 0.0f), dry(n, 0.0f);
    Buffer arp(loopLen + 3.0);

    auto k = oneShot(0.45, kick, 1), sn = oneShot(0.3, snare, 2), hh = oneShot(0.08, hat, 3),
         sh = oneShot(0.12, shaker, 4), rm = oneShot(0.08, rim, 5);

    // A two-bar melodic motif: rhythm in eighths and chord-tone indices; reused on every chord.
    Noise rng(s.seed);
    std::array<int, 16> motif;
    // On-beat eighths (even i) get a note 70% of the time and off-beats 35%; a note is an index
    // into the chord's pad notes, and -1 means rest.
    for (int i = 0; i < 16; ++i) motif[i] = (rng.uniform() < (i % 2 ? 0.35 : 0.7)) ? static_cast<int>(rng.uniform() * 4) : -1;
    // The phrase always opens on pad note 2 and ends bar two on a rest.
    motif[0] = 2;
    motif[15] = -1;

    int barNo = 0;
    for (const auto& sec : kPlan) {
        const auto& prog = sec.useB ? s.progB : s.progA;
        for (int b = 0; b < sec.bars; ++b, ++barNo) {
            // The chord comes from the bar index within the section, so a four-chord progression
            // plays twice across an 8-bar section.
            const Chord& c = prog[b % prog.size()];
            const double t0 = barNo * bar;
            const bool lastOfSection = b == sec.bars - 1;
            if (sec.parts & Pad) padChord(wet, c, t0, bar, s.padCut, 0.05);
            if (sec.parts & Bass) {
                // Eight eighths, with the seventh an octave up; style 1 below plays syncopated
                // hits at 0, 0.75, 1.5, 2, 2.75 and 3.5 beats, with the fifth hit a fifth up.
                if (s.bassStyle == 0)
                    for (int e = 0; e < 8; ++e) bassNote(dry, c.bass + (e == 6 ? 12 : 0), t0 + e * beat / 2, beat * 0.42, 0.32);
                else if (s.bassStyle == 1) {
                    const double pos[6] = {0, 0.75, 1.5, 2, 2.75, 3.5};
                    for (int e = 0; e < 6; ++e) bassNote(dry, c.bass + (e == 4 ? 7 : 0), t0 + pos[e] * beat, beat * 0.4, 0.34);
                } else {
                    bassNote(dry, c.bass, t0, beat * 2.6, 0.3);
                    bassNote(dry, c.bass + 7, t0 + beat * 3, beat * 0.9, 0.22);
                }
            }
            if (sec.parts & Drums) {
                for (int q = 0; q < 4; ++q) {
                    double tq = t0 + q * beat;
                    // Style 0 kicks every beat with a snare on beats 2 and 4; style 1 kicks on
                    // beats 1 and 3 plus the eighth after 3; style 2 has a soft kick on beat 1 and
                    // a rim on beat 3.
                    if (s.drumStyle == 0) {
                        mixIn(dry, k, tq, 0.8f);
                        if (q % 2) mixIn(dry, sn, tq, 0.45f);
                    } else if (s.drumStyle == 1) {
                        if (q == 0 || q == 2) mixIn(dry, k, tq, 0.8f);
                        if (q == 2) mixIn(dry, k, tq + beat * 0.5, 0.5f);
                        if (q % 2) mixIn(dry, sn, tq, 0.45f);
                    } else {
                        if (q == 0) mixIn(dry, k, tq, 0.5f);
                        if (q == 2) mixIn(dry, rm, tq, 0.35f);
                    }
                    for (int e = 0; e < 2; ++e) {
                        // The second eighth is late by swing beats; at 124 bpm with swing 0.04
                        // that is 0.484 × 0.04 ≈ 19 ms.
                        double te = tq + e * beat * (0.5 + (e ? s.swing : 0));
                        if (s.drumStyle == 2)
                            mixIn(dry, sh, te, e ? 0.25f : 0.35f);
                        else
                            mixIn(dry, hh, te, e ? 0.3f : 0.5f);
                    }
                }
                // A fill ends each section: four sixteenth snares across beat 4, rising in gain
                // through 0.2, 0.28, 0.36 and 0.44.
                if (lastOfSection && s.drumStyle != 2)
                    for (int f = 0; f < 4; ++f) mixIn(dry, sn, t0 + 3 * beat + f * beat / 4, 0.2f + f * 0.08f);
            }
            if (sec.parts & Arp) {
                const int order[8] = {0, 1, 2, 3, 2, 1, 3, 2};
                // Sixteenths, or eighths in the soft style, walking the pad notes an octave up in
                // the order above, with every fourth step accented.
                int steps = s.drumStyle == 2 ? 8 : 16;
                for (int e = 0; e < steps; ++e) {
                    int note = c.pad[order[e % 8]] + 12;
                    double te = t0 + e * bar / steps;
                    addPluck(arp, te, midiHz(note), 0.35, (e % 4 == 0 ? 0.09 : 0.06), 0.45);
                }
            }
            if (sec.parts & Melody) {
                // Even bars play motif[0..7] and odd bars motif[8..15], counted over the whole
                // song. A note lasts over up to two following rests, then plays 90% of that
                // length; a note followed by three rests lasts 1.5 beats × 0.9.
                int half = (barNo % 2) * 8;
                for (int e = 0; e < 8; ++e) {
                    int idx = motif[half + e];
                    if (idx < 0) continue;
                    int len = 1;
                    while (e + len < 8 && motif[half + e + len] < 0 && len < 3) ++len;
                    leadNote(wet, c.pad[idx] + 12, t0 + e * beat / 2, len * beat / 2 * 0.9, 0.09);
                }
            }
        }
    }
    // The arpeggio joins the wet bus so it shares the reverb.
    for (size_t i = 0; i < n; ++i) wet[i] += arp.s[i];
    reverb(wet, 0.35f, 0.84f, 0.35f);
    out.assign(n, 0.0f);
    for (size_t i = 0; i < n; ++i) out[i] = wet[i] + dry[i];
    // Adds everything past one loop onto the loop's start, so releases and reverb carry across the
    // seam.
    wrapTail(out, static_cast<size_t>(loopLen * kRate));
    // Normalise to full scale, round off the peaks with tanh, then leave 0.85 headroom.
    normalise(out, 1.0f);
    softClip(out, 1.4f);
    normalise(out, 0.85f);
}

}  // namespace

// Song fields in order: bpm, progA, progB, drumStyle, bassStyle, padCut, seed, swing.
std::vector<float> renderTrack(const std::string& name) {
    Song s;
    if (name == "AllOrNothing") {
        // A minor, driving: Am F C G, chorus F G Am Em.
        s = {112, {{45, {57, 60, 64, 69}}, {41, {57, 60, 65, 69}}, {48, {55, 60, 64, 67}}, {43, {55, 59, 62, 67}}},
             {{41, {57, 60, 65, 69}}, {43, {55, 59, 62, 67}}, {45, {57, 60, 64, 69}}, {40, {55, 59, 64, 67}}},
             0, 0, 1600, 7, 0.0};
    } else if (name == "PowerHour") {
        // D major, bouncy: D Bm G A, chorus G A F#m Bm.
        s = {124, {{38, {57, 62, 66, 69}}, {47, {54, 59, 62, 66}}, {43, {55, 59, 62, 67}}, {45, {57, 61, 64, 69}}},
             {{43, {55, 59, 62, 67}}, {45, {57, 61, 64, 69}}, {42, {54, 57, 61, 66}}, {47, {54, 59, 62, 66}}},
             1, 1, 2200, 19, 0.04};
    } else if (name == "FromDawnToDusk") {
        // F major sevenths, calm: Fmaj7 Em7 Dm7 Cmaj7, chorus Bbmaj7 Am7 Gm7 C7.
        s = {84, {{41, {57, 60, 64, 65}}, {40, {55, 59, 62, 64}}, {38, {57, 60, 62, 65}}, {36, {55, 59, 60, 64}}},
             {{46, {57, 58, 62, 65}}, {45, {55, 57, 60, 64}}, {43, {55, 58, 62, 65}}, {36, {55, 58, 60, 64}}},
             2, 2, 1200, 29, 0.06};
    } else {
        // An unknown name gives no samples.
        return {};
    }
    std::vector<float> out;
    renderSong(s, out);
    return out;
}

}  // namespace snd
