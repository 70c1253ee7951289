/*
 * Post-processing passes over whole sample vectors and note renderers that add into a Buffer.
 * reverb is built from the private Comb and AllPass delay lines. Each renderer turns start and dur
 * into sample ranges at kRate.
 */
#include "Synth.h"

#include <algorithm>

namespace snd {

// Silent or empty input is left as it is; otherwise a 0.5 peak with a 0.85 target is scaled by
// 1.7.
void normalise(std::vector<float>& s, float peak) {
    float m = 0.0f;
    for (float v : s) m = std::max(m, std::fabs(v));
    if (m <= 0.0f) return;
    float g = peak / m;
    for (float& v : s) v *= g;
}

void fadeEdges(std::vector<float>& s, double inSec, double outSec) {
    size_t ni = std::min(s.size(), static_cast<size_t>(inSec * kRate));
    size_t no = std::min(s.size(), static_cast<size_t>(outSec * kRate));
    for (size_t i = 0; i < ni; ++i) s[i] *= static_cast<float>(i) / ni;
    for (size_t i = 0; i < no; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / no;
}

// Dividing by tanh(drive) keeps ±1 at ±1; at drive 1.4 an input of 0.5 becomes tanh(0.7)/0.885 ≈
// 0.68.
void softClip(std::vector<float>& s, float drive) {
    float norm = std::tanh(drive);
    for (float& v : s) v = std::tanh(v * drive) / norm;
}

namespace {
// A feedback delay of buf.size() samples with a one-pole low-pass in the loop; higher damp darkens
// each repeat.
struct Comb {
    std::vector<float> buf;
    size_t i = 0;
    float fb, damp, store = 0;
    Comb(size_t n, float f, float d) : buf(n, 0.0f), fb(f), damp(d) {}
    float run(float x) {
        float y = buf[i];
        store = y * (1 - damp) + store * damp;
        buf[i] = x + store * fb;
        if (++i >= buf.size()) i = 0;
        return y;
    }
};
// Passes the delayed sample minus the input and feeds back half of it.
struct AllPass {
    std::vector<float> buf;
    size_t i = 0;
    explicit AllPass(size_t n) : buf(n, 0.0f) {}
    float run(float x) {
        float b = buf[i];
        float y = -x + b;
        buf[i] = x + b * 0.5f;
        if (++i >= buf.size()) i = 0;
        return y;
    }
};
}  // namespace

// The input is scaled by 0.25 into four parallel combs of unequal lengths and then two all-passes
// in series. Any tail past the end of s is lost.
void reverb(std::vector<float>& s, float wet, float roomSize, float damp) {
    Comb c[4] = {{1557, roomSize, damp}, {1617, roomSize, damp}, {1491, roomSize, damp}, {1422, roomSize, damp}};
    AllPass a[2] = {AllPass(556), AllPass(441)};
    for (float& v : s) {
        float in = v * 0.25f;
        float r = c[0].run(in) + c[1].run(in) + c[2].run(in) + c[3].run(in);
        r = a[1].run(a[0].run(r));
        // The dry level is 1 - wet/2, so wet 0.35 keeps 0.825 of the dry signal.
        v = v * (1.0f - wet * 0.5f) + r * wet;
    }
}

void wrapTail(std::vector<float>& s, size_t loopLen) {
    if (s.size() <= loopLen) return;
    // A tail longer than the loop wraps more than once, because of the modulo.
    for (size_t i = loopLen; i < s.size(); ++i) s[(i - loopLen) % loopLen] += s[i];
    s.resize(loopLen);
}

// Decay rates are scaled by 4/dur, so a bell fades the same way whatever its length; with dur 1
// the fundamental decays as e^(-4t).
void addBell(Buffer& b, double start, double hz, double dur, double gain) {
    // Inharmonic partials decaying at different rates: a small struck bar.
    const double ratio[4] = {1.0, 2.76, 5.4, 8.93};
    const double amp[4] = {1.0, 0.45, 0.22, 0.1};
    const double dec[4] = {1.0, 1.8, 3.2, 5.0};
    size_t i0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(dur * kRate);
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double v = 0;
        for (int k = 0; k < 4; ++k) {
            // Partials above 0.45·kRate are skipped so they cannot alias.
            if (hz * ratio[k] > kRate * 0.45) continue;
            v += amp[k] * std::exp(-t * dec[k] * 4.0 / dur) * std::sin(2 * kPi * hz * ratio[k] * t);
        }
        double atk = std::min(1.0, t / 0.002);
        b.add(i0 + i, static_cast<float>(v * gain * atk * 0.6));
    }
}

// Harmonic k has amplitude bright^(k-1)/k and decays k times faster; with bright 0.45 the second
// harmonic starts at 0.225.
void addPluck(Buffer& b, double start, double hz, double dur, double gain, double bright) {
    size_t i0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(dur * kRate);
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double env = std::exp(-t * 5.0 / dur) * std::min(1.0, t / 0.003);
        double v = 0;
        for (int k = 1; k <= 6; ++k) {
            // Every higher k is also above the limit, so the loop stops here.
            if (hz * k > kRate * 0.45) break;
            double ak = std::pow(bright, k - 1) / k;
            v += ak * std::exp(-t * k * 1.5 / dur) * std::sin(2 * kPi * hz * k * t);
        }
        b.add(i0 + i, static_cast<float>(v * env * gain));
    }
}

void addTone(Buffer& b, double start, double hz0, double hz1, double dur, double gain, double attack, int harmonics) {
    size_t i0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(dur * kRate);
    double ph = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double u = t / dur;
        // An exponential glide from hz0 to hz1, with the phase accumulated so the pitch never
        // jumps; harmonics fall as 1/k² and the envelope as (1-u)².
        double hz = hz0 * std::pow(hz1 / hz0, u);
        ph += hz / kRate;
        double v = 0;
        for (int k = 1; k <= harmonics; k += 1) v += std::sin(2 * kPi * ph * k) / (k * k);
        double env = std::min(1.0, t / attack) * (1.0 - u) * (1.0 - u);
        b.add(i0 + i, static_cast<float>(v * env * gain));
    }
}

void addNoiseBurst(Buffer& b, double start, double dur, double gain, double lowHz, double highHz, uint32_t seed,
                   double attack) {
    Noise nz(seed);
    OnePole lo, hi;
    // The low-pass is set at highHz and the high-pass at lowHz, so only the band between the two
    // passes.
    lo.setCutoff(highHz);
    hi.setCutoff(lowHz);
    size_t i0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(dur * kRate);
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double env = std::min(1.0, t / attack) * std::exp(-t * 6.0 / dur);
        float v = hi.hp(lo.lp(nz.next()));
        b.add(i0 + i, static_cast<float>(v * env * gain));
    }
}

}  // namespace snd
