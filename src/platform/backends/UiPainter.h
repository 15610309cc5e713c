#pragma once
// Draws the screen-space interface over the 3D view: quads batched by texture, in the
// order they are added (painter's order), in screen pixels with the origin at the
// bottom-left corner.
#include <epoxy/gl.h>

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backends/GlProgram.h"
#include "platform/backends/TextCache.h"
#include "platform/backends/TextureCache.h"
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
    GLuint SpriteTexture(const std::string& sprite, int* w = nullptr, int* h = nullptr);

  private:
    void DrawElement(const UiElement& e);
    void LoadSpriteBorders();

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
};

}  // namespace sr
