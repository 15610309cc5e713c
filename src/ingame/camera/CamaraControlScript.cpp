#include "ingame/camera/CamaraControlScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/Input.h"

namespace sr {

void CamaraControlScript::Describe(TypeInfo<CamaraControlScript>& t) {
    t.field("_VmouseAbsolute", &CamaraControlScript::_VmouseAbsolute)
        .field("_VsmoothMouse", &CamaraControlScript::_VsmoothMouse)
        .field("_VclampIndegrees", &CamaraControlScript::_VclampIndegrees)
        .field("lockCursor", &CamaraControlScript::lockCursor)
        .field("Vsensitivity", &CamaraControlScript::Vsensitivity)
        .field("Vsmoothing", &CamaraControlScript::Vsmoothing)
        .field("VtargetDirection", &CamaraControlScript::VtargetDirection)
        .field("VtargetCharacterDirection", &CamaraControlScript::VtargetCharacterDirection)
        .field("Gtarget", &CamaraControlScript::Gtarget);
}

void CamaraControlScript::Start() {
    Vector3 e = transform()->localEulerAngles();
    VtargetDirection = {e.x, e.y};
    if (GameObject* body = Gtarget.get()) {
        Vector3 b = body->transform()->localEulerAngles();
        VtargetCharacterDirection = {b.x, b.y};
    }
}

void CamaraControlScript::Update() {
    // The pointer motion axes read relative motion, so the cursor need not be held.
    Quaternion targetOrientation = Quat::Euler(VtargetDirection.x, VtargetDirection.y, 0.0f);
    Quaternion targetCharacterOrientation =
        Quat::Euler(VtargetCharacterDirection.x, VtargetCharacterDirection.y, 0.0f);
    Vector2 delta(Input::GetAxisRaw("Mouse X"), Input::GetAxisRaw("Mouse Y"));
    delta *= Vector2(Vsensitivity.x * Vsmoothing.x, Vsensitivity.y * Vsmoothing.y);
    _VsmoothMouse.x = Mathf::Lerp(_VsmoothMouse.x, delta.x, 1.0f / Vsmoothing.x);
    _VsmoothMouse.y = Mathf::Lerp(_VsmoothMouse.y, delta.y, 1.0f / Vsmoothing.y);
    _VmouseAbsolute += _VsmoothMouse;
    if (_VclampIndegrees.x < 360.0f)
        _VmouseAbsolute.x =
            Mathf::Clamp(_VmouseAbsolute.x, -_VclampIndegrees.x * 0.5f, _VclampIndegrees.x * 0.5f);
    Transform* t = transform();
    t->setLocalRotation(Quat::AngleAxis(-_VmouseAbsolute.y, targetOrientation * Vec3::right));
    // Clamped after the pitch is applied: this frame's pitch uses the value before.
    if (_VclampIndegrees.y < 360.0f)
        _VmouseAbsolute.y =
            Mathf::Clamp(_VmouseAbsolute.y, -_VclampIndegrees.y * 0.5f, _VclampIndegrees.y * 0.5f);
    t->setLocalRotation(t->localRotation() * targetOrientation);
    if (GameObject* body = Gtarget.get()) {
        Transform* b = body->transform();
        b->setLocalRotation(Quat::AngleAxis(_VmouseAbsolute.x, b->up()) *
                            targetCharacterOrientation);
    } else {
        Quaternion yRotation =
            Quat::AngleAxis(_VmouseAbsolute.x, t->InverseTransformDirection(Vec3::up));
        t->setLocalRotation(t->localRotation() * yRotation);
    }
}

}  // namespace sr
