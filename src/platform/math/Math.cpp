/*
 * Holds the longer scalar, rotation, vector and colour helpers. Angles go in and out in degrees
 * and are turned to radians only around the trigonometry. The angle helpers build on Repeat, and
 * the rotation helpers on AngleAxis and Angle. Degenerate input mostly gets a fixed answer instead
 * of a division by zero.
 */
#include "platform/math/Math.h"

#include <glm/gtx/quaternion.hpp>

namespace sr {

namespace Mathf {
// Floor makes negatives wrap upwards: Repeat(-30, 360) gives 330. The length must not be 0.
float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// PingPong(5, 3) wraps 5 within 6, then gives 3 - |5 - 3| = 1.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
// The shorter way round: from 350 to 10, -340 wraps to 20.
float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x), the decay of a critically damped spring.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance to the target caps the speed near maxSpeed.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // When the step passes the real target, land on it with zero velocity.
    if ((original - current > 0.0f) == (out > original)) {
        out = original;
        velocity = (out - original) / std::max(deltaTime, 1e-6f);
    }
    return out;
}
}  // namespace Mathf

namespace Quat {
Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * Mathf::Deg2Rad, V3::Normalized(axis));
}
// Turns about Z first, then X, then Y; ToEuler relies on this order.
Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, Vec3::up) * AngleAxis(x, Vec3::right) * AngleAxis(z, Vec3::forward);
}
Vector3 ToEuler(const Quaternion& qin) {
    Quaternion q = glm::normalize(qin);
    // Rotation matrix of q = Ry * Rx * Rz; read the angles back from its entries.
    glm::mat3 m = glm::mat3_cast(q);
    // glm is column-major: m[col][row].
    float sx = -m[2][1];
    // Rounding can push this just past 1, where asin gives NaN.
    sx = Mathf::Clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the whole turn into Y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float deg) {
        float r = Mathf::Repeat(deg, 360.0f);
        // A tiny negative angle wraps to almost 360; report it as 0.
        return r >= 359.9999f ? 0.0f : r;
    };
    return {wrap(x * Mathf::Rad2Deg), wrap(y * Mathf::Rad2Deg), wrap(z * Mathf::Rad2Deg)};
}
Quaternion LookRotation(const Vector3& forwardIn, const Vector3& upIn) {
    Vector3 f = V3::Normalized(forwardIn);
    if (glm::length(f) < 1e-6f) return Identity();
    Vector3 r = glm::cross(upIn, f);
    // With up parallel to forward the cross product vanishes, so another axis stands in.
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3::forward, f);
    if (glm::length(r) < 1e-6f) r = Vec3::right;
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, Mathf::Clamp01(t));
}
float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    d = std::min(d, 1.0f);
    return 2.0f * std::acos(d) * Mathf::Rad2Deg;
}
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle <= 1e-4f) return to;
    // With 40 degrees to go and a limit of 10, t is 0.25.
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}
}  // namespace Quat

namespace V3 {
Vector3 MoveTowards(const Vector3& cur, const Vector3& target, float maxDelta) {
    Vector3 d = target - cur;
    float m = glm::length(d);
    // Returning the target itself prevents overshoot and a division by zero.
    if (m <= maxDelta || m < 1e-9f) return target;
    return cur + d / m * maxDelta;
}
float Angle(const Vector3& a, const Vector3& b) {
    float den = glm::length(a) * glm::length(b);
    // A zero vector has no direction, so the angle is 0.
    if (den < 1e-12f) return 0.0f;
    return std::acos(Mathf::Clamp(glm::dot(a, b) / den, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}
float SignedAngle(const Vector3& a, const Vector3& b, const Vector3& axis) {
    float ang = Angle(a, b);
    // Turning +Z towards +X about +Y is a positive (right) turn.
    return glm::dot(axis, glm::cross(a, b)) < 0.0f ? -ang : ang;
}
}  // namespace V3

Color LerpColor(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace sr
