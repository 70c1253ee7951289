#pragma once
// Small synthesis kit: oscillators, envelopes, filters and a mixing buffer. Everything is seeded.
#include <cmath>
#include <cstdint>
#include <vector>

namespace snd {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

class Noise {
public:
    explicit Noise(uint32_t seed) : s_(seed ? seed : 1) {}
    float next() {  // white, -1..1
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return static_cast<float>(static_cast<int32_t>(s_)) / 2147483648.0f;
    }
    double uniform() { return (next() + 1.0) * 0.5; }

private:
    uint32_t s_;
};

inline double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// One-pole low-pass; cutoff in Hz.
class OnePole {
public:
    void setCutoff(double hz) { a_ = 1.0 - std::exp(-2.0 * kPi * hz / kRate); }
    float lp(float x) {
        z_ += a_ * (x - z_);
        return static_cast<float>(z_);
    }
    float hp(float x) { return x - lp(x); }

private:
    double a_ = 1.0, z_ = 0.0;
};

// State-variable filter: low, band and high outputs.
class Svf {
public:
    void set(double hz, double q) {
        f_ = 2.0 * std::sin(kPi * std::min(hz, kRate / 6.0) / kRate);
        q_ = 1.0 / q;
    }
    void run(float x) {
        low_ += f_ * band_;
        double high = x - low_ - q_ * band_;
        band_ += f_ * high;
        hi_ = high;
    }
    float low() const { return static_cast<float>(low_); }
    float band() const { return static_cast<float>(band_); }
    float high() const { return static_cast<float>(hi_); }

private:
    double f_ = 0.1, q_ = 1.0, low_ = 0, band_ = 0, hi_ = 0;
};

// Band-limited saw (polyBLEP).
class Saw {
public:
    void setHz(double hz) { inc_ = hz / kRate; }
    float next() {
        double t = ph_;
        double v = 2.0 * t - 1.0;
        v -= blep(t);
        ph_ += inc_;
        if (ph_ >= 1.0) ph_ -= 1.0;
        return static_cast<float>(v);
    }
    void phase(double p) { ph_ = p; }

private:
    double blep(double t) const {
        if (t < inc_) {
            t /= inc_;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - inc_) {
            t = (t - 1.0) / inc_;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }
    double ph_ = 0.0, inc_ = 0.01;
};

// Attack/decay/sustain/release in seconds, evaluated at time t of a note held for len seconds.
inline double adsr(double t, double len, double a, double d, double s, double r) {
    double v;
    if (t < a)
        v = t / a;
    else if (t < a + d)
        v = 1.0 - (1.0 - s) * (t - a) / d;
    else
        v = s;
    if (t > len) {
        double rt = (t - len) / r;
        if (rt >= 1.0) return 0.0;
        double atLen = len < a ? len / a : (len < a + d ? 1.0 - (1.0 - s) * (len - a) / d : s);
        v = atLen * (1.0 - rt);
    }
    return v;
}

// A mono mixing buffer in float.
struct Buffer {
    std::vector<float> s;
    explicit Buffer(double seconds) : s(static_cast<size_t>(seconds * kRate), 0.0f) {}
    size_t size() const { return s.size(); }
    void add(size_t i, float v) {
        if (i < s.size()) s[i] += v;
    }
};

// Scales to the given peak and softens the edges so nothing clicks.
void normalise(std::vector<float>& s, float peak);
void fadeEdges(std::vector<float>& s, double inSec, double outSec);
// A compact stereo-less room: four combs and two all-passes.
void reverb(std::vector<float>& s, float wet, float roomSize, float damp);
// Folds everything past loopLen back onto the start so the sound loops without a seam.
void wrapTail(std::vector<float>& s, size_t loopLen);
void softClip(std::vector<float>& s, float drive);

// Struck or plucked tones used by many effects.
void addBell(Buffer& b, double start, double hz, double dur, double gain);
void addPluck(Buffer& b, double start, double hz, double dur, double gain, double bright);
void addTone(Buffer& b, double start, double hz0, double hz1, double dur, double gain, double attack, int harmonics);
void addNoiseBurst(Buffer& b, double start, double dur, double gain, double lowHz, double highHz, uint32_t seed,
                   double attack = 0.002);

}  // namespace snd
