#include "platform/render/ElementCamera.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/render/Camera.h"
#include "platform/render/ElementViewport.h"

namespace sr {

void ElementCamera::Describe(TypeInfo<ElementCamera>& t) {
    t.field("element", &ElementCamera::element);
}

void ElementCamera::LateUpdate() {
    // After the interface has been laid out for this frame's screen size.
    if (Camera* cam = gameObject()->GetComponent<Camera>()) FitCameraToElement(*cam, element.get());
}

}  // namespace sr
