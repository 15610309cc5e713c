#include "platform/ui/SaveNotice.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Text.h"

namespace sr {

namespace {

// A strip along the top of the screen, over everything else.
nlohmann::json BannerData(const std::string& message) {
    using nlohmann::json;
    // The strip's anchors span the full top edge, so sizeDelta {0, 84} means full width and 84
    // units high, hanging down from its top pivot. The message fills the strip, less 20 units on
    // each side from the -40.
    return json{
        {"name", "SaveNotice"},
        {"components", json::array({{{"type", "Canvas"}, {"sortingOrder", 30000}}})},
        {"children",
         json::array({{{"name", "Banner"},
                       {"components",
                        json::array({{{"type", "RectTransform"},
                                      {"anchorMin", {0.0, 1.0}},
                                      {"anchorMax", {1.0, 1.0}},
                                      {"pivot", {0.5, 1.0}},
                                      {"sizeDelta", {0, 84}}},
                                     {{"type", "Image"}, {"color", {0.45, 0.05, 0.05, 0.9}}}})},
                       {"children",
                        json::array({{{"name", "Message"},
                                      {"components",
                                       json::array({{{"type", "RectTransform"},
                                                     {"anchorMin", {0.0, 0.0}},
                                                     {"anchorMax", {1.0, 1.0}},
                                                     {"sizeDelta", {-40, 0}}},
                                                    {{"type", "Text"},
                                                     {"text", message},
                                                     {"fontSize", 36},
                                                     {"alignment", "MiddleCenter"},
                                                     {"color", {1.0, 1.0, 1.0, 1.0}}}})}}})}}})}};
}

}  // namespace

std::string SaveNotice::Message(const std::string& reason) {
    return "Progress is not being saved: " + reason;
}

void SaveNotice::OnFrameEnd() {
    PrefStore* store = Prefs::Current();
    // A try for another game's lock costs no wait: while that is all writes wait for,
    // each frame tries, so they are saved the moment it lets go.
    if (store && store->waitingForLock()) store->Flush();
    const std::string reason = store ? store->notSavingReason() : std::string();
    if (reason.empty()) {
        reason_.clear();
        framesSinceRetry_ = 0;
        Hide();
        return;
    }
    if (reason != reason_) {
        reason_ = reason;
        Show(reason);
    } else if (banner_ && Time::unscaledTime() - shownAt_ >= kShowSeconds) {
        Hide();
    }
    if (++framesSinceRetry_ >= kRetryFrames) {
        framesSinceRetry_ = 0;
        store->Flush();
    }
}

void SaveNotice::Show(const std::string& reason) {
    // Removes the previous banner, and must precede the next line because Hide() clears shown_.
    Hide();
    shown_ = Message(reason);
    shownAt_ = Time::unscaledTime();
    PrefabRef data{"SaveNotice", std::make_shared<const nlohmann::json>(BannerData(shown_))};
    GameObject* go = SceneLoader::Instantiate(*world_, data, nullptr, nullptr, nullptr);
    if (!go) return;
    world_->DontDestroyOnLoad(go);
    banner_ = go;
}

void SaveNotice::Hide() {
    shown_.clear();
    if (GameObject* go = banner_.get()) world_->Destroy(go);
    banner_ = nullptr;
}

}  // namespace sr
