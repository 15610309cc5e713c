/*
 * Turns the interface's pictures and text lines into textured triangles and draws them in the
 * order they were added. Draw runs one frame: Begin clears the lists, DrawElement passes each
 * element to PaintSprite or PaintText, and both end in Emit, which appends vertices and groups
 * neighbours with the same texture and program into runs. Flush then uploads all vertices at once
 * and draws run by run. Pictures come through Sprite, which reads and measures them on first use
 * and puts the sizes needed on the atlas. Init has to succeed before anything is flushed.
 */
#include "platform/backends/UiPainter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/backends/GlShaders.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/World.h"
#include "platform/render/PictureStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sr {

namespace {

// Corners run bottom-left, bottom-right, top-right, top-left, the order used for every quad here;
// s goes along the bottom edge and t up the side.
Vector2 Bilerp(const std::array<Vector2, 4>& c, float s, float t) {
    Vector2 bottom = c[0] + (c[1] - c[0]) * s;
    Vector2 top = c[3] + (c[2] - c[3]) * s;
    return bottom + (top - bottom) * t;
}

}  // namespace

// Deletes GL objects, so the context must still be current. The names are zero when Init never got
// as far as making them.
UiPainter::~UiPainter() {
    ForgetReadPicture();
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

bool UiPainter::Init(bool gles, GlProgramCache* cache) {
    // Both programs come from the same source and differ only in FILLED. Quads without a radial
    // fill can then skip that work in the fragment shader.
    for (GlProgram* p : {&plain_, &filled_}) {
        if (!p->Build("interface", shaders::kUiVertex, shaders::kUiFragment, gles,
                      p == &filled_ ? "#define FILLED 1\n" : "#define FILLED 0\n", cache))
            return false;
        // glUniform1i writes to the program in use, so Use has to come first. Unit 0 is the one
        // Flush binds textures to.
        p->Use();
        glUniform1i(p->Uniform("uTex"), 0);
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The byte offsets below follow the layout of Vertex: position at 0, texture coordinates at 8,
    // colour at 16, fill values at 32 and place in the quad at 48. Changing the struct means
    // changing them too.
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(16));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(32));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(48));
    glBindVertexArray(0);
    text_.Init(&atlas_);  // without a font the interface still draws its pictures
    return true;
}

// Quads queued but not flushed are dropped. The size is needed before the first Emit, which leaves
// out what lies off the screen.
void UiPainter::Begin(int screenW, int screenH) {
    screenW_ = screenW;
    screenH_ = screenH;
    vertices_.clear();
    runs_.clear();
    building_ = {};
}

namespace {

// The copy of a picture to draw at `scale` screen pixels a picture pixel: the largest
// one shown at no more than about 1.2 times its own size, none under 8 pixels.
int LevelFor(float scale, int w, int h) {
    // At scale 0.5 the half copy is shown at 1.0 and the quarter one would be at 2.0, so the level
    // is 1. At 0.25 it is 2, unless the shorter side is, say, 20 pixels: a quarter of that is 5,
    // under 8, so it stays at 1.
    int level = 0;
    while (level < 2 && scale * static_cast<float>(1 << (level + 1)) <= 1.2f &&
           std::min(w, h) >> (level + 1) >= 8)
        ++level;
    return level;
}

}  // namespace

