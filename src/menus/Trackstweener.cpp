#include "menus/Trackstweener.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace sr {

void Trackstweener::Describe(TypeInfo<Trackstweener>& t) {
    t.field("movefrom_obj", &Trackstweener::movefrom_obj)
        .field("fromLeft_obj", &Trackstweener::fromLeft_obj)
        .field("fromRight_obj", &Trackstweener::fromRight_obj)
        .field("fromDown_obj", &Trackstweener::fromDown_obj)
        .field("scalefrom_obj", &Trackstweener::scalefrom_obj)
        .field("val", &Trackstweener::val);
}

namespace {
constexpr float kFlyTime = 0.3f;
// Delay in seconds for slot i: with step 0.1, slots 0, 1 and 2 wait 0.2, 0.3 and 0.4. Empty slots
// count too and leave a gap in the rhythm.
float Stagger(size_t i, float step) { return 0.2f + step * static_cast<float>(i); }
}  // namespace

void Trackstweener::Remember(GameObject* go) {
    // Starts and homes are read in screen space: lay the element's canvas out first.
    if (auto* rt = RectTransform::Of(go)) rt->SyncNow();
    // An element listed twice keeps its first home, since a later reading could be taken after a
    // tween has already displaced it.
    for (auto& h : homes_)
        if (h.go.get() == go) return;
    homes_.push_back({go, go->transform()->position(), go->transform()->localScale()});
}

void Trackstweener::OnEnable() {
    const float d = static_cast<float>(val);
    auto empty = [this](const char* list, size_t i) {
        Log::Warning("Trackstweener on \"{}\": {}[{}] is empty", gameObject()->path(), list, i);
    };
    for (size_t i = 0; i < movefrom_obj.size(); ++i) {
        GameObject* go = movefrom_obj[i].get();
        if (!go) continue;
        Remember(go);
        // The computed value is the start and the current place the end: at y 50 with val 300, the
        // element travels from 350 to 50.
        Tween::MoveFrom(go)
            .y(go->transform()->position().y + d)
            .time(kFlyTime)
            .delay(Stagger(i, 0.1f));
    }
    for (size_t i = 0; i < fromLeft_obj.size(); ++i) {
        GameObject* go = fromLeft_obj[i].get();
        if (!go) continue;
        Remember(go);
        Tween::MoveFrom(go)
            .x(go->transform()->position().x - d)
            .time(kFlyTime)
            .delay(Stagger(i, 0.1f));
    }
    for (size_t i = 0; i < scalefrom_obj.size(); ++i) {
        GameObject* go = scalefrom_obj[i].get();
        if (!go) {
            empty("scalefrom_obj", i);
            continue;
        }
        Remember(go);
        // The end is the element's current scale; easeOutBack overshoots it slightly before
        // settling.
        Tween::ScaleFrom(go, Vector3(0.0f))
            .time(kFlyTime)
            .delay(Stagger(i, 0.1f))
            .ease(EaseType::easeOutBack);
    }
    for (size_t i = 0; i < fromDown_obj.size(); ++i) {
        GameObject* go = fromDown_obj[i].get();
        if (!go) {
            empty("fromDown_obj", i);
            continue;
        }
        const Vector3 lp = go->transform()->localPosition();
        Log::Info("{} :a: ({:.1f}, {:.1f}, {:.1f})", go->name(), lp.x, lp.y, lp.z);
        Remember(go);
        Tween::MoveFrom(go)
            .y(go->transform()->position().y - d)
            .time(kFlyTime)
            .delay(Stagger(i, 0.1f));
    }
    // The right-hand list always comes from a fixed 1000 units, whatever `val` says.
    for (size_t i = 0; i < fromRight_obj.size(); ++i) {
        GameObject* go = fromRight_obj[i].get();
        if (!go) continue;
        Remember(go);
        Tween::MoveFrom(go)
            .x(go->transform()->position().x + 1000.0f)
            .time(kFlyTime)
            .delay(Stagger(i, 0.2f));
    }
}

void Trackstweener::OnDisable() {
    for (auto& h : homes_) {
        GameObject* go = h.go.get();
        if (!go) continue;
        // Stopped before the home is written back, or a running tween could move the element
        // again.
        Tween::Stop(go);
        go->transform()->setPosition(h.position);
        go->transform()->setLocalScale(h.scale);
    }
    homes_.clear();
}

}  // namespace sr
