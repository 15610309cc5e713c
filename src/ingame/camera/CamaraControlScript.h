#pragma once
// A smoothed mouse-look for an object (and, when set, a body that turns with it about
// its own up axis), for builds with a pointer device.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class CamaraControlScript : public Behaviour {
  public:
    static void Describe(TypeInfo<CamaraControlScript>& t);

    Vector2 _VmouseAbsolute{0.0f};  // accumulated look angles, degrees
    Vector2 _VsmoothMouse{0.0f};
    Vector2 _VclampIndegrees{360.0f, 180.0f};
    bool lockCursor = false;
    Vector2 Vsensitivity{2.0f, 2.0f};
    Vector2 Vsmoothing{3.0f, 3.0f};
    Vector2 VtargetDirection{0.0f};           // Euler angles the look starts from
    Vector2 VtargetCharacterDirection{0.0f};  // the body's
    ObjPtr<GameObject> Gtarget;               // optional body

    void Start() override;
    void Update() override;
};

}  // namespace sr