// Measures the picture the first time and, for a level of 0 or more, puts that copy on the atlas.
// The store is asked by name, files by key. A negative level only measures and takes no atlas
// room.
UiPainter::Load UiPainter::LoadSprite(const std::string& key, const std::string& name,
                                      SpriteInfo& info, int level) {
    // The pixels again from where they come: a copy is made once for each size drawn.
    std::shared_ptr<const Picture> pic = PictureStore::Get(name);
    RgbaView px;
    if (pic) {
        px = {pic->rgba.data(), pic->width, pic->height, pic->width * 4};
    } else {
        // The decoded file is kept until another is read or the frame ends, so measuring a picture
        // and then making its copy decodes it once.
        if (key != readKey_) {
            ForgetReadPicture();
            read_ = textures_.LoadRgba(key);
            if (read_) readKey_ = key;
        }
        if (!read_) return Load::Unreadable;
        px = {static_cast<const uint8_t*>(read_->pixels), read_->w, read_->h, read_->pitch};
    }
    if (!info.loaded) {
        info.loaded = true;
        info.width = px.width;
        info.height = px.height;
        // The borders must be known before the box is chosen: trimming a sliced picture would
        // shift the edges its margins are measured from.
        if (!bordersLoaded_) LoadSpriteBorders();
        // A nine-sliced picture keeps its margins: its borders are measured from its edges.
        info.box = borders_.count(name) ? PixelBox{0, 0, px.width, px.height} : VisibleBox(px);
    }
    Load result = Load::Done;
    if (level >= 0 && !info.box.empty()) {
        const PixelBox& b = info.box;
        // A view into the full picture, not a copy: the start moves to the box's corner while the
        // pitch stays that of the whole row.
        RgbaView part{px.pixels + static_cast<size_t>(b.y0) * static_cast<size_t>(px.pitch) +
                          static_cast<size_t>(b.x0) * 4,
                      b.x1 - b.x0, b.y1 - b.y0, px.pitch};
        std::vector<uint8_t> copy;
        for (int i = 0; i < level; ++i) {
            int w = 0, h = 0;
            // From the second round on, part points into copy. HalfSize has finished reading
            // before the assignment releases the old buffer, so this order matters.
            copy = HalfSize(part, w, h);
            part = {copy.data(), w, h, w * 4};
        }
        // Each level has its own key, such as "sprites/coin.png#1", and is not transient, so text
        // lines never push it out.
        if (!atlas_.Put(key + '#' + std::to_string(level), part, false)) result = Load::NoRoom;
    }
    return result;
}

void UiPainter::ForgetReadPicture() {
    if (read_) SDL_FreeSurface(read_);
    read_ = nullptr;
    // The key has to go with the surface; otherwise the next request for the same file would skip
    // reading and find no pixels.
    readKey_.clear();
}

// Gives the atlas image of a picture at a level, and which part of the whole picture it covers. A
// negative level asks only for size and visible part. What was learned is kept in sprites_, so the
// pixels are fetched again only for a level not yet made.
UiPainter::SpriteImage UiPainter::Sprite(const std::string& sprite, int level) {
    SpriteImage out;
    if (sprite.empty()) {
        out.image = atlas_.White();
        return out;
    }
    std::shared_ptr<const Picture> pic = PictureStore::Get(sprite);
    std::string key;
    if (pic) {
        // The leading control character keeps a stored picture apart from a file of the same name.
        key = "\x01" + sprite;
    } else {
        key = "sprites/" + sprite;
        if (key.size() < 4 || key.compare(key.size() - 4, 4, ".png") != 0) key += ".png";
    }
    SpriteInfo& info = sprites_[key];
    // Forgetting everything also clears the fallback and broken marks, so a changed picture gets
    // another try at the atlas.
    if (pic && info.loaded && info.version != pic->version) info = {};  // a new picture
    if (pic) info.version = pic->version;
    const bool sizeOnly = level < 0;
    level = sizeOnly ? -1 : std::min(level, 2);
    // A failure is remembered: without the two marks, a missing file would be read and logged
    // again each frame, and a picture that does not fit would be offered to the atlas each time.
    if (!info.fallback && !info.broken && (sizeOnly ? !info.loaded : !info.levels[level])) {
        switch (LoadSprite(key, sprite, info, level)) {
            case Load::Done:
                if (!sizeOnly) info.levels[level] = true;
                break;
            case Load::NoRoom:
                info.fallback = true;
                break;
            case Load::Unreadable:
                info.broken = true;
                break;
        }
    }
    if (info.broken) {
        out.image = atlas_.White();  // a missing or broken file shows plain white
        return out;
    }
    // Drawn from a texture of its own, whole and untrimmed, so the default part of the quad is
    // kept. The texture's top row comes first, hence v running from 1 at the bottom to 0 at the
    // top.
    if (info.fallback) {
        const GlTexture* t = pic ? textures_.Runtime(sprite) : &textures_.Get(key);
        if (!t) t = &textures_.White();
        out.image = {t->id, 0, 1, 1, 0, t->width, t->height};
        out.width = t->width;
        out.height = t->height;
        return out;
    }
    out.width = info.width;
    out.height = info.height;
    if (info.box.empty()) {
        out.visible = false;
        return out;
    }
    const PixelBox& b = info.box;
    const float w = static_cast<float>(info.width), h = static_cast<float>(info.height);
    // The box counts rows from the top while t runs up from the bottom. In a picture 100 high,
    // rows 8 to 40 become t from 0.6 to 0.92.
    out.s0 = static_cast<float>(b.x0) / w;
    out.s1 = static_cast<float>(b.x1) / w;
    out.t0 = 1.0f - static_cast<float>(b.y1) / h;
    out.t1 = 1.0f - static_cast<float>(b.y0) / h;
    if (sizeOnly) return out;
    if (const AtlasImage* img = atlas_.Find(key + '#' + std::to_string(level))) {
        out.image = *img;
    } else {
        out.image = atlas_.White();  // cannot happen: put just above
    }
    return out;
}

