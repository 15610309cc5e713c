#pragma once
// Reading back what the window shows (the frame drawn but not yet presented).
#include <cstdint>
#include <string>
#include <vector>

namespace sr {

struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows top first

    // The colour at (x, y) from the top-left corner; false outside.
    bool At(int x, int y, uint8_t out[4]) const;
};

// The default framebuffer's colour after the last draw.
Pixels ReadFramebuffer(int width, int height);
// Writes pixels as a PNG file; false (logged) when it cannot.
bool SavePng(const Pixels& px, const std::string& file);

}  // namespace sr
