#include "ingame/Blip.h"

#include <algorithm>

#include "gameplay/GAmeplayScript.h"
#include "ingame/MiniMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace sr {

void Blip::Describe(TypeInfo<Blip>& t) {
    t.field("mt_targetPosi", &Blip::mt_targetPosi)
        .field("mb_keepInBound", &Blip::mb_keepInBound)
        .field("mb_lockScale", &Blip::mb_lockScale)
        .field("mb_lockRotation", &Blip::mb_lockRotation);
}

void Blip::FollowBusIfPlayer() {
    if (gameObject()->name() != "Player") return;
    if (GAmeplayScript* g = GAmeplayScript::instance.get()) mt_targetPosi = g->gameObject();
}

void Blip::Awake() {
    mscript_map = GetComponentInParent<MiniMap>();
    mrect_posi = RectTransform::Of(gameObject());
    FollowBusIfPlayer();
}

void Blip::Start() { FollowBusIfPlayer(); }

void Blip::Show(bool on) {
    if (on == shown_) return;
    shown_ = on;
    for (Graphic* g : gameObject()->GetComponentsInChildren<Graphic>(true)) g->setEnabled(on);
}

void Blip::LateUpdate() {
    // The bus may start after the map's markers in a level built at once.
    if (!mt_targetPosi && gameObject()->name() == "Player") mt_targetPosi = MiniMap::PlayerBus();
    GameObject* target = mt_targetPosi.get();
    if (!target) {
        // Gone, or in a level this scene has not built: nothing to show where it is.
        if (gameObject()->name() != "Player") Show(false);
        return;
    }
    MiniMap* map = mscript_map.get();
    if (!map) return;
    Show(target->activeInHierarchy());
    // A hidden marker is placed again the frame it shows: most of a scene's markers
    // belong to levels not being played.
    if (!shown_) return;
    const Transform* tt = target->transform();
    Vector2 q = map->TransformPosition(tt->position());
    Transform* self = transform();
    if (mb_keepInBound) {
        q = map->ClampInMap(q);
        // The whole marker, not only its centre, inside the frame's opening.
        float radius = 0.0f;
        if (RectTransform* rt = mrect_posi.get()) {
            float scale = mb_lockScale ? self->localScale().x : map->mf_zoomLevel;
            radius = 0.5f * std::max(rt->sizeDelta().x, rt->sizeDelta().y) * scale;
        }
        q = map->KeepInsideFrame(q, radius);
    }
    if (!mb_lockScale) self->setLocalScale({map->mf_zoomLevel, map->mf_zoomLevel, 1.0f});
    if (!mb_lockRotation) self->setLocalEulerAngles(map->TransformRotation(tt->eulerAngles()));
    self->setLocalPosition({q.x, q.y, 0.0f});
}

}  // namespace sr
