#include "platform/backends/TextCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/core/Log.h"

namespace sr {

// The environment's choice goes first, but one that cannot be opened falls through to the usual
// folders. The test only opens the file; whether it is a usable font shows later in Font.
std::string FindFontFile(bool bold) {
    const char* env = std::getenv(bold ? "SCHOOLRUN_FONT_BOLD" : "SCHOOLRUN_FONT");
    std::vector<std::string> candidates;
    if (env && *env) candidates.emplace_back(env);
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                            "/usr/share/fonts/TTF/", "/usr/local/share/fonts/"})
        candidates.push_back(std::string(dir) + name);
    for (const auto& c : candidates)
        if (std::ifstream(c).good()) return c;
    return {};
}

TextCache::~TextCache() {
    for (auto& [k, e] : lines_)
        if (e.texture.id) glDeleteTextures(1, &e.texture.id);
    // Fonts have to be closed while the library is still running, so this comes before TTF_Quit.
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

bool TextCache::Init(UiAtlas* atlas) {
    atlas_ = atlas;
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            Log::Error("Cannot start the font library: {}", TTF_GetError());
            return false;
        }
        ttfStarted_ = true;
    }
    fontFile_ = FindFontFile(false);
    boldFile_ = FindFontFile(true);
    // A missing bold font is replaced by the regular one, but not the other way round: ready()
    // looks only at fontFile_.
    if (boldFile_.empty()) boldFile_ = fontFile_;
    if (fontFile_.empty()) {
        Log::Error("No DejaVuSans.ttf font found (install fonts-dejavu-core); texts are not drawn");
        return false;
    }
    return true;
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 4, 300);
    // Size and weight share one number: size 20 gives 40 for regular and 41 for bold, so no two
    // pairs collide.
    int key = pixelSize * 2 + (bold ? 1 : 0);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? boldFile_ : fontFile_).c_str(), pixelSize);
    if (!f) Log::Error("Cannot open font {}: {}", bold ? boldFile_ : fontFile_, TTF_GetError());
    // A failed open is stored as null too, so it is logged once for each size and weight and not
    // tried again.
    fonts_[key] = f;
    return f;
}

bool TextCache::Measure(const std::string& line, int pixelSize, bool bold, int& w, int& h) {
    w = h = 0;
    TTF_Font* f = ready() ? Font(pixelSize, bold) : nullptr;
    if (!f) return false;
    h = TTF_FontLineSkip(f);
    if (line.empty()) return true;
    return TTF_SizeUTF8(f, line.c_str(), &w, nullptr) == 0;
}

bool TextCache::LineImage(const std::string& line, int pixelSize, bool bold, AtlasImage& out) {
    // The atlas and lines_ use the same key. Size and weight come before the separator, so a text
    // that starts with digits cannot be mistaken for another size.
    std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + '\x1f' + line;
    if (atlas_)
        if (const AtlasImage* a = atlas_->Find(key)) {
            out = *a;
            return true;
        }
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        Entry e;
        TTF_Font* f = Font(pixelSize, bold);
        SDL_Surface* s =
            f ? TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
        if (s) SDL_FreeSurface(s);
        if (!rgba) {
            it = lines_.emplace(std::move(key), e).first;  // not drawable: not tried again
        } else {
            // When the atlas has no place for the line, Put gives null and the line gets a texture
            // of its own below. Lines that do fit never enter lines_.
            const AtlasImage* a = atlas_ ? atlas_->Put(key,
                                                       {static_cast<const uint8_t*>(rgba->pixels),
                                                        rgba->w, rgba->h, rgba->pitch},
                                                       true)
                                         : nullptr;
            if (a) {
                SDL_FreeSurface(rgba);
                out = *a;
                return true;
            }
            e.texture = TextureCache::Upload(rgba, false, false);
            SDL_FreeSurface(rgba);
            it = lines_.emplace(std::move(key), e).first;
        }
    }
    it->second.lastUsed = frame_;
    const GlTexture& t = it->second.texture;
    if (!t.id) return false;
    out = AtlasImage{t.id, 0, 1, 1, 0, t.width, t.height};
    return true;
}

void TextCache::Layout(const std::string& text, const TextStyle& style, float boxW, float boxH,
                       std::vector<PlacedLine>& out) {
    out.clear();
    if (!ready() || text.empty()) return;
    // The real font's sizes, for the same layout rules a headless run measures by.
    struct TtfSizer : FontSizer {
        TextCache* cache;
        TTF_Font* font = nullptr;
        explicit TtfSizer(TextCache* c) : cache(c) {}
        bool Select(int px, bool bold) override {
            return (font = cache->Font(px, bold)) != nullptr;
        }
        float Width(const std::string& s) override {
            int w = 0;
            TTF_SizeUTF8(font, s.c_str(), &w, nullptr);
            return static_cast<float>(w);
        }
        float LineSkip() override { return static_cast<float>(TTF_FontLineSkip(font)); }
        float Height() override { return static_cast<float>(TTF_FontHeight(font)); }
    } sizer(this);
    TextFit fit = FitText(text, style, boxW, boxH, sizer);
    if (!fit.ok) return;
    TTF_Font* f = sizer.font;
    const int px = fit.pixelSize;
    const std::vector<std::string>& lines = fit.lines;
    float lineH = static_cast<float>(TTF_FontLineSkip(f)) * style.lineSpacing;
    float glyphH = static_cast<float>(TTF_FontHeight(f));
    float total = lineH * static_cast<float>(lines.size() - 1) + glyphH;
    float y0 = 0;
    if (style.alignV == TextAlignV::Middle)
        y0 = (boxH - total) * 0.5f;
    else if (style.alignV == TextAlignV::Bottom)
        y0 = boxH - total;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        AtlasImage img;
        if (!LineImage(lines[i], px, style.bold, img)) continue;
        float w = static_cast<float>(img.width);
        float x = 0;
        if (style.alignH == TextAlignH::Center)
            x = (boxW - w) * 0.5f;
        else if (style.alignH == TextAlignH::Right)
            x = boxW - w;
        out.push_back({img, std::round(x), std::round(y0 + lineH * static_cast<float>(i))});
    }
}

// Meant to run once a frame. Below 256 entries nothing is dropped; from there on, a line last used
// in frame 100 survives frame 220 and goes in 221. Placed lines hold only a texture id, so ask
// Layout again rather than keep them for long.
void TextCache::EndFrame() {
    ++frame_;
    if (lines_.size() < 256) return;
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (frame_ - it->second.lastUsed > 120) {
            if (it->second.texture.id) glDeleteTextures(1, &it->second.texture.id);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sr
