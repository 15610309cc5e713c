#pragma once
// Reading back what the window shows (the frame drawn but not yet presented).
#include <string>

#include "platform/render/Pixels.h"

namespace sr {

// The default framebuffer's colour after the last draw.
Pixels ReadFramebuffer(int width, int height);
// Writes pixels as a PNG file; false (logged) when it cannot.
bool SavePng(const Pixels& px, const std::string& file);

}  // namespace sr
