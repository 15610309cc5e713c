#pragma once
// A picture held on the CPU: what the window showed, or a sprite read for hit tests.
#include <cstdint>
#include <vector>

namespace sr {

struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows top first

    // The colour at (x, y) from the top-left corner; false outside.
    bool At(int x, int y, uint8_t out[4]) const;
};

}  // namespace sr
