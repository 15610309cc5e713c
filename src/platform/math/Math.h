#pragma once
// The game's math vocabulary on top of glm. The world is Y-up with +Z forward and +X
// right (a left-handed frame, as the scene data is authored); Euler angles are in
// degrees and apply Z, then X, then Y.
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sr {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
};

namespace Vec3 {
constexpr Vector3 zero{0, 0, 0};
constexpr Vector3 one{1, 1, 1};
constexpr Vector3 up{0, 1, 0};
constexpr Vector3 down{0, -1, 0};
constexpr Vector3 forward{0, 0, 1};
constexpr Vector3 back{0, 0, -1};
constexpr Vector3 right{1, 0, 0};
constexpr Vector3 left{-1, 0, 0};
}  // namespace Vec3

namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
constexpr float Epsilon = 1.17549435e-38f;

inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline float MoveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
// Angle difference in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float Repeat(float t, float length);
float PingPong(float t, float length);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace Mathf

namespace Quat {
inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }
// Rotation of z degrees about Z, then x about X, then y about Y.
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
// Euler angles in degrees, each in [0, 360), such that Euler(result) == q.
Vector3 ToEuler(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose forward (+Z) looks along `forward`, keeping `up` as close as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::up);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);
}  // namespace Quat

namespace V3 {
inline float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
inline float Magnitude(const Vector3& v) { return glm::length(v); }
inline Vector3 Normalized(const Vector3& v) {
    float m = glm::length(v);
    return m > 1e-5f ? v / m : Vector3(0);
}
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
Vector3 MoveTowards(const Vector3& cur, const Vector3& target, float maxDelta);
// Unsigned angle in degrees between two directions.
float Angle(const Vector3& a, const Vector3& b);
// Signed angle about `axis`, positive when turning from a towards b is clockwise seen
// from the tip of the axis in the left-handed frame (a right turn about +Y).
float SignedAngle(const Vector3& a, const Vector3& b, const Vector3& axis);
inline Vector3 ProjectOnPlane(const Vector3& v, const Vector3& n) {
    return v - n * glm::dot(v, n) / std::max(glm::dot(n, n), 1e-12f);
}
}  // namespace V3

Color LerpColor(const Color& a, const Color& b, float t);

}  // namespace sr
