#include "ingame/camera/CameraRotate.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace sr {

namespace {

constexpr float kStep = 0.02f;

// Straight blend of two rotations along the shorter way, normalised.
Quaternion Nlerp(const Quaternion& a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(Quaternion(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t,
                                     a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
}

}  // namespace

void CameraRotate::Describe(TypeInfo<CameraRotate>& t) {
    t.field("targetObject", &CameraRotate::targetObject)
        .field("targetOffset", &CameraRotate::targetOffset)
        .field("averageDistance", &CameraRotate::averageDistance)
        .field("maxDistance", &CameraRotate::maxDistance)
        .field("minDistance", &CameraRotate::minDistance)
        .field("xSpeed", &CameraRotate::xSpeed)
        .field("ySpeed", &CameraRotate::ySpeed)
        .field("yMinLimit", &CameraRotate::yMinLimit)
        .field("yMaxLimit", &CameraRotate::yMaxLimit)
        .field("zoomSpeed", &CameraRotate::zoomSpeed)
        .field("panSpeed", &CameraRotate::panSpeed)
        .field("zoomDampening", &CameraRotate::zoomDampening)
        .field("rotateOnOff", &CameraRotate::rotateOnOff);
}

float CameraRotate::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return Mathf::Clamp(angle, min, max);
}

Vector3 CameraRotate::TargetPosition() const {
    return targetObject ? targetObject->transform()->position() : Vector3(0.0f);
}

void CameraRotate::Start() { Init(); }
void CameraRotate::OnEnable() { Init(); }

void CameraRotate::Init() {
    Transform* cam = transform();
    if (!targetObject) {
        if (World* w = gameObject()->world()) {
            GameObject* go = w->CreateGameObject("Cam Target");
            go->transform()->setPosition(cam->position() + cam->forward() * averageDistance);
            targetObject = go;
        }
    }
    currentDistance = desiredDistance = averageDistance;
    position = cam->position();
    rotation = currentRotation = desiredRotation = cam->rotation();
    xDeg = V3::Angle(Vec3::right, cam->right());
    yDeg = V3::Angle(Vec3::up, cam->up());
    position = TargetPosition() - (rotation * Vec3::forward * currentDistance + targetOffset);
}

void CameraRotate::LateUpdate() {
    Transform* cam = transform();
    bool zoomDrag = Input::GetMouseButton(2) && Input::GetKey(KeyCode::LeftAlt) &&
                    Input::GetKey(KeyCode::LeftControl);
    if (zoomDrag) {
        desiredDistance += Input::GetAxis("Mouse Y") * -kStep * static_cast<float>(zoomSpeed) *
                           0.125f * std::fabs(desiredDistance);
    } else if (Input::GetMouseButton(0)) {
        xDeg += Input::GetAxis("Mouse X") * xSpeed * kStep;
        yDeg -= Input::GetAxis("Mouse Y") * ySpeed * kStep;
        yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
        desiredRotation = Quat::Euler(yDeg, xDeg, 0.0f);
        currentRotation = cam->rotation();
        rotation = Nlerp(currentRotation, desiredRotation, kStep * zoomDampening);
        cam->setRotation(rotation);
        idleTimer = idleSmooth = 0.0f;
    } else {
        idleTimer += kStep;
        if (idleTimer > rotateOnOff && rotateOnOff > 0.0f) {
            idleSmooth = Mathf::Clamp(idleSmooth + (idleSmooth + kStep) * 0.005f, 0.0f, 1.0f);
            xDeg += xSpeed * 0.001f * idleSmooth;
        }
        yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
        desiredRotation = Quat::Euler(yDeg, xDeg, 0.0f);
        rotation = Nlerp(cam->rotation(), desiredRotation, kStep * zoomDampening * 2.0f);
        cam->setRotation(rotation);
    }
    desiredDistance -= Input::GetAxis("Mouse ScrollWheel") * kStep * static_cast<float>(zoomSpeed) *
                       std::fabs(desiredDistance);
    desiredDistance = Mathf::Clamp(desiredDistance, minDistance, maxDistance);
    currentDistance = Mathf::Lerp(currentDistance, desiredDistance, kStep * zoomDampening);
    position = TargetPosition() - (rotation * Vec3::forward * currentDistance + targetOffset);
    cam->setPosition(position);
}

}  // namespace sr
