/*
 * Reads the window's framebuffer into top-down RGBA rows and writes such pixels as a PNG; a size
 * of zero or less reads as an empty Pixels, which the writer refuses.
 */
#include "platform/backends/Screenshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <epoxy/gl.h>

#include <cstring>

#include "platform/core/Log.h"

namespace sr {

Pixels ReadFramebuffer(int width, int height) {
    Pixels p;
    if (width <= 0 || height <= 0) return p;
    p.width = width;
    p.height = height;
    std::vector<uint8_t> raw(static_cast<size_t>(width) * height * 4);
    // Framebuffer 0 is the window's own; the read binding stays there afterwards.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL reads bottom row first.
    p.rgba.resize(raw.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // With height 3, row 0 comes from raw row 2 and row 1 from raw row 1.
    for (int y = 0; y < height; ++y)
        std::memcpy(&p.rgba[static_cast<size_t>(y) * row],
                    &raw[static_cast<size_t>(height - 1 - y) * row], row);
    // Alpha left over from drawing would make the PNG see-through.
    for (size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
    return p;
}

bool SavePng(const Pixels& px, const std::string& file) {
    if (px.width <= 0 || px.height <= 0) {
        Log::Error("Screenshot {}: nothing has been drawn", file);
        return false;
    }
    // The surface borrows px's memory, so px must outlive it and SDL_FreeSurface leaves the pixels
    // alone.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px.rgba.data()), px.width,
                                           px.height, 32, px.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        Log::Error("Screenshot {}: {}", file, SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) Log::Error("Cannot write screenshot {}: {}", file, IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace sr