// Adds one quad. `local` is the piece of c to cover and `part` the piece of the image to show
// there, both from 0 to 1 with y up. Order matters: the fill cut changes both before corners and
// texture coordinates are worked out.
void UiPainter::Emit(const std::array<Vector2, 4>& c, Vector4 local, const AtlasImage& image,
                     Vector4 part, const Color& color, const UiFillSpec& fill) {
    if (color.a <= 0.0f) return;
    bool radial = false;
    if (fill.method != UiFill::None) {
        const float amount = Mathf::Clamp01(fill.amount);
        if (amount <= 0.0f) return;
        // Cut the quad where a straight fill ends, so the picture keeps the plain program.
        auto cut = [&](float& lo, float& hi, float& plo, float& phi, bool fromHigh) {
            // The fill is measured over the whole quad, not the visible piece. With amount 0.5
            // from the low side, a piece from 0.2 to 0.8 is cut to 0.2 to 0.5 and shows the first
            // half of its image.
            const float edge = fromHigh ? 1.0f - amount : amount;
            const float a = fromHigh ? std::max(lo, edge) : lo,
                        b = fromHigh ? hi : std::min(hi, edge);
            // Nothing is left when the fill ends before the piece begins. This also catches a
            // piece of no width, which would divide by zero below.
            if (b <= a) return false;
            const float span = hi - lo;
            const float pa = plo + (phi - plo) * (a - lo) / span;
            const float pb = plo + (phi - plo) * (b - lo) / span;
            lo = a;
            hi = b;
            plo = pa;
            phi = pb;
            return true;
        };
        if (fill.method == UiFill::Horizontal) {
            if (!cut(local.x, local.z, part.x, part.z, fill.origin == 1)) return;
        } else if (fill.method == UiFill::Vertical) {
            if (!cut(local.y, local.w, part.y, part.w, fill.origin == 1)) return;
        } else {
            // A full circle hides nothing, so it is drawn as a plain quad and need not break the
            // run.
            radial = amount < 1.0f;
        }
    }
    const std::array<Vector2, 4> q = {Bilerp(c, local.x, local.y), Bilerp(c, local.z, local.y),
                                      Bilerp(c, local.z, local.w), Bilerp(c, local.x, local.w)};
    // Nothing of it on the screen.
    float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
    for (const Vector2& p : q) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Tests the box around the corners, so a rotated quad may pass while lying just outside; one
    // without width or height is dropped.
    if (maxX <= 0 || maxY <= 0 || minX >= static_cast<float>(screenW_) ||
        minY >= static_cast<float>(screenH_) || maxX <= minX || maxY <= minY)
        return;
    const GLuint texture = image.texture ? image.texture : atlas_.White().texture;
    // Only the last run may grow. Joining an earlier one with the same texture would draw this
    // quad beneath those added in between.
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().filled != radial)
        runs_.push_back({texture, radial, vertices_.size(), 0});
    float origin = static_cast<float>(fill.origin);
    if (radial) {
        // Start angles clockwise from the top for the bottom, right, top and left origins.
        const float start[4] = {Mathf::PI, Mathf::PI * 0.5f, 0.0f, Mathf::PI * 1.5f};
        origin = start[std::clamp(fill.origin, 0, 3)];
    }
    // The fill values travel with each vertex rather than in uniforms, so radial quads with
    // different amounts can share one draw call.
    const float f[4] = {radial ? Mathf::Clamp01(fill.amount) : 1.0f,
                        radial ? static_cast<float>(UiFill::Radial360) : 0.0f, origin,
                        fill.clockwise ? 1.0f : 0.0f};
    const Vector2 loc[4] = {
        {local.x, local.y}, {local.z, local.y}, {local.z, local.w}, {local.x, local.w}};
    // On atlas pages dv is negative, as v0 is the bottom and the top row is stored first; the same
    // formula covers both directions.
    const float du = image.u1 - image.u0, dv = image.v1 - image.v0;
    const Vector2 uvs[4] = {{image.u0 + du * part.x, image.v0 + dv * part.y},
                            {image.u0 + du * part.z, image.v0 + dv * part.y},
                            {image.u0 + du * part.z, image.v0 + dv * part.w},
                            {image.u0 + du * part.x, image.v0 + dv * part.w}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order)
        vertices_.push_back({q[i].x,
                             q[i].y,
                             uvs[i].x,
                             uvs[i].y,
                             color.r,
                             color.g,
                             color.b,
                             color.a,
                             {f[0], f[1], f[2], f[3]},
                             loc[i].x,
                             loc[i].y});
    runs_.back().count += 6;
    ++building_.quads;
    // Half the cross product of the diagonals is the area, also for a rotated quad: 10 by 4 gives
    // (10 * 4 + 10 * 4) / 2 = 40. Parts beyond the screen are counted too.
    building_.pixels += 0.5 * std::abs(static_cast<double>((q[2].x - q[0].x) * (q[3].y - q[1].y) -
                                                           (q[3].x - q[1].x) * (q[2].y - q[0].y)));
}

