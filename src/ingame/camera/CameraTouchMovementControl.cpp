#include "ingame/camera/CameraTouchMovementControl.h"

#include <array>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace sr {

void CameraTouchMovementControl::Describe(TypeInfo<CameraTouchMovementControl>& t) {
    t.field("isSingleTouchEnabled", &CameraTouchMovementControl::isSingleTouchEnabled)
        .field("isMultiTouchEnabled", &CameraTouchMovementControl::isMultiTouchEnabled)
        .field("initialPos", &CameraTouchMovementControl::initialPos)
        .field("xOffset", &CameraTouchMovementControl::xOffset)
        .field("yOffset", &CameraTouchMovementControl::yOffset)
        .field("response", &CameraTouchMovementControl::response)
        .field("yMinLimit", &CameraTouchMovementControl::yMinLimit)
        .field("yMaxLimit", &CameraTouchMovementControl::yMaxLimit)
        .field("targetPos", &CameraTouchMovementControl::targetPos)
        .field("f_PosLerpSpeed", &CameraTouchMovementControl::f_PosLerpSpeed)
        .field("zoomMinimum", &CameraTouchMovementControl::zoomMinimum)
        .field("zoomMaximum", &CameraTouchMovementControl::zoomMaximum)
        .field("zoomResponse", &CameraTouchMovementControl::zoomResponse)
        .field("mode", &CameraTouchMovementControl::mode);
}

std::array<float, 32> CameraTouchMovementControl::CullDistances() {
    std::array<float, 32> d{};
    d[13] = d[19] = d[28] = 50.0f;
    return d;
}

void CameraTouchMovementControl::RecordCamera() {
    if (Camera* cam = Camera::main()) fieldOfView = cam->fieldOfView;
}

void CameraTouchMovementControl::Awake() {
    Instance.Take(this);
    Transform* t = transform();
    if (t->childCount() > 0) _cameraObj = t->GetChild(0)->gameObject();
    if (Camera* cam = Camera::main()) cam->layerCullDistances = CullDistances();
    RecordCamera();
}

void CameraTouchMovementControl::Start() {
    eulerAngle = transform()->eulerAngles();
    // Integer division in pixels, as the screen is measured.
    int w = Screen::width();
    touchLeftLimit = static_cast<float>(w / 4);
    touchRightLimit = static_cast<float>(w - w / 4);
    RecordCamera();
}

void CameraTouchMovementControl::Update() {
    const int n = Input::touchCount();
    if (n == 1) {
        Touch touch = Input::GetTouch(0);
        Vector3 pointer = Input::mousePosition();
        if (!InStrip(touch.position)) {
            isSingleTouchEnabled = false;
        } else {
            if (touch.phase == TouchPhase::Began) {
                initialPos = pointer;
                isSingleTouchEnabled = true;
            }
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
                isSingleTouchEnabled = false;
            } else if (isSingleTouchEnabled) {
                xDiff = pointer.x - initialPos.x;
                yDiff = pointer.y - initialPos.y;
                initialPos = pointer;
                if (std::fabs(xDiff) > 0.01f) xOffset = xDiff * response;
                if (std::fabs(yDiff) > 0.01f) yOffset = yDiff * response;
            }
        }
    } else if (n == 2) {
        isSingleTouchEnabled = false;
        isMultiTouchEnabled =
            InStrip(Input::GetTouch(0).position) && InStrip(Input::GetTouch(1).position);
    } else {
        isSingleTouchEnabled = false;
        isMultiTouchEnabled = false;
    }
    // Momentum: the turn goes on after the finger lifts, yaw fading slower than pitch.
    xOffset *= 0.95f;
    yOffset *= 0.9f;
    Transform* t = transform();
    eulerAngle = t->eulerAngles();
    float pitch = Mathf::Clamp(eulerAngle.x - yOffset, yMinLimit, yMaxLimit);
    float yaw = eulerAngle.y + xOffset;
    t->setEulerAngles({pitch, yaw, 0.0f});
    if (t->localPosition() != targetPos)
        t->setLocalPosition(
            V3::Lerp(t->localPosition(), targetPos, Time::deltaTime() * f_PosLerpSpeed));
}

}  // namespace sr
