#include "platform/render/Camera.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/render/RenderQueue.h"

namespace sr {

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
    static std::string Read(std::array<T, N>& out, const json& j, LoadContext& ctx) {
        if (!j.is_array() || j.size() > N)
            return fmt::format("expected an array of at most {} numbers", N);
        // A shorter list is allowed; for layerCullDistances the entries left at zero mean the far
        // plane.
        out.fill(T{});
        for (size_t i = 0; i < j.size(); ++i) {
            auto err = FieldCodec<T>::Read(out[i], j[i], ctx);
            if (!err.empty()) return fmt::format("[{}]: {}", i, err);
        }
        return {};
    }
};

void Camera::Describe(TypeInfo<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("clearColor", &Camera::clearColor)
        .field("clearFlags", &Camera::clearFlags)
        .field("depth", &Camera::depth)
        .field("cullingMask", &Camera::cullingMask)
        .field("rect", &Camera::rect)
        .field("layerCullDistances", &Camera::layerCullDistances);
}

float Camera::CullDistanceFor(int layer) const {
    if (layer < 0 || layer >= kLayerCount) return farClipPlane;
    float d = layerCullDistances[static_cast<size_t>(layer)];
    // A layer can shorten the view but not extend it: with the far plane at 1000, 50 gives 50,
    // while 2000 or 0 gives 1000.
    return d > 0.0f ? std::min(d, farClipPlane) : farClipPlane;
}

Camera* Camera::main() {
    World* w = World::current();
    if (!w) return nullptr;
    for (Camera* c : w->KeptObjectsOfType<Camera>())
        if (c->enabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    World* w = World::current();
    return w ? CamerasOf(*w) : std::vector<Camera*>{};
}

float Camera::aspect() const {
    float w = static_cast<float>(Screen::width()) * std::max(rect.z, 0.0f);
    float h = static_cast<float>(Screen::height()) * std::max(rect.w, 0.0f);
    // An empty viewport or screen yields 1 rather than a division by zero. Half the width of
    // 1920x1080 gives 960 / 1080 = 0.89.
    return h > 0.0f && w > 0.0f ? w / h : 1.0f;
}

Matrix4 Camera::projectionMatrix() const {
    // The limits keep the matrix finite: the field of view stays off 0 and 180 degrees, near stays
    // above zero and far stays beyond near.
    float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    float n = std::max(nearClipPlane, 1e-3f);
    float f = std::max(farClipPlane, n + 1e-2f);
    return glm::perspective(glm::radians(fov), aspect(), n, f);
}

Matrix4 Camera::worldToCameraMatrix() const {
    // The camera's own frame looks along +Z; GL looks along -Z. Flipping Z keeps X
    // right and Y up, so the picture is not mirrored.
    Matrix4 flip = glm::scale(Matrix4(1.0f), Vector3(1, 1, -1));
    Vector3 p = transform()->position();
    Quaternion q = transform()->rotation();
    Matrix4 camToWorld = glm::translate(Matrix4(1.0f), p) * glm::mat4_cast(q);
    return flip * glm::inverse(camToWorld);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p) const {
    Vector4 v = worldToCameraMatrix() * Vector4(p, 1.0f);
    // View space looks along -Z, so points in front have negative z and a positive distance.
    float dist = -v.z;
    Vector4 c = projectionMatrix() * v;
    // The point lies in the camera's own plane, where the perspective divide has no usable result.
    if (std::abs(c.w) < 1e-6f) return {0, 0, dist};
    Vector2 ndc(c.x / c.w, c.y / c.w);
    float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    // Maps -1..1 to 0..1, then into rect, then to pixels: the centre of a view with x 0.5 and
    // width 0.5 on a 1920 screen is 0.75 * 1920 = 1440.
    float x = (rect.x + rect.z * (ndc.x * 0.5f + 0.5f)) * sw;
    float y = (rect.y + rect.w * (ndc.y * 0.5f + 0.5f)) * sh;
    return {x, y, dist};
}

}  // namespace sr
