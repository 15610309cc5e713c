#include "platform/backends/UiPainter.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/backends/GlShaders.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sr {

namespace {

Vector2 Bilerp(const std::array<Vector2, 4>& c, float s, float t) {
    Vector2 bottom = c[0] + (c[1] - c[0]) * s;
    Vector2 top = c[3] + (c[2] - c[3]) * s;
    return bottom + (top - bottom) * t;
}

}  // namespace

UiPainter::~UiPainter() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

bool UiPainter::Init(bool gles, GlProgramCache* cache) {
    for (GlProgram* p : {&plain_, &filled_}) {
        if (!p->Build("interface", shaders::kUiVertex, shaders::kUiFragment, gles,
                      p == &filled_ ? "#define FILLED 1\n" : "#define FILLED 0\n", cache))
            return false;
        p->Use();
        glUniform1i(p->Uniform("uTex"), 0);
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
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
    text_.Init();  // without a font the interface still draws its pictures
    return true;
}

void UiPainter::Begin(int screenW, int screenH) {
    screenW_ = screenW;
    screenH_ = screenH;
    vertices_.clear();
    runs_.clear();
}

GLuint UiPainter::SpriteTexture(const std::string& sprite, int* w, int* h) {
    if (!sprite.empty())
        if (const GlTexture* rt = textures_.Runtime(sprite)) {
            if (w) *w = rt->width;
            if (h) *h = rt->height;
            return rt->id;
        }
    std::string path = "sprites/" + sprite;
    if (path.size() < 4 || path.compare(path.size() - 4, 4, ".png") != 0) path += ".png";
    const GlTexture& t = sprite.empty() ? textures_.White() : textures_.Get(path);
    if (w) *w = t.width;
    if (h) *h = t.height;
    return t.id;
}

void UiPainter::Quad(const std::array<Vector2, 4>& c, const Vector4& uv, const Color& color,
                     GLuint texture, const UiFillSpec& fill) {
    if (color.a <= 0.0f) return;
    if (fill.method != UiFill::None && fill.amount <= 0.0f) return;
    if (!texture) texture = textures_.White().id;
    const bool filled = fill.method != UiFill::None;
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().filled != filled)
        runs_.push_back({texture, filled, vertices_.size(), 0});
    float origin = static_cast<float>(fill.origin);
    if (fill.method == UiFill::Radial360) {
        // Start angles clockwise from the top for the bottom, right, top and left origins.
        const float start[4] = {Mathf::PI, Mathf::PI * 0.5f, 0.0f, Mathf::PI * 1.5f};
        origin = start[std::clamp(fill.origin, 0, 3)];
    }
    const float f[4] = {Mathf::Clamp01(fill.amount), static_cast<float>(fill.method), origin,
                        fill.clockwise ? 1.0f : 0.0f};
    const Vector2 local[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Pictures are stored top row first, so texture v runs down the picture.
    const Vector2 uvs[4] = {{uv.x, 1 - uv.y}, {uv.z, 1 - uv.y}, {uv.z, 1 - uv.w}, {uv.x, 1 - uv.w}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) {
        Vertex v{c[i].x,     c[i].y,    uvs[i].x,
                 uvs[i].y,   color.r,   color.g,
                 color.b,    color.a,   {f[0], f[1], f[2], f[3]},
                 local[i].x, local[i].y};
        vertices_.push_back(v);
    }
    runs_.back().count += 6;
}

void UiPainter::Rect(float x, float y, float w, float h, const Color& color, GLuint texture,
                     const UiFillSpec& fill) {
    Quad({Vector2(x, y), Vector2(x + w, y), Vector2(x + w, y + h), Vector2(x, y + h)}, {0, 0, 1, 1},
         color, texture, fill);
}

void UiPainter::PaintSprite(const std::array<Vector2, 4>& c, const std::string& sprite,
                            const Color& color, const UiFillSpec& fill, const Vector4& border,
                            float pixelsPerUnit) {
    int tw = 0, th = 0;
    GLuint tex = SpriteTexture(sprite, &tw, &th);
    bool sliced = fill.method == UiFill::None && tw > 0 && th > 0 &&
                  (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0);
    if (!sliced) {
        Quad(c, {0, 0, 1, 1}, color, tex, fill);
        return;
    }
    float w = glm::length(c[1] - c[0]), h = glm::length(c[3] - c[0]);
    if (w <= 0 || h <= 0) return;
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
    // Border sizes on screen, shrunk together when the element is smaller than them.
    float bl = border.x / ppu, bb = border.y / ppu, br = border.z / ppu, bt = border.w / ppu;
    float sx = std::min(1.0f, w / std::max(bl + br, 1e-3f));
    float sy = std::min(1.0f, h / std::max(bb + bt, 1e-3f));
    float xs[4] = {0, bl * sx / w, 1 - br * sx / w, 1};
    float ys[4] = {0, bb * sy / h, 1 - bt * sy / h, 1};
    float us[4] = {0, border.x / tw, 1 - border.z / tw, 1};
    float vs[4] = {0, border.y / th, 1 - border.w / th, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            std::array<Vector2, 4> q = {Bilerp(c, xs[i], ys[j]), Bilerp(c, xs[i + 1], ys[j]),
                                        Bilerp(c, xs[i + 1], ys[j + 1]),
                                        Bilerp(c, xs[i], ys[j + 1])};
            Quad(q, {us[i], vs[j], us[i + 1], vs[j + 1]}, color, tex);
        }
}

void UiPainter::PaintText(const std::array<Vector2, 4>& c, const std::string& text,
                          const TextStyle& style, const Color& color) {
    if (text.empty() || color.a <= 0.0f) return;
    float w = glm::length(c[1] - c[0]), h = glm::length(c[3] - c[0]);
    if (w <= 0 || h <= 0) return;
    text_.Layout(text, style, w, h, placed_);
    Vector2 ax = (c[1] - c[0]) / w, ay = (c[3] - c[0]) / h;  // unit axes, y up
    for (const PlacedLine& l : placed_) {
        float lw = static_cast<float>(l.texture->width), lh = static_cast<float>(l.texture->height);
        // The layout measures from the top-left, y down.
        Vector2 tl = c[3] + ax * l.x - ay * l.y;
        Vector2 bl = tl - ay * lh;
        Quad({bl, bl + ax * lw, tl + ax * lw, tl}, {0, 0, 1, 1}, color, l.texture->id);
    }
}

int UiPainter::Flush() {
    if (vertices_.empty()) return 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (GlProgram* p : {&plain_, &filled_}) {
        p->Use();
        glUniform2f(p->Uniform("uScreen"), static_cast<float>(screenW_),
                    static_cast<float>(screenH_));
    }
    const GlProgram* bound = &filled_;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    int calls = 0;
    for (const Run& r : runs_) {
        const GlProgram* want = r.filled ? &filled_ : &plain_;
        if (want != bound) {
            want->Use();
            bound = want;
        }
        glBindTexture(GL_TEXTURE_2D, r.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(r.first), static_cast<GLsizei>(r.count));
        ++calls;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    vertices_.clear();
    runs_.clear();
    return calls;
}

void UiPainter::LoadSpriteBorders() {
    bordersLoaded_ = true;
    std::string file = textures_.dataDir() + "/sprites/sprites.json";
    std::ifstream in(file);
    if (!in) return;
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) {
        Log::Warning("{} is not a JSON object; pictures stretch without borders", file);
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() == "generated") continue;  // the generator's note, not a sprite
        const auto& b = it.value().is_object() ? it.value().value("border", nlohmann::json())
                                               : nlohmann::json();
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
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0)
            name.resize(name.size() - 4);
        UiRect q = r;
        if (img->preserveAspect() && !name.empty()) {
            int tw = 0, th = 0;
            SpriteTexture(name, &tw, &th);
            if (tw > 0 && th > 0 && q.width > 0 && q.height > 0) {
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
        st.pixelSize = std::max(1, static_cast<int>(std::lround(txt->fontSize() * scale)));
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
    int calls = Flush();
    text_.EndFrame();
    return calls;
}

}  // namespace sr
