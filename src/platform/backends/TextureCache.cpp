/*
 * Supplies GL textures by name, from picture files through Get and from pictures held in
 * PictureStore through Runtime. Both end in Upload, which makes the texture and its smaller
 * levels. File textures stay until the cache is destroyed, while runtime ones are replaced when
 * the picture's version changes. White stands in for a file that cannot be loaded, so several
 * paths may share its id. The GL context must be current in these calls and in the destructor.
 */
#include "platform/backends/TextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstring>

#include "platform/core/DataFile.h"
#include "platform/core/Log.h"
#include "platform/render/PictureStore.h"
#include "platform/render/Pixels.h"

namespace sr {

TextureCache::~TextureCache() {
    // Paths that failed to load hold a copy of the white texture's id, so it is skipped here and
    // deleted once below.
    for (auto& [p, t] : byPath_)
        if (t.id && t.id != white_.id) glDeleteTextures(1, &t.id);
    if (white_.id) glDeleteTextures(1, &white_.id);
    for (auto& [n, e] : runtime_)
        if (e.texture.id) glDeleteTextures(1, &e.texture.id);
}

// Compares the stored version with the picture's and uploads again only when they differ. Once the
// picture has left the store, its texture is deleted and the result is null.
const GlTexture* TextureCache::Runtime(const std::string& name) {
    auto pic = PictureStore::Get(name);
    auto it = runtime_.find(name);
    if (!pic) {
        if (it != runtime_.end()) {
            if (it->second.texture.id) glDeleteTextures(1, &it->second.texture.id);
            runtime_.erase(it);
        }
        return nullptr;
    }
    if (it != runtime_.end() && it->second.version == pic->version) return &it->second.texture;
    if (it == runtime_.end()) it = runtime_.emplace(name, RuntimeEntry{}).first;
    RuntimeEntry& e = it->second;
    if (e.texture.id) glDeleteTextures(1, &e.texture.id);
    // The surface borrows the picture's bytes without copying them, so pic has to live until
    // Upload is done. Freeing the surface leaves those bytes alone, and they are only read, which
    // is why the const_cast does no harm.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pic->rgba.data()),
                                                        pic->width, pic->height, 32, pic->width * 4,
                                                        SDL_PIXELFORMAT_ABGR8888);
    e.texture = s ? Upload(s, true, false) : GlTexture{};
    if (s) SDL_FreeSurface(s);
    e.version = pic->version;
    return e.texture.id ? &e.texture : nullptr;
}

// The caller keeps s and must free it; only the converted copy is freed here. An id of 0 means the
// conversion failed. The new texture is left bound.
GlTexture TextureCache::Upload(SDL_Surface* s, bool mipmaps, bool repeat) {
    GlTexture t;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return t;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows may be padded, so GL is told their real length in pixels. The setting is global and
    // goes back to 0 afterwards, as the levels below are packed without padding.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (mipmaps) {
        // The smaller levels are made here rather than by glGenerateMipmap: a software
        // rasterizer draws each level with a shader it compiles first, which made loading
        // the pictures most of the time to the first frame.
        Pixels level;
        level.width = rgba->w;
        level.height = rgba->h;
        level.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
        // Copied row by row to leave out the padding: the source advances by pitch, the target by
        // width * 4.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(
                level.rgba.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
        // The mipmap filter needs every level down to 1x1. A 256x64 picture takes 8 halvings, and
        // its height must stay at 1 after the sixth, so Halved has to round down but not below 1.
        for (int n = 1; level.width > 1 || level.height > 1; ++n) {
            level = level.Halved();
            glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, level.rgba.data());
        }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    t.width = rgba->w;
    t.height = rgba->h;
    SDL_FreeSurface(rgba);
    return t;
}

// Made on first use.
const GlTexture& TextureCache::White() {
    if (!white_.id) {
        const unsigned char px[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_.id);
        glBindTexture(GL_TEXTURE_2D, white_.id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        white_.width = white_.height = 1;
    }
    return white_;
}

// The caller owns the returned surface. Null means the reason has already been logged.
SDL_Surface* TextureCache::LoadRgba(const std::string& relPath) const {
    std::string full = dataDir_.empty() ? relPath : dataDir_ + "/" + relPath;
    // The name is checked before the disk is touched; an empty reason means the file may be
    // loaded.
    std::string why = DataFile::SafeName(relPath)
                          ? DataFile::CheckFile(full, DataFile::kMaxPictureBytes)
                          : "\"" + relPath + "\" is not a file name inside the data folder";
    if (!why.empty()) {
        Log::Warning("Cannot load picture {}: {}", relPath, why);
        return nullptr;
    }
    SDL_Surface* s = IMG_Load(full.c_str());
    if (!s) {
        Log::Warning("Cannot load picture {}: {}", full, IMG_GetError());
        return nullptr;
    }
    // Stays null when the picture is too large or cannot be converted. A side of exactly 4096
    // still passes.
    SDL_Surface* rgba = nullptr;
    if (s->w > 4096 || s->h > 4096)
        Log::Warning("Picture {} is larger than 4096x4096", full);
    else if (!(rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0)))
        Log::Warning("Cannot load picture {}: {}", full, SDL_GetError());
    SDL_FreeSurface(s);
    return rgba;
}

const GlTexture& TextureCache::Get(const std::string& relPath) {
    if (relPath.empty()) return White();
    auto it = byPath_.find(relPath);
    if (it != byPath_.end()) return it->second;
    GlTexture t;
    // rfind from position 0 tests for a prefix, so "sprites/a.png" is clamped at its edges and
    // "walls/a.png" repeats.
    if (SDL_Surface* s = LoadRgba(relPath)) {
        // Interface pictures must not bleed over their edges; world textures tile.
        t = Upload(s, true, relPath.rfind("sprites/", 0) != 0);
        SDL_FreeSurface(s);
    }
    if (!t.id) t = White();
    return byPath_.emplace(relPath, t).first->second;
}

}  // namespace sr
