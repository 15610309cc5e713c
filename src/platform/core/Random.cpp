/*
 * Draws integers and floats from one shared 64-bit state, so a draw of either kind shifts the
 * results that follow.
 */
#include "platform/core/Random.h"

#include "platform/core/Statics.h"

namespace sr {

namespace {
// splitmix64: tiny, fast, and the same sequence everywhere for a seed.
uint64_t gState = 0x9E3779B97F4A7C15ull;
uint64_t Next() {
    uint64_t z = (gState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

SR_STATIC_RESET(Random::InitState(0))

void Random::InitState(uint64_t seed) { gState = seed * 0x2545F4914F6CDD1Dull + 1; }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting: from -2000000000 to 2000000000 the span is 4000000000, more than
    // an int holds.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

float Random::value() {
    // Keeping the top 24 bits lets a float hold the quotient exactly; the largest is
    // 16777215/16777216, just below 1.
    return static_cast<float>(static_cast<double>(Next() >> 40) / static_cast<double>(1ull << 24));
}

}  // namespace sr
