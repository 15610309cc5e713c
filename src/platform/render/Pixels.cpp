#include "platform/render/Pixels.h"

#include <cstring>

namespace sr {

bool Pixels::At(int x, int y, uint8_t out[4]) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    std::memcpy(out, &rgba[(static_cast<size_t>(y) * width + x) * 4], 4);
    return true;
}

}  // namespace sr