void UiPainter::Quad(const std::array<Vector2, 4>& c, const Vector4& uv, const Color& color,
                     GLuint texture, const UiFillSpec& fill) {
    // Texture 0 means plain colour. The white spot has all its corners on one point, so uv makes
    // no difference there.
    AtlasImage image = texture ? AtlasImage{texture, 0, 1, 1, 0, 1, 1} : atlas_.White();
    Emit(c, {0, 0, 1, 1}, image, uv, color, fill);
}

void UiPainter::Rect(float x, float y, float w, float h, const Color& color, GLuint texture,
                     const UiFillSpec& fill) {
    Quad({Vector2(x, y), Vector2(x + w, y), Vector2(x + w, y + h), Vector2(x, y + h)}, {0, 0, 1, 1},
         color, texture, fill);
}

void UiPainter::PaintSprite(const std::array<Vector2, 4>& c, const std::string& sprite,
                            const Color& color, const UiFillSpec& fill, const Vector4& border,
                            float pixelsPerUnit) {
    if (color.a <= 0.0f) return;
    // Edge lengths rather than coordinate differences, so a rotated element gets its true size on
    // the screen.
    float w = glm::length(c[1] - c[0]), h = glm::length(c[3] - c[0]);
    if (w <= 0 || h <= 0) return;
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
    bool sliced = fill.method == UiFill::None &&
                  (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0);
    // Screen pixels a picture pixel: the borders keep the canvas scale, the rest stretches.
    SpriteImage probe = Sprite(sprite, -1);
    if (!probe.visible) return;
    const float tw = static_cast<float>(probe.width), th = static_cast<float>(probe.height);
    // The axis that shrinks more decides. A 200x100 picture on 100x100 pixels gives min(0.5, 1) =
    // 0.5, so the half copy is used.
    const float scale = sliced ? 1.0f / ppu : std::min(w / tw, h / th);
    const SpriteImage img = Sprite(sprite, LevelFor(scale, probe.width, probe.height));
    if (!sliced) {
        // Only the visible part of the picture: its empty margins are not on the atlas.
        Emit(c, {img.s0, img.t0, img.s1, img.t1}, img.image, {0, 0, 1, 1}, color, fill);
        return;
    }
    // Border sizes on screen, shrunk together when the element is smaller than them.
    float bl = border.x / ppu, bb = border.y / ppu, br = border.z / ppu, bt = border.w / ppu;
    // Borders of 30 and 10 on an element 20 wide give 0.5, so they become 15 and 5 and leave the
    // middle no width. The small floor avoids dividing by zero when there are no borders on that
    // axis.
    float sx = std::min(1.0f, w / std::max(bl + br, 1e-3f));
    float sy = std::min(1.0f, h / std::max(bb + bt, 1e-3f));
    float xs[4] = {0, bl * sx / w, 1 - br * sx / w, 1};
    float ys[4] = {0, bb * sy / h, 1 - bt * sy / h, 1};
    // Fractions of the full picture, so they hold for any level. This relies on LoadSprite leaving
    // pictures with borders untrimmed.
    float us[4] = {0, border.x / tw, 1 - border.z / tw, 1};
    float vs[4] = {0, border.y / th, 1 - border.w / th, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Skips cells without area: a missing border, or a middle squeezed out by the borders.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            std::array<Vector2, 4> q = {Bilerp(c, xs[i], ys[j]), Bilerp(c, xs[i + 1], ys[j]),
                                        Bilerp(c, xs[i + 1], ys[j + 1]),
                                        Bilerp(c, xs[i], ys[j + 1])};
            Emit(q, {0, 0, 1, 1}, img.image, {us[i], vs[j], us[i + 1], vs[j + 1]}, color, fill);
        }
}

