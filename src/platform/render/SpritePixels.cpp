#include "platform/render/SpritePixels.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sr::SpritePixels {

std::string PathOf(const std::string& dataDir, const std::string& sprite) {
    std::string rel = "sprites/" + sprite;
    if (rel.size() < 4 || rel.compare(rel.size() - 4, 4, ".png") != 0) rel += ".png";
    return dataDir.empty() ? rel : dataDir + "/" + rel;
}

std::shared_ptr<const Pixels> Load(const std::string& dataDir, const std::string& sprite,
                                   std::string& error) {
    const std::string path = PathOf(dataDir, sprite);
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        error = "cannot read picture " + path + ": " + IMG_GetError();
        return nullptr;
    }
    if (s->w > 4096 || s->h > 4096) {
        error = "picture " + path + " is larger than 4096x4096";
        SDL_FreeSurface(s);
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!rgba) {
        error = "cannot convert picture " + path + ": " + SDL_GetError();
        return nullptr;
    }
    auto px = std::make_shared<Pixels>();
    px->width = rgba->w;
    px->height = rgba->h;
    px->rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            &px->rgba[static_cast<size_t>(y) * rgba->w * 4],
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
            static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return px;
}

float SampleAlpha(const Pixels& px, float u, float v) {
    if (px.width <= 0 || px.height <= 0 || px.rgba.empty()) return 0.0f;
    if (!std::isfinite(u) || !std::isfinite(v)) return 0.0f;
    auto alphaAt = [&](int x, int yFromBottom) {
        x = std::clamp(x, 0, px.width - 1);
        const int row = px.height - 1 - std::clamp(yFromBottom, 0, px.height - 1);
        return px.rgba[(static_cast<size_t>(row) * px.width + x) * 4 + 3] / 255.0f;
    };
    // Pixel centres sit at half-integers, as for the GPU's linear filter.
    const float fx = std::clamp(u, 0.0f, 1.0f) * px.width - 0.5f;
    const float fy = std::clamp(v, 0.0f, 1.0f) * px.height - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    const float a0 = alphaAt(x0, y0) * (1 - tx) + alphaAt(x0 + 1, y0) * tx;
    const float a1 = alphaAt(x0, y0 + 1) * (1 - tx) + alphaAt(x0 + 1, y0 + 1) * tx;
    return a0 * (1 - ty) + a1 * ty;
}

}  // namespace sr::SpritePixels
