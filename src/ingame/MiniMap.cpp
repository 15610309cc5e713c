#include "ingame/MiniMap.h"

#include <algorithm>

#include "gameplay/GAmeplayScript.h"
#include "gameplay/LevelManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

namespace sr {

void MiniMap::Describe(TypeInfo<MiniMap>& t) {
    t.field("mt_target", &MiniMap::mt_target)
        .field("mf_zoomLevel", &MiniMap::mf_zoomLevel)
        .field("xRot", &MiniMap::xRot)
        .field("yRot", &MiniMap::yRot)
        .field("mf_frameInset", &MiniMap::mf_frameInset)
        .field("mf_frameCorner", &MiniMap::mf_frameCorner);
}

GameObject* MiniMap::PlayerBus() {
    if (GAmeplayScript* g = GAmeplayScript::instance.get()) return g->gameObject();
    if (LevelManagerScript* lm = LevelManagerScript::Instance.get()) return lm->_goPlayerCar.get();
    return nullptr;
}

void MiniMap::Awake() {
    if (LevelManagerScript* lm = LevelManagerScript::Instance.get())
        if (GameObject* car = lm->_goPlayerCar.get()) mt_target = car;
    // Checked last so that it wins over the level manager's car, the same preference as in
    // PlayerBus.
    if (GAmeplayScript* g = GAmeplayScript::instance.get()) mt_target = g->gameObject();
}

void MiniMap::Start() {
    if (!mt_target) mt_target = PlayerBus();
}

void MiniMap::LateUpdate() {
    // The bus may come after the map (a level built later, a test placing it).
    if (!mt_target) mt_target = PlayerBus();
    if (!mt_target) return;
    const Transform* t = mt_target->transform();
    Vector3 r = t->right(), f = t->forward();
    // For a bus facing world +x, right is (0, 0, -1), so xRot is (0, 1) and yRot is (-1, 0). A
    // point 10 units ahead then lands at (0, 10), straight up at zoom 1.
    xRot = {r.x, -r.z};
    yRot = {-f.x, f.z};
}

Vector2 MiniMap::TransformPosition(const Vector3& world) const {
    Vector3 centre = mt_target ? mt_target->transform()->position() : Vector3(0.0f);
    Vector3 d = world - centre;
    return (d.x * xRot + d.z * yRot) * mf_zoomLevel;
}

Vector3 MiniMap::TransformRotation(const Vector3& worldEuler) const {
    float yaw = mt_target ? mt_target->transform()->eulerAngles().y : 0.0f;
    // An object with the same yaw as the target gets 0 and so points up, like the bus.
    return {0.0f, 0.0f, yaw - worldEuler.y};
}

Vector2 MiniMap::ClampInMap(const Vector2& q) {
    RectTransform* rt = RectTransform::Of(gameObject());
    if (!rt) return q;
    World* w = gameObject()->world();
    const RectStamp now{w ? w->structureVersion() : 0, RectTransform::layoutVersion(),
                        Screen::width(), Screen::height()};
    // Without a world the stamp can't reflect object changes, so the rectangle is read on each
    // call.
    if (!w || now != rectStamp_) {
        rect_ = rt->rect();
        rectStamp_ = now;
    }
    return glm::max(glm::min(q, rect_.max()), rect_.min());
}

Vector2 MiniMap::KeepInsideFrame(const Vector2& q, float radius) {
    if (mf_frameInset <= 0.0f && mf_frameCorner <= 0.0f) return q;  // a map without a frame
    ClampInMap(q);  // brings the kept rectangle up to date
    const float in = mf_frameInset + radius;
    Vector2 lo = rect_.min() + Vector2(in), hi = rect_.max() - Vector2(in);
    if (lo.x > hi.x || lo.y > hi.y) return rect_.center();
    Vector2 p = glm::clamp(q, lo, hi);
    const float r = std::min(std::max(0.0f, mf_frameCorner - radius),
                             0.5f * std::min(hi.x - lo.x, hi.y - lo.y));
    if (r <= 0.0f) return p;
    // In a corner, onto the arc of the opening's rounded corner.
    Vector2 c = glm::clamp(p, lo + Vector2(r), hi - Vector2(r));
    Vector2 d = p - c;
    float len = glm::length(d);
    return len > r ? c + d * (r / len) : p;
}

}  // namespace sr