void UiPainter::PaintText(const std::array<Vector2, 4>& c, const std::string& text,
                          const TextStyle& style, const Color& color) {
    if (text.empty() || color.a <= 0.0f) return;
    float w = glm::length(c[1] - c[0]), h = glm::length(c[3] - c[0]);
    if (w <= 0 || h <= 0) return;
    text_.Layout(text, style, w, h, placed_);
    Vector2 ax = (c[1] - c[0]) / w, ay = (c[3] - c[0]) / h;  // unit axes, y up
    // Upright text lands on whole pixels, so its line pictures are copied, not blurred.
    const bool upright = std::abs(ax.y) < 1e-4f && std::abs(ay.x) < 1e-4f && ax.x > 0 && ay.y > 0;
    for (const PlacedLine& l : placed_) {
        float lw = static_cast<float>(l.image.width), lh = static_cast<float>(l.image.height);
        // The layout measures from the top-left, y down.
        Vector2 tl = c[3] + ax * l.x - ay * l.y;
        if (upright) tl = {std::round(tl.x), std::round(tl.y)};
        Vector2 bl = tl - ay * lh;
        // Each line keeps the pixel size of its picture instead of being stretched to the element.
        Emit({bl, bl + ax * lw, tl + ax * lw, tl}, {0, 0, 1, 1}, l.image, {0, 0, 1, 1}, color, {});
    }
}

int UiPainter::Flush() {
    // Published before the early return, so a frame with nothing to draw reports zeros rather than
    // the previous frame's numbers.
    stats_ = building_;
    building_ = {};
    if (vertices_.empty()) return 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours are not premultiplied, so they are weighted by alpha here. Alpha itself uses ONE, so
    // coverage adds up correctly in the target instead of being multiplied by itself.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (GlProgram* p : {&plain_, &filled_}) {
        p->Use();
        glUniform2f(p->Uniform("uScreen"), static_cast<float>(screenW_),
                    static_cast<float>(screenH_));
    }
    // The loop above ends with filled_ in use; the order of that list and this start value belong
    // together.
    const GlProgram* bound = &filled_;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    int calls = 0;
    // Bindings made by other code are unknown here, so the first run binds its texture even if it
    // happens to be bound already.
    GLuint boundTexture = 0;
    for (const Run& r : runs_) {
        const GlProgram* want = r.filled ? &filled_ : &plain_;
        if (want != bound) {
            want->Use();
            bound = want;
        }
        if (r.texture != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, r.texture);
            boundTexture = r.texture;
            ++stats_.textureBinds;
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(r.first), static_cast<GLsizei>(r.count));
        ++calls;
    }
    stats_.drawCalls = calls;
    // Leaves blending off and depth testing on, whatever they were before; face culling stays off.
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    vertices_.clear();
    runs_.clear();
    return calls;
}

void UiPainter::LoadSpriteBorders() {
    // Set before reading, so a missing or broken file is tried only once.
    bordersLoaded_ = true;
    std::string file = textures_.dataDir() + "/sprites/sprites.json";
    std::ifstream in(file);
    if (!in) return;
    // With exceptions turned off, a syntax error gives a discarded value, which the object test
    // below catches.
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) {
        Log::Warning("{} is not a JSON object; pictures stretch without borders", file);
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() == "generated") continue;  // the generator's note, not a sprite
        const auto& b = it.value().is_object() ? it.value().value("border", nlohmann::json())
                                               : nlohmann::json();
        // The order left, bottom, right, top becomes x, y, z, w, as PaintSprite reads them. A bad
        // entry is logged and skipped; the others still count.
        if (b.is_array() && b.size() == 4 && b[0].is_number() && b[1].is_number() &&
            b[2].is_number() && b[3].is_number())
            borders_[it.key()] = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(),
                                  b[3].get<float>()};
        else
            Log::Warning("{}: \"{}\" needs \"border\": [left, bottom, right, top]", file, it.key());
    }
}

