#include "ingame/camera/SmooothFollowCamera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void SmooothFollowCamera::Describe(TypeInfo<SmooothFollowCamera>& t) {
    t.field("PlayerPos", &SmooothFollowCamera::PlayerPos)
        .field("target", &SmooothFollowCamera::target)
        .field("distance", &SmooothFollowCamera::distance)
        .field("height", &SmooothFollowCamera::height)
        .field("heightDamping", &SmooothFollowCamera::heightDamping)
        .field("rotationDamping", &SmooothFollowCamera::rotationDamping)
        .field("MoveBackPos", &SmooothFollowCamera::MoveBackPos)
        .field("isSideView", &SmooothFollowCamera::isSideView);
}

void SmooothFollowCamera::LateUpdate() {
    isSideView = true;
    Transform* self = transform();
    if (MoveBackPos)
        self->setPosition(V3::Lerp(self->position(), MoveBackPos->transform()->position(),
                                   Time::deltaTime() * 5.0f));
    if (target) self->LookAt(target->transform()->position());
}

}  // namespace sr
