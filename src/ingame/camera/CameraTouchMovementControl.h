#pragma once
// On the camera pivot: a one-finger drag in the middle half of the screen turns the
// pivot (yaw and pitch), with momentum that dies away once the finger lifts; the pivot's
// local position eases toward a set point. Drags that start over the side controls
// (wheel, pedals) never turn it.
#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/EnumTable.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

SR_ENUM(eCAMERA_MODE, FreeHand = 0, Static = 1)

class CameraTouchMovementControl : public Behaviour {
  public:
    static void Describe(TypeInfo<CameraTouchMovementControl>& t);

    static inline LiveInstance<CameraTouchMovementControl> Instance;  // the live control

    bool isSingleTouchEnabled = false;     // a drag that began in the middle strip goes on
    bool isMultiTouchEnabled = false;      // both of two touches in the middle strip
    Vector3 initialPos{0.0f};              // pointer position at the last drag step
    float xDiff = 0.0f, yDiff = 0.0f;      // pointer movement since then, pixels
    float xOffset = 0.0f, yOffset = 0.0f;  // turn rates, degrees per frame
    Vector3 eulerAngle{0.0f};
    float response = 0.1f;  // degrees per pixel of drag
    float yMinLimit = 10.0f, yMaxLimit = 80.0f;
    float touchRightLimit = 0.0f, touchLeftLimit = 0.0f;
    Vector3 targetPos{0.0f};
    float f_PosLerpSpeed = 2.0f;
    float zoomMinimum = 25.0f, zoomMaximum = 75.0f, zoomResponse = 0.1f;
    eCAMERA_MODE mode = eCAMERA_MODE::FreeHand;
    ObjPtr<GameObject> _cameraObj;
    float fieldOfView = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The per-layer culling table this control gives the main camera.
    static std::array<float, 32> CullDistances();

  private:
    bool InStrip(const Vector2& p) const { return p.x > touchLeftLimit && p.x < touchRightLimit; }
    void RecordCamera();
};

}  // namespace sr