void UiPainter::DrawElement(const UiElement& e) {
    const Affine2D& m = e.toScreen;
    const UiRect& r = e.rect;
    auto corners = [&](const UiRect& q) {
        return std::array<Vector2, 4>{m.Apply({q.x, q.y}), m.Apply({q.x + q.width, q.y}),
                                      m.Apply({q.x + q.width, q.y + q.height}),
                                      m.Apply({q.x, q.y + q.height})};
    };
    if (auto* img = ComponentCast<Image>(e.graphic)) {
        std::string name = img->sprite().name;
        // Borders are looked up by the name without its ending; Sprite adds it again for files.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0)
            name.resize(name.size() - 4);
        UiRect q = r;
        if (img->preserveAspect() && !name.empty()) {
            SpriteImage pic = Sprite(name, -1);
            const int tw = pic.width, th = pic.height;
            if (tw > 0 && th > 0 && q.width > 0 && q.height > 0) {
                // The picture is fitted inside the rectangle and centred. At 200x100 in a 100x100
                // one, want is 2, so the height becomes 50 and y moves up by 25.
                float want = static_cast<float>(tw) / static_cast<float>(th);
                if (q.width / q.height > want) {
                    float w = q.height * want;
                    q.x += (q.width - w) * 0.5f;
                    q.width = w;
                } else {
                    float h = q.width / want;
                    q.y += (q.height - h) * 0.5f;
                    q.height = h;
                }
            }
        }
        UiFillSpec fill;
        if (img->type() == ImageType::Filled) {
            switch (img->fillMethod()) {
                case FillMethod::Horizontal:
                    fill.method = UiFill::Horizontal;
                    break;
                case FillMethod::Vertical:
                    fill.method = UiFill::Vertical;
                    break;
                default:
                    fill.method = UiFill::Radial360;
                    break;
            }
            fill.amount = img->fillAmount();
            fill.origin = img->fillOrigin();
            fill.clockwise = img->fillClockwise();
        }
        Vector4 border{0, 0, 0, 0};
        if (img->type() == ImageType::Sliced) {
            // Sprite loads them only when it first measures a picture, which may not have happened
            // yet.
            if (!bordersLoaded_) LoadSpriteBorders();
            if (auto it = borders_.find(name); it != borders_.end()) border = it->second;
        }
        // Borders are in picture pixels, drawn at the canvas scale (1920x1080 reference).
        float scale = std::sqrt(std::abs(m.determinant()));
        PaintSprite(corners(q), name, img->color(), fill, border, scale > 0 ? 1.0f / scale : 1.0f);
        return;
    }
    if (auto* txt = ComponentCast<Text>(e.graphic)) {
        if (txt->text().empty()) return;
        float scale = std::sqrt(std::abs(m.determinant()));
        TextStyle st;
        // The letters are laid out at their final size on the screen, so they are not scaled
        // afterwards.
        st.pixelSize = std::max(1, static_cast<int>(std::lround(txt->fontSize() * scale)));
        // Alignments count row by row, three to a row: 5 gives column 2 and row 1.
        int a = static_cast<int>(txt->alignment());
        st.alignH = static_cast<TextAlignH>(a % 3);
        st.alignV = static_cast<TextAlignV>(a / 3);
        st.bold =
            txt->fontStyle() == FontStyle::Bold || txt->fontStyle() == FontStyle::BoldAndItalic;
        st.lineSpacing = txt->lineSpacing();
        if (txt->bestFit())
            st.minPixelSize =
                std::max(1, static_cast<int>(std::lround(txt->minFontSize() * scale)));
        PaintText(corners(r), txt->text(), st, txt->color());
    }
}

int UiPainter::Draw(World& world, int screenW, int screenH) {
    Begin(screenW, screenH);
    if (auto* es = world.findSystem<EventSystem>())
        for (const UiElement& e : es->CollectElements()) DrawElement(e);
    // The atlas frame may only advance after the queue is drawn: the stamps of this frame protect
    // the places its quads point to.
    int calls = Flush();
    text_.EndFrame();
    atlas_.EndFrame();
    ForgetReadPicture();
    return calls;
}

}  // namespace sr
