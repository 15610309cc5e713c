#pragma once
// An orbit camera round a target: the left mouse button drags it round, the wheel (or
// Alt+Ctrl with the middle button) zooms, and after a while without input it turns by
// itself, slowly gathering speed. Each frame's step is a fixed 0.02, not the frame time,
// so the orbit moves the same on every machine frame for frame.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class CameraRotate : public Behaviour {
  public:
    static void Describe(TypeInfo<CameraRotate>& t);

    ObjPtr<GameObject> targetObject;
    Vector3 targetOffset{0.0f};
    float averageDistance = 5.0f;
    float maxDistance = 20.0f;
    float minDistance = 0.6f;
    float xSpeed = 200.0f;
    float ySpeed = 200.0f;
    int yMinLimit = -80;
    int yMaxLimit = 80;
    int zoomSpeed = 40;
    float panSpeed = 0.3f;
    float zoomDampening = 5.0f;
    // idle seconds before the turn by itself; 0 or less: never
    float rotateOnOff = 1.0f;

    float xDeg = 0.0f, yDeg = 0.0f;
    float currentDistance = 0.0f, desiredDistance = 0.0f;
    Quaternion currentRotation{1, 0, 0, 0}, desiredRotation{1, 0, 0, 0}, rotation{1, 0, 0, 0};
    Vector3 position{0.0f};
    float idleTimer = 0.0f, idleSmooth = 0.0f;

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

    static float ClampAngle(float angle, float min, float max);

  private:
    void Init();
    Vector3 TargetPosition() const;
};

}  // namespace sr
