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
    // The next smaller picture of a mipmap chain, sized as GL sizes its levels (each side
    // halved, rounded down, at least 1): each pixel the rounded mean of the 2x2 block it
    // covers. The last row or column of an odd side is left out; a side of 1 stays 1.
    Pixels Halved() const;
};

}  // namespace sr
