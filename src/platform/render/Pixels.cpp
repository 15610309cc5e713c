/*
 * Reads and halves pictures on the CPU, stored as packed rows of four bytes per pixel.
 */
#include "platform/render/Pixels.h"

#include <algorithm>
#include <cstring>

namespace sr {

bool Pixels::At(int x, int y, uint8_t out[4]) const {
    // On false, out is left untouched.
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    std::memcpy(out, &rgba[(static_cast<size_t>(y) * width + x) * 4], 4);
    return true;
}

Pixels Pixels::Halved() const {
    Pixels out;
    out.width = std::max(1, width / 2);
    out.height = std::max(1, height / 2);
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    auto at = [this](int x, int y, int c) {
        return static_cast<int>(rgba[(static_cast<size_t>(y) * width + x) * 4 + c]);
    };
    for (int y = 0; y < out.height; ++y) {
        // The clamp matters for a side of 1: height 1 gives y0 = y1 = 0, so the row counts twice.
        // Height 5 gives two output rows, from rows 0-1 and 2-3.
        const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < out.width; ++x) {
            const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
            for (int c = 0; c < 4; ++c) {
                const int sum = at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c);
                // Adding 2 rounds to nearest: a sum of 6 gives 2, not 1.
                out.rgba[(static_cast<size_t>(y) * out.width + x) * 4 + c] =
                    static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return out;
}

}  // namespace sr
