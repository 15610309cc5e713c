#include "pages/CoinsNotice.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "gameplay/Coins.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace sr {

namespace {

nlohmann::json Element(const char* name, std::initializer_list<float> pos,
                       std::initializer_list<float> size, nlohmann::json graphic,
                       nlohmann::json children = nlohmann::json::array()) {
    std::vector<float> p(pos), s(size);
    return {{"name", name},
            {"components", nlohmann::json::array({{{"type", "RectTransform"},
                                                   {"anchoredPosition", {p[0], p[1]}},
                                                   {"sizeDelta", {s[0], s[1]}}},
                                                  std::move(graphic)})},
            {"children", std::move(children)}};
}

// A dark badge under the clock and the task line, over every page; it takes no touches.
nlohmann::json BadgeData(const std::string& message) {
    using nlohmann::json;
    json badge = Element(
        "Badge", {0, -300}, {480, 110},
        {{"type", "Image"},
         {"sprite", "ui/panel"},
         {"imageType", "Sliced"},
         {"color", {0.08, 0.11, 0.2, 0.95}},
         {"raycastTarget", false}},
        json::array(
            {Element("CoinIcon", {-170, 0}, {80, 80},
                     {{"type", "Image"}, {"sprite", "icons/coin"}, {"raycastTarget", false}}),
             Element("Amount", {45, 0}, {340, 100},
                     {{"type", "Text"},
                      {"text", message},
                      {"fontSize", 50},
                      {"fontStyle", "Bold"},
                      {"bestFit", true},
                      {"minFontSize", 30},
                      {"alignment", "MiddleCenter"},
                      {"color", {1.0, 0.8, 0.15, 1.0}}})}));
    // Hung from the top edge's middle, whatever the screen's shape.
    badge["components"][0]["anchorMin"] = {0.5, 1.0};
    badge["components"][0]["anchorMax"] = {0.5, 1.0};
    return json{{"name", "CoinsNotice"},
                {"components", json::array({{{"type", "Canvas"}, {"sortingOrder", 29000}}})},
                {"children", json::array({badge})}};
}

CoinsNotice* gListening = nullptr;

}  // namespace

CoinsNotice::CoinsNotice() {
    gListening = this;
    Coins::SetPaidListener([](int added) {
        if (gListening) gListening->pending_ += added;
    });
}

CoinsNotice::~CoinsNotice() {
    if (gListening != this) return;
    gListening = nullptr;
    Coins::SetPaidListener(nullptr);
}

std::string CoinsNotice::Message(int coins) { return "+" + std::to_string(coins) + " coins"; }

void CoinsNotice::OnFrameEnd() {
    if (pending_ > 0) {
        // Coins landing while the badge is up join it; the count starts again.
        const int coins = (badge_ ? shown_ : 0) + pending_;
        pending_ = 0;
        Show(coins);
    }
    GameObject* go = badge_.get();
    if (!go) return;
    const float age = Time::unscaledTime() - shownAt_;
    if (age >= kShowSeconds) {
        Hide();
        return;
    }
    // Pops up quickly, fades over its last moments.
    const float grow = std::min(1.0f, age / kGrowSeconds);
    const float alpha = std::clamp((kShowSeconds - age) / kFadeSeconds, 0.0f, 1.0f);
    if (GameObject* b = go->transform()->childCount() > 0
                            ? go->transform()->GetChild(0)->gameObject()
                            : nullptr) {
        b->transform()->setLocalScale(Vector3(0.7f + 0.3f * grow, 0.7f + 0.3f * grow, 1.0f));
        for (Graphic* g : b->GetComponentsInChildren<Graphic>()) {
            Color c = g->color();
            c.a = ComponentCast<Text>(g) ? alpha : alpha * 0.95f;
            g->setColor(c);
        }
    }
}

void CoinsNotice::Show(int coins) {
    Hide();
    shown_ = coins;
    shownAt_ = Time::unscaledTime();
    PrefabRef data{"CoinsNotice",
                   std::make_shared<const nlohmann::json>(BadgeData(Message(coins)))};
    GameObject* go = SceneLoader::Instantiate(*world_, data, nullptr, nullptr, nullptr);
    if (!go) return;
    world_->DontDestroyOnLoad(go);
    badge_ = go;
}

void CoinsNotice::Hide() {
    shown_ = 0;
    if (GameObject* go = badge_.get()) world_->Destroy(go);
    badge_ = nullptr;
}

}  // namespace sr
