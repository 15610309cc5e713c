#include "platform/ui/LayoutCheck.h"

#include <fmt/format.h>

#include <algorithm>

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

}  // namespace sr::ui
