#include "platform/ui/UiDump.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/StateDump.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace sr::ui {

namespace {

// Drawn at all: enabled, not see-through, on enabled canvases, not scaled to nothing.
bool ImageVisible(Image* img) {
    if (!img->isActiveAndEnabled() || img->color().a <= 0.0f) return false;
    // The walk starts at the image's own transform, so a disabled canvas or a zero x or y scale
    // hides it from any level up to the root.
    for (Transform* t = img->transform(); t; t = t->parent()) {
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && !c->enabled()) return false;
        Vector3 s = t->localScale();
        if (s.x == 0.0f || s.y == 0.0f) return false;
    }
    return true;
}

nlohmann::json RectJson(const UiRect& r) {
    auto round1 = [](float v) { return std::round(v * 10.0f) / 10.0f; };
    return {round1(r.x), round1(r.y), round1(r.width), round1(r.height)};
}

}  // namespace

bool TextFitsBox(const Text& t, const Affine2D& toScreen, const UiRect& rect) {
    if (t.text().empty()) return true;
    float scale = std::sqrt(std::abs(toScreen.determinant()));
    TextStyle st;
    st.pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(t.fontSize()) * scale)));
    st.bold = t.fontStyle() == FontStyle::Bold || t.fontStyle() == FontStyle::BoldAndItalic;
    st.lineSpacing = t.lineSpacing();
    if (t.bestFit())
        st.minPixelSize =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(t.minFontSize()) * scale)));
    TableFont font;
    return FitText(t.text(), st, rect.width * scale, rect.height * scale, font).fits;
}

nlohmann::json DumpLayout(World& w) {
    nlohmann::json out = nlohmann::json::array();
    auto& events = w.system<EventSystem>();
    // A copy: the hit tests below collect the elements again.
    std::vector<UiElement> elements = events.CollectElements();
    const UiRect screen{0, 0, static_cast<float>(Screen::width()),
                        static_cast<float>(Screen::height())};
    for (const UiElement& e : elements) {
        Graphic* g = e.graphic;
        UiRect box = e.toScreen.Bounds(e.rect);
        if (box.width < 0.5f || box.height < 0.5f) continue;  // collapsed: nothing to see or touch
        if (box.xMax() <= screen.xMin() || box.xMin() >= screen.xMax() ||
            box.yMax() <= screen.yMin() || box.yMin() >= screen.yMax())
            continue;  // wholly off the screen
        auto* text = ComponentCast<Text>(g);
        if (text && text->text().empty()) continue;
        if (!text && !g->raycastTarget() && g->color().a <= 0.0f) continue;
        GameObject* go = g->gameObject();
        nlohmann::json el = {{"path", go->path()},
                             {"kind", text ? "text" : "image"},
                             {"rect", RectJson(box)},
                             {"touch", g->raycastTarget()}};
        const Color& c = g->color();
        el["color"] = {c.r, c.g, c.b, c.a};
        if (text) {
            el["text"] = text->text();
            el["fits"] = TextFitsBox(*text, e.toScreen, e.rect);
        } else if (auto* img = ComponentCast<Image>(g)) {
            if (!img->sprite().empty()) el["sprite"] = img->sprite().name;
            if (img->type() == ImageType::Sliced) el["sliced"] = true;
        }
        auto* button = go->GetComponent<Button>();
        if (button && button->isActiveAndEnabled() && button->interactable() &&
            g->raycastTarget()) {
            el["button"] = true;
            GameObject* hit = events.Raycast(box.center());
            if (hit && hit != go && !hit->transform()->IsChildOf(go->transform()))
                el["coveredBy"] = hit->path();
            else if (!hit)
                el["coveredBy"] = "";
        }
        out.push_back(std::move(el));
    }
    return out;
}

