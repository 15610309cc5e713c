#include "platform/net/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>

namespace sr {

namespace {

uint32_t Be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint32_t Be16(const unsigned char* p) { return (uint32_t(p[0]) << 8) | p[1]; }

bool PeekPng(const unsigned char* p, size_t n, int& w, int& h) {
    static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n < 24 || std::memcmp(p, kSig, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0) return false;
    uint32_t width = Be32(p + 16), height = Be32(p + 20);
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return false;
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

bool IsStartOfFrame(unsigned char m) {
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

bool PeekJpeg(const unsigned char* p, size_t n, int& w, int& h) {
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8) return false;
    size_t i = 2;
    while (i + 4 <= n) {
        if (p[i] != 0xFF) return false;
        unsigned char marker = p[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            i += 2;
            continue;
        }
        size_t len = Be16(p + i + 2);
        if (len < 2) return false;
        if (IsStartOfFrame(marker)) {
            if (i + 9 > n) return false;
            uint32_t height = Be16(p + i + 5), width = Be16(p + i + 7);
            if (width == 0 || height == 0) return false;
            w = static_cast<int>(width);
            h = static_cast<int>(height);
            return true;
        }
        i += 2 + len;
    }
    return false;
}

}  // namespace

bool PictureDecoder::PeekSize(std::string_view bytes, int& width, int& height) {
    auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    return PeekPng(p, bytes.size(), width, height) || PeekJpeg(p, bytes.size(), width, height);
}

std::string PictureDecoder::Decode(std::string_view bytes, int maxSide, DecodedPicture& out) {
    int w = 0, h = 0;
    if (!PeekSize(bytes, w, h)) return "not a PNG or JPEG picture";
    if (w > maxSide || h > maxSide)
        return std::to_string(w) + "x" + std::to_string(h) + " pixels is larger than " +
               std::to_string(maxSide) + "x" + std::to_string(maxSide);
    // The loaders initialise themselves lazily; doing it once up front keeps two worker
    // threads from racing on that.
    static std::once_flag init;
    std::call_once(init, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::string("cannot read the picture: ") + SDL_GetError();
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return std::string("cannot decode the picture: ") + IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::string("cannot convert the picture: ") + SDL_GetError();
    if (rgba->w != w || rgba->h != h) {
        SDL_FreeSurface(rgba);
        return "the picture's header and its pixels disagree about its size";
    }
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < h; ++y)
        std::memcpy(
            out.rgba.data() + static_cast<size_t>(y) * w * 4,
            static_cast<const unsigned char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
            static_cast<size_t>(w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return "";
}

}  // namespace sr
