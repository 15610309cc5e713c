#pragma once
// The interface's pictures and text lines on a few shared textures, so a screen of
// them is drawn in a few calls from one bound texture. Pages are filtered linearly
// without mipmaps: the painter picks a smaller copy itself where a picture is shown
// much smaller than it is. Each picture is padded by copies of its edge pixels, so
// filtering at its edge never reads a neighbour.
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backends/AtlasPacker.h"

namespace sr {

// Where a picture lies on its texture: (u0, v0) is its bottom-left corner, (u1, v1)
// its top-right one, in texture coordinates.
struct AtlasImage {
    GLuint texture = 0;
    float u0 = 0, v0 = 1, u1 = 1, v1 = 0;
    int width = 0, height = 0;
};

// RGBA pixels, top row first, four bytes a pixel, rows `pitch` bytes apart.
struct RgbaView {
    const uint8_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

// A box of pixels, x1 and y1 past its end, rows counted from the top.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The smallest box holding every pixel that is not fully transparent, grown by a pixel
// of nothing (so a picture's soft edge still fades out) and to whole blocks of `block`
// pixels (so its smaller copies line up with it), kept inside the picture. Empty when
// nothing shows.
PixelBox VisibleBox(const RgbaView& px, int block = 4);
// A copy half as wide and high (rounded up): each pixel the mean of the 2x2 under it,
// its colour weighted by alpha so transparent pixels do not darken edges.
std::vector<uint8_t> HalfSize(const RgbaView& px, int& w, int& h);

class UiAtlas {
  public:
    explicit UiAtlas(int pageSize = 1024, int maxPages = 4);
    ~UiAtlas();
    UiAtlas(const UiAtlas&) = delete;
    UiAtlas& operator=(const UiAtlas&) = delete;

    // What was put under the key, or null.
    const AtlasImage* Find(const std::string& key);
    // Puts the pixels under the key, over what was there (in place when the size is
    // the same). Text lines are `transient`: the lines not drawn this frame make room
    // when the pages are full. Null when it does not fit: the caller draws it from a
    // texture of its own.
    const AtlasImage* Put(const std::string& key, const RgbaView& px, bool transient);
    // A plain white spot for untextured quads.
    const AtlasImage& White();
    // Starts a new frame: what was used in the last one may now make room.
    void EndFrame() { ++frame_; }

    int pages() const { return static_cast<int>(textures_.size()); }
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        AtlasImage image;
        AtlasSlot slot;
        bool transient = false;
        long lastUsed = 0;
    };
    void Upload(const AtlasSlot& slot, const RgbaView& px);
    GLuint PageTexture(int page);

    AtlasPacker packer_;
    std::vector<GLuint> textures_;
    std::unordered_map<std::string, Entry> entries_;
    std::vector<uint8_t> scratch_;
    AtlasImage white_;
    long frame_ = 1;
};

}  // namespace sr
