/*
 * Park-Miller generator with multiplier 48271 and one shared state: every RndDouble, Rnd and Rand
 * call advances it, so the same SeedRnd value always replays the same sequence. RndDouble takes
 * two steps for each value, and the range functions build on it.
 */
#include "services/Random.h"

#include <cmath>

namespace {

constexpr int32_t kModulus = 2147483647;   // 2^31 - 1
constexpr int32_t kMultiplier = 48271;
constexpr int32_t kQuotient = 44488;       // kModulus / kMultiplier
constexpr int32_t kRemainder = 3399;       // kModulus % kMultiplier
constexpr int32_t kDefaultState = 0x1234;

int32_t gRndState = kDefaultState;

// One Park-Miller step with Schrage's decomposition (no overflow in 32 bits).
int32_t Step() {
    int32_t s = kMultiplier * (gRndState % kQuotient) - kRemainder * (gRndState / kQuotient);
    if (s < 0) s += kModulus;
    gRndState = s;
    return s;
}

}  // namespace

void SeedRnd(int32_t seed) {
    int32_t s = seed & 0x7fffffff;
    // The seed is kept to 31 bits; a state of 0 would stay 0 for ever, so 0 and the modulus fall
    // back to the default.
    if (s == 0 || s == kModulus) s = kDefaultState;
    gRndState = s;
}

int32_t RndSeed() {
    return gRndState;
}

double RndDouble() {
    const double hi = static_cast<double>(Step() & 0x1ffffffc);   // bits 2..28
    const double lo = static_cast<double>(Step() & 0x1ffffff8);   // bits 3..28
    // hi is a multiple of 4 and lo / 2^27 is below 4, so the sum stays below 2^29 and the result
    // lies in [0, 1).
    return (hi + lo / 134217728.0) / 536870912.0;                   // / 2^27, / 2^29
}

double Rnd(double a, double b) {
    // The order of the bounds does not matter; the value runs from the smaller one toward the
    // larger.
    if (b > a) return a + RndDouble() * (b - a);
    return b + RndDouble() * (a - b);
}

int Rand(int a, int b) {
    const double r = RndDouble();
    const int64_t d = static_cast<int64_t>(b) - a;
    // Both bounds are included: Rand(1, 6) has d = 5, and trunc(r * 6) gives 0..5, so 1..6.
    if (d > 0) return static_cast<int>(a + static_cast<int64_t>(std::trunc(r * static_cast<double>(d + 1))));
    // When b is below a or equal to it, the range runs from b: Rand(6, 1) gives 1 plus 0..5, and
    // Rand(4, 4) always gives 4.
    return static_cast<int>(b + static_cast<int64_t>(std::trunc(r * static_cast<double>(1 - d))));
}
