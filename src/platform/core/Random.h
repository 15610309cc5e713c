#pragma once
// Seeded random numbers with the same results on every platform for a seed.
#include <cstdint>

namespace sr {

class Random {
  public:
    static void InitState(uint64_t seed);
    // Integer in [minInclusive, maxExclusive); min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    static float Range(float min, float max);
    // Float in [0, 1].
    static float value();
};

}  // namespace sr
