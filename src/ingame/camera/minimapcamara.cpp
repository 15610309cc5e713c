#include "ingame/camera/minimapcamara.h"

#include "gameplay/LevelManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/render/Camera.h"
#include "platform/render/ElementViewport.h"

namespace sr {

void minimapcamara::Describe(TypeInfo<minimapcamara>& t) {
    t.field("_goTarget", &minimapcamara::_goTarget)
        .field("mfCamraHeight", &minimapcamara::mfCamraHeight)
        .field("mfPLayerRotation", &minimapcamara::mfPLayerRotation)
        .field("_mfSpeed", &minimapcamara::_mfSpeed)
        .field("_viewRect", &minimapcamara::_viewRect);
}

void minimapcamara::Start() {
    if (LevelManagerScript* lm = LevelManagerScript::Instance.get())
        if (GameObject* car = lm->_goPlayerCar.get()) _goTarget = car;
}

void minimapcamara::Update() {
    GameObject* target = _goTarget.get();
    if (!target) return;
    Transform* self = transform();
    const Transform* tt = target->transform();
    Vector3 p = tt->position();
    self->setPosition(
        V3::Lerp(self->position(), {p.x, mfCamraHeight, p.z}, Time::deltaTime() * _mfSpeed));
    Vector3 own = self->eulerAngles();
    self->setEulerAngles({own.x, tt->eulerAngles().y, own.z});
}

void minimapcamara::LateUpdate() {
    // After the interface has been laid out for this frame's screen size.
    if (Camera* cam = gameObject()->GetComponent<Camera>())
        FitCameraToElement(*cam, _viewRect.get());
}

}  // namespace sr