nlohmann::json DumpUi(World& w) {
    nlohmann::json texts = nlohmann::json::object();
    nlohmann::json buttons = nlohmann::json::array();
    nlohmann::json images = nlohmann::json::array();
    for (GameObject* go : w.AllObjects()) {
        if (!go->activeInHierarchy()) continue;
        std::string path;
        for (auto& c : go->components()) {
            if (auto* img = ComponentCast<Image>(c.get())) {
                if (path.empty()) path = go->path();
                images.push_back({{"path", path},
                                  {"sprite", img->sprite().name},
                                  {"fill", img->fillAmount()},
                                  {"visible", ImageVisible(img)}});
            }
            if (auto* t = ComponentCast<Text>(c.get()); t && t->isActiveAndEnabled()) {
                if (path.empty()) path = go->path();
                // Two siblings of one name would share a path: number the later ones.
                std::string key = path;
                for (int n = 2; texts.contains(key); ++n) key = fmt::format("{}#{}", path, n);
                texts[key] = t->text();
            }
            if (auto* b = ComponentCast<Button>(c.get());
                b && b->isActiveAndEnabled() && b->interactable()) {
                if (path.empty()) path = go->path();
                buttons.push_back(path);
            }
        }
    }
    return {{"texts", texts},
            {"buttons", buttons},
            {"images", images},
            {"screen", {Screen::width(), Screen::height()}},
            {"layout", DumpLayout(w)}};
}

// A query with a slash must match the whole path or its tail after a slash. "Page/Close" matches
// "Root/Page/Close", where the character before the tail is a slash, but not
// "Root/HomePage/Close", where it is "e".
static bool Matches(GameObject* go, const std::string& nameOrPath) {
    if (go->name() == nameOrPath) return true;
    if (nameOrPath.find('/') == std::string::npos) return false;
    std::string p = go->path();
    return p == nameOrPath ||
           (p.size() > nameOrPath.size() &&
            p.compare(p.size() - nameOrPath.size(), nameOrPath.size(), nameOrPath) == 0 &&
            p[p.size() - nameOrPath.size() - 1] == '/');
}

GameObject* FindObject(World& w, const std::string& nameOrPath, bool includeInactive) {
    GameObject* inactive = nullptr;
    for (GameObject* go : w.AllObjects()) {
        if (go->destroyRequested() || !Matches(go, nameOrPath)) continue;
        if (go->activeInHierarchy()) return go;
        // Remembered rather than returned, since an active match may still come later in the list.
        if (!inactive) inactive = go;
    }
    return includeInactive ? inactive : nullptr;
}

std::string LocatePress(World& w, const std::string& nameOrPath, Vector2& centre,
                        std::string& warning) {
    warning.clear();
    // Inactive objects are included so that the caller hears "is not active" rather than "no
    // object of that name".
    GameObject* go = FindObject(w, nameOrPath, true);
    if (!go) return "no object of that name";
    if (!go->activeInHierarchy()) return fmt::format("\"{}\" is not active", go->path());
    Canvas* canvas = go->GetComponentInParent<Canvas>();
    if (!canvas) return fmt::format("\"{}\" is not on a canvas", go->path());
    for (Transform* t = go->transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && !c->enabled())
            return fmt::format("its canvas \"{}\" is disabled", t->gameObject()->path());
    auto frame = ResolveFrame(go);
    Affine2D inv;
    // The inverse itself is not used: inverting only tells whether the frame has collapsed.
    if (!frame.toScreen.Invert(inv)) return fmt::format("\"{}\" is scaled to nothing", go->path());
    centre = frame.toScreen.Apply(frame.localRect().center());
    // A hit on a child, such as a caption, is no obstruction. Either warning still leaves the
    // returned reason empty, so the press counts as possible.
    GameObject* hit = w.system<EventSystem>().Raycast(centre);
    if (!hit)
        warning = "takes no touches at its centre";
    else if (hit != go && !hit->transform()->IsChildOf(go->transform()))
        warning = fmt::format("is covered by \"{}\"", hit->path());
    return {};
}

void InstallDumpAndPresses() {
    StateDump::Register("ui", [](World& w) { return DumpUi(w); });
    InputSystem::SetButtonLocator([](World& w, const std::string& n, Vector2& c,
                                     std::string& warn) { return LocatePress(w, n, c, warn); });
}

}  // namespace sr::ui
