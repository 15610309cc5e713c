#pragma once
// Draws the screen-space interface over the 3D view in screen pixels, origin at the
// bottom-left corner, in the order things are added (painter's order). Pictures and
// text lines come from one atlas, so consecutive quads share a texture and a screen
// is a few draw calls; fills that cut a picture along x or y are cut here rather than
// in the shader.
#include <epoxy/gl.h>

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backends/GlProgram.h"
#include "platform/backends/TextCache.h"
#include "platform/backends/TextureCache.h"
#include "platform/backends/UiAtlas.h"
#include "platform/math/Math.h"

namespace sr {

class World;
struct UiElement;

enum class UiFill { None = 0, Horizontal = 1, Vertical = 2, Radial360 = 3 };

struct UiFillSpec {
    UiFill method = UiFill::None;
    float amount = 1.0f;
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right,
    // 2 top, 3 left.
    int origin = 0;
    bool clockwise = true;
};

// What the last Flush drew: what the interface costs a software rasterizer.
struct UiStats {
    int drawCalls = 0;
    int textureBinds = 0;
    int quads = 0;
    double pixels = 0;  // screen area covered by quads, blended or not
};

class UiPainter {
  public:
    explicit UiPainter(TextureCache& textures) : textures_(textures) {}
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    bool Init(bool gles, GlProgramCache* cache = nullptr);
    // Draws every canvas of the world in sorting order; returns the draw calls made.
    int Draw(World& world, int screenW, int screenH);

    // ---- primitives (between Begin and Flush) ----
    void Begin(int screenW, int screenH);
    // A textured quad with corners bottom-left, bottom-right, top-right, top-left, the
    // sub-rectangle uv (u0, v0, u1, v1) of the texture (v0 at the bottom).
    void Quad(const std::array<Vector2, 4>& corners, const Vector4& uv, const Color& color,
              GLuint texture, const UiFillSpec& fill = {});
    void Rect(float x, float y, float w, float h, const Color& color, GLuint texture = 0,
              const UiFillSpec& fill = {});
    // A picture under data/sprites/ ("icons/pause"), stretched over the corners. When
    // `border` (left, bottom, right, top pixels of the picture) is non-zero, the
    // corners keep their size and only the middle stretches.
    void PaintSprite(const std::array<Vector2, 4>& corners, const std::string& sprite,
                     const Color& color, const UiFillSpec& fill = {}, const Vector4& border = {},
                     float pixelsPerUnit = 1.0f);
    // Text in the box given by its corners (rotation follows the box).
    void PaintText(const std::array<Vector2, 4>& corners, const std::string& text,
                   const TextStyle& style, const Color& color);
    int Flush();

    TextCache& text() { return text_; }
    UiAtlas& atlas() { return atlas_; }
    const UiStats& stats() const { return stats_; }

    // A picture as drawn: where it lies on its texture and which part of the whole
    // picture that is (fractions, t from the bottom; less than all when its empty
    // margins are left out).
    struct SpriteImage {
        AtlasImage image;
        int width = 1, height = 1;  // of the whole picture
        float s0 = 0, t0 = 0, s1 = 1, t1 = 1;
        bool visible = true;  // false: every pixel is transparent
    };
    // The picture of a sprite name; `level` n picks the copy 2^n times smaller, -1 only
    // its size and visible part (nothing is put on the atlas).
    SpriteImage Sprite(const std::string& sprite, int level = 0);

  private:
    void DrawElement(const UiElement& e);
    void LoadSpriteBorders();
    // The part (s0, t0)-(s1, t1) of the quad `c`, showing the part (a0, b0)-(a1, b1)
    // of the picture.
    void Emit(const std::array<Vector2, 4>& c, Vector4 local, const AtlasImage& image, Vector4 part,
              const Color& color, const UiFillSpec& fill);

    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        float fill[4];
        float lx, ly;
    };
    struct Run {
        GLuint texture;
        bool filled;
        size_t first, count;
    };

    TextureCache& textures_;
    TextCache text_;
    GlProgram plain_, filled_;
    GLuint vao_ = 0, vbo_ = 0;
    int screenW_ = 0, screenH_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    std::vector<PlacedLine> placed_;
    std::unordered_map<std::string, Vector4> borders_;  // nine-slice borders by sprite
    bool bordersLoaded_ = false;
    struct SpriteInfo {
        bool loaded = false, fallback = false, broken = false;
        uint64_t version = 0;  // of a picture made at run time
        int width = 1, height = 1;
        PixelBox box;
        bool levels[3] = {false, false, false};
    };
    enum class Load { Done, NoRoom, Unreadable };
    Load LoadSprite(const std::string& key, const std::string& name, SpriteInfo& info, int level);
    // The picture file read last, kept until another is read or the frame ends: a new
    // sprite is asked its size and then drawn, and reading it twice was half the time
    // the interface's first frame spent on its pictures.
    void ForgetReadPicture();
    std::string readKey_;
    SDL_Surface* read_ = nullptr;
    UiAtlas atlas_;
    std::unordered_map<std::string, SpriteInfo> sprites_;
    UiStats stats_, building_;
};

}  // namespace sr
