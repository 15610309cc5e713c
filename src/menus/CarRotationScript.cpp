#include "menus/CarRotationScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/Input.h"

namespace sr {

void CarRotationScript::Describe(TypeInfo<CarRotationScript>& t) {
    t.field("MbTouched", &CarRotationScript::MbTouched);
}

void CarRotationScript::Start() { MbTouched = false; }

void CarRotationScript::Update() {
    if (Input::GetMouseButtonDown(0)) MbTouched = true;
    // Tested after the press, so a tap within one frame ends as released.
    if (Input::GetMouseButtonUp(0)) MbTouched = false;
    if (!MbTouched) gameObject()->transform()->Rotate(Vector3(0.0f, kDegreesPerFrame, 0.0f));
}

}  // namespace sr
