#include "ingame/SmooothFollowCamera.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(SmooothFollowCamera)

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

void SmooothFollowCamera::LateUpdate() {}

}  // namespace sr
