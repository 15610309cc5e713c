#pragma once
// GL textures of pictures under data/, loaded once (SDL2_image) and kept by path. A
// missing or broken file is logged once and drawn as plain white.
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Surface;

namespace sr {

struct GlTexture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
};

class TextureCache {
  public:
    explicit TextureCache(std::string dataDir) : dataDir_(std::move(dataDir)) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a file relative to data/ ("sprites/coin.png"), or white.
    const GlTexture& Get(const std::string& relPath);
    const GlTexture& White();
    // A picture of the PictureStore by name, uploaded on first use and again after it
    // changed; null when the store has none under that name.
    const GlTexture* Runtime(const std::string& name);
    const std::string& dataDir() const { return dataDir_; }
    // The pixels of a file relative to data/ as RGBA, top row first, checked as Get
    // checks them; null (logged) when missing, broken or too large. The caller frees it.
    SDL_Surface* LoadRgba(const std::string& relPath) const;
    // Uploads a surface as RGBA (any pixel format SDL can convert).
    static GlTexture Upload(SDL_Surface* s, bool mipmaps, bool repeat);

  private:
    std::string dataDir_;
    std::unordered_map<std::string, GlTexture> byPath_;
    GlTexture white_;
    struct RuntimeEntry {
        GlTexture texture;
        uint64_t version = 0;
    };
    std::unordered_map<std::string, RuntimeEntry> runtime_;
};

}  // namespace sr
