#pragma once
// PNG files made in memory for the download and picture tests.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <functional>
#include <string>

namespace sr::test {

// The bytes `save` writes to the stream it is handed (which it closes).
inline std::string Encoded(const std::function<void(SDL_RWops*)>& save) {
    std::string out;
    SDL_RWops* rw = SDL_AllocRW();
    rw->hidden.unknown.data1 = &out;
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t n) -> size_t {
        static_cast<std::string*>(ctx->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * n);
        return n;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    save(rw);
    return out;
}

// A PNG of w x h pixels; `paint(x, y, rgba)` fills each pixel (rows top first).
inline std::string MakePng(int w, int h,
                           const std::function<void(int x, int y, uint8_t* rgba)>& paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) paint(x, y, px + y * s->pitch + x * 4);
    std::string out = Encoded([s](SDL_RWops* rw) { IMG_SavePNG_RW(s, rw, 1); });
    SDL_FreeSurface(s);
    return out;
}

// A JPEG of w x h pixels of one colour (a large one is small on the wire).
inline std::string SolidJpeg(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 20, 30, 255));
    std::string out = Encoded([s](SDL_RWops* rw) { IMG_SaveJPG_RW(s, rw, 1, 80); });
    SDL_FreeSurface(s);
    return out;
}

// A PNG of w x h pixels of one colour.
inline std::string SolidPng(int w, int h, uint8_t red = 200) {
    return MakePng(w, h, [red](int, int, uint8_t* p) {
        p[0] = red;
        p[1] = 20;
        p[2] = 30;
        p[3] = 255;
    });
}

}  // namespace sr::test
