#include "platform/ui/LayoutCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "platform/render/SpritePixels.h"
#include "platform/ui/UiGeometry.h"

namespace sr::ui {

namespace {

// Rounding of the layout and anti-aliased edges: a pixel of touching is no fault.
constexpr float kSlack = 1.0f;

UiRect RectOf(const nlohmann::json& el) {
    const auto& r = el.at("rect");
    return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

bool Overlap(const UiRect& a, const UiRect& b) {
    float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    return w > kSlack && h > kSlack;
}

bool Inside(const UiRect& r, float w, float h) {
    return r.xMin() >= -kSlack && r.yMin() >= -kSlack && r.xMax() <= w + kSlack &&
           r.yMax() <= h + kSlack;
}

bool Under(const std::string& path, const std::string& root) {
    return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                            path[root.size()] == '/');
}

std::string Describe(const UiRect& r) {
    return fmt::format("({:.0f},{:.0f} {:.0f}x{:.0f})", r.x, r.y, r.width, r.height);
}

}  // namespace

std::vector<std::string> LayoutFaults(const nlohmann::json& layout, float screenW, float screenH) {
    std::vector<std::string> faults;
    std::vector<const nlohmann::json*> buttons;
    // A veil over the whole screen that takes touches makes a modal page: what lies
    // under it is not the screen the player touches, so only buttons above the topmost
    // veil are weighed against each other.
    size_t firstLive = 0;
    for (size_t i = 0; i < layout.size(); ++i) {
        UiRect r = RectOf(layout[i]);
        if (layout[i].value("touch", false) && r.xMin() <= kSlack && r.yMin() <= kSlack &&
            r.xMax() >= screenW - kSlack && r.yMax() >= screenH - kSlack)
            firstLive = i;
    }
    for (size_t i = 0; i < layout.size(); ++i) {
        const auto& el = layout[i];
        const std::string path = el.value("path", "");
        UiRect r = RectOf(el);
        bool touch = el.value("touch", false);
        if (touch && !Inside(r, screenW, screenH))
            faults.push_back(
                fmt::format("\"{}\" takes touches beyond the screen {}", path, Describe(r)));
        if (el.value("kind", "") == "text") {
            if (!el.value("fits", true))
                faults.push_back(fmt::format("\"{}\": \"{}\" does not fit its box {}", path,
                                             el.value("text", ""), Describe(r)));
            else if (!Inside(r, screenW, screenH))
                faults.push_back(fmt::format("\"{}\": \"{}\" runs off the screen {}", path,
                                             el.value("text", ""), Describe(r)));
        }
        if (el.value("button", false) && i >= firstLive) buttons.push_back(&el);
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& a = *buttons[i];
        const std::string pa = a.value("path", "");
        if (a.contains("coveredBy")) {
            const std::string by = a.value("coveredBy", "");
            for (const auto* b : buttons)
                if (b != &a && Under(by, b->value("path", "")))
                    faults.push_back(fmt::format("button \"{}\" is hidden under button \"{}\"", pa,
                                                 b->value("path", "")));
            continue;  // under a page's veil: not on the screen the player touches
        }
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const auto& b = *buttons[j];
            if (b.contains("coveredBy")) continue;
            const std::string pb = b.value("path", "");
            // A button inside another (a badge on a tile) is one control drawn in parts.
            if (Under(pa, pb) || Under(pb, pa)) continue;
            if (Overlap(RectOf(a), RectOf(b)))
                faults.push_back(fmt::format("buttons \"{}\" {} and \"{}\" {} overlap", pa,
                                             Describe(RectOf(a)), pb, Describe(RectOf(b))));
        }
    }
    return faults;
}

namespace {

using Rgba = std::array<float, 4>;

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

float Luminance(const float c[3]) {
    return 0.2126f * Linear(c[0]) + 0.7152f * Linear(c[1]) + 0.0722f * Linear(c[2]);
}

Rgba ColorOf(const nlohmann::json& el) {
    Rgba c{1, 1, 1, 1};
    if (auto it = el.find("color"); it != el.end() && it->is_array() && it->size() == 4)
        for (int i = 0; i < 4; ++i) c[i] = std::clamp((*it)[i].get<float>(), 0.0f, 1.0f);
    return c;
}

// The sprites a check reads, each once.
class SpriteCache {
  public:
    explicit SpriteCache(std::string dataDir) : dataDir_(std::move(dataDir)) {}
    const Pixels* Get(const std::string& name) {
        auto it = cache_.find(name);
        if (it == cache_.end()) {
            std::string error;
            it = cache_.emplace(name, SpritePixels::Load(dataDir_, name, error)).first;
        }
        return it->second.get();
    }

