#include "platform/backends/Screenshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <epoxy/gl.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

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

namespace {

// An SDL stream that appends to a buffer, so the whole PNG is made before any of it
// reaches the disk.
size_t AppendWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    return count;
}
Sint64 AppendSize(SDL_RWops* rw) {
    return static_cast<Sint64>(
        static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size());
}
Sint64 AppendSeek(SDL_RWops* rw, Sint64, int) { return AppendSize(rw); }
size_t NoRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int FreeOnClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// Writes `bytes` to `file` whole or not at all: into a temporary beside it, checked to
// the last byte and flushed to the disk, then renamed over it. "" or why not.
std::string WriteWhole(const std::vector<uint8_t>& bytes, const std::string& file) {
    const std::string tmp = file + ".partial";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    std::string why;
    size_t done = 0;
    while (done < bytes.size() && why.empty()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            why = n < 0 ? std::strerror(errno) : "nothing written";
        else
            done += static_cast<size_t>(n);
    }
    if (why.empty() && ::fsync(fd) != 0) why = std::strerror(errno);
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
    if (why.empty() && std::rename(tmp.c_str(), file.c_str()) != 0) why = std::strerror(errno);
    if (!why.empty()) ::unlink(tmp.c_str());
    return why;
}

}  // namespace

bool SavePng(const Pixels& px, const std::string& file) {
    if (px.width <= 0 || px.height <= 0) {
        Log::Error("Screenshot {}: nothing has been drawn", file);
        return false;
    }
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px.rgba.data()), px.width,
                                           px.height, 32, px.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        Log::Error("Screenshot {}: {}", file, SDL_GetError());
        return false;
    }
    std::vector<uint8_t> png;
    SDL_RWops* rw = SDL_AllocRW();
    bool ok = rw != nullptr;
    if (rw) {
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &png;
        rw->size = AppendSize;
        rw->seek = AppendSeek;
        rw->read = NoRead;
        rw->write = AppendWrite;
        rw->close = FreeOnClose;
        ok = IMG_SavePNG_RW(s, rw, 1) == 0;
    }
    SDL_FreeSurface(s);
    if (!ok) {
        Log::Error("Cannot write screenshot {}: {}", file, IMG_GetError());
        return false;
    }
    if (std::string why = WriteWhole(png, file); !why.empty()) {
        Log::Error("Cannot write screenshot {}: {}", file, why);
        return false;
    }
    return true;
}

}  // namespace sr