  private:
    std::string dataDir_;
    std::map<std::string, std::shared_ptr<const Pixels>> cache_;
};

// What an image draws at screen point p: its tint times its sprite there (a sliced
// panel's middle stands for all of it); nullopt when its picture cannot be read.
std::optional<Rgba> ImageAt(const nlohmann::json& el, const UiRect& r, Vector2 p,
                            SpriteCache& sprites) {
    Rgba c = ColorOf(el);
    const std::string sprite = el.value("sprite", "");
    if (sprite.empty()) return c;
    const Pixels* px = sprites.Get(sprite);
    if (!px) return std::nullopt;
    float u = 0.5f, v = 0.5f;
    if (!el.value("sliced", false)) {
        u = (p.x - r.x) / r.width;
        v = (p.y - r.y) / r.height;
    }
    Rgba t = SpritePixels::SampleRgba(*px, u, v);
    for (int i = 0; i < 4; ++i) c[i] *= t[i];
    return c;
}

}  // namespace

float ContrastRatio(const float a[3], const float b[3]) {
    float la = Luminance(a), lb = Luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05f) / (lb + 0.05f);
}

std::vector<std::string> ContrastFaults(const nlohmann::json& layout, const std::string& dataDir,
                                        float minRatio) {
    std::vector<std::string> faults;
    SpriteCache sprites(dataDir);
    for (size_t i = 0; i < layout.size(); ++i) {
        const auto& el = layout[i];
        if (el.value("kind", "") != "text") continue;
        const UiRect box = RectOf(el);
        const Rgba ink = ColorOf(el);
        float worst = 21.0f;
        // A text that an opaque picture drawn later hides is not on the screen at all.
        bool hidden = false;
        for (size_t j = i + 1; j < layout.size() && !hidden; ++j) {
            const auto& over = layout[j];
            if (over.value("kind", "") == "text") continue;
            const UiRect r = RectOf(over);
            const Vector2 c = box.center();
            if (c.x < r.xMin() || c.x > r.xMax() || c.y < r.yMin() || c.y > r.yMax()) continue;
            auto col = ImageAt(over, r, c, sprites);
            hidden = col && (*col)[3] >= 0.999f;
        }
        if (hidden) continue;
        for (float fx : {0.5f, 0.3f, 0.7f})
            for (float fy : {0.5f, 0.3f, 0.7f}) {
                if ((fx == 0.5f) != (fy == 0.5f)) continue;  // the middle and four inner corners
                const Vector2 p{box.x + box.width * fx, box.y + box.height * fy};
                // The layers under the text at p, topmost first, down to one that hides
                // the world.
                std::vector<Rgba> layers;
                bool world = true;
                for (size_t j = i; j-- > 0;) {
                    const auto& under = layout[j];
                    if (under.value("kind", "") == "text") continue;
                    const UiRect r = RectOf(under);
                    if (p.x < r.xMin() || p.x > r.xMax() || p.y < r.yMin() || p.y > r.yMax())
                        continue;
                    auto c = ImageAt(under, r, p, sprites);
                    if (!c) break;  // a picture made at run time: the world's worst case
                    layers.push_back(*c);
                    if ((*c)[3] >= 0.999f) {
                        world = false;
                        break;
                    }
                }
                for (float w : {0.0f, 1.0f}) {
                    if (!world && w > 0.0f) break;
                    float bg[3] = {w, w, w};
                    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
                        for (int k = 0; k < 3; ++k)
                            bg[k] = (*it)[3] * (*it)[k] + (1 - (*it)[3]) * bg[k];
                    float fg[3];
                    for (int k = 0; k < 3; ++k) fg[k] = ink[3] * ink[k] + (1 - ink[3]) * bg[k];
                    worst = std::min(worst, ContrastRatio(fg, bg));
                }
            }
        if (worst < minRatio)
            faults.push_back(
                fmt::format("\"{}\": \"{}\" has a contrast of {:.1f}:1 against "
                            "what is behind it {}",
                            el.value("path", ""), el.value("text", ""), worst, Describe(box)));
    }
    return faults;
}

}  // namespace sr::ui
