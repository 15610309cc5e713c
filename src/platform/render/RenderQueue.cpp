#include "platform/render/RenderQueue.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace sr {

using Matrix3 = glm::mat3;

namespace {

// Radius of each built-in mesh's bounding sphere in its unit box.
float MeshRadius(MeshKind k) {
    switch (k) {
        case MeshKind::Capsule:
            return 1.0f;
        case MeshKind::Plane:
        case MeshKind::Quad:
            return 0.7072f;
        case MeshKind::Sphere:
            return 0.5f;
        default:
            return 0.8661f;
    }
}

RenderItem ItemOf(const MeshRenderer* mr) {
    const GameObject* go = mr->gameObject();
    RenderItem it;
    it.renderer = mr;
    it.model = go->transform()->localToWorldMatrix();
    const Matrix4& world = it.model;
    it.center = Vector3(world[3]);
    float sx = glm::length(Vector3(world[0])), sy = glm::length(Vector3(world[1])),
          sz = glm::length(Vector3(world[2]));
    it.radius = MeshRadius(mr->mesh) * std::max({sx, sy, sz});
    it.layer = go->layer();
    it.mirrored = glm::determinant(Matrix3(world)) < 0.0f;
    return it;
}

}  // namespace

CameraView CameraView::Of(const Camera& cam) {
    CameraView v;
    v.camera = &cam;
    v.view = cam.worldToCameraMatrix();
    v.projection = cam.projectionMatrix();
    v.viewProjection = v.projection * v.view;
    v.position = cam.transform()->position();
    v.forward = V3::Normalized(cam.transform()->forward());
    v.pixelsPerUnit = v.projection[1][1] * 0.5f * static_cast<float>(Screen::height()) * cam.rect.w;
    // Gribb-Hartmann: rows of the view-projection matrix.
    const Matrix4& m = v.viewProjection;
    auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    v.planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (auto& p : v.planes) {
        float len = glm::length(Vector3(p));
        if (len > 0) p /= len;
    }
    return v;
}

float CameraView::PixelRadius(const Vector3& c, float r) const {
    float depth = glm::dot(c - position, forward);
    return r * pixelsPerUnit / std::max(depth, 0.01f);
}

bool CameraView::SphereInFrustum(const Vector3& c, float r) const {
    for (const auto& p : planes)
        if (glm::dot(Vector3(p), c) + p.w < -r) return false;
    return true;
}

void GatherRenderItems(World& world, std::vector<RenderItem>& out) {
    // The renderers are found again only when objects came, went or were turned on or
    // off, and each world matrix is the transform's kept one.
    out.clear();
    for (const MeshRenderer* mr : world.KeptObjectsOfType<MeshRenderer>())
        if (mr->enabled() && !mr->destroyRequested()) out.push_back(ItemOf(mr));
}

bool CameraSees(const CameraView& view, const RenderItem& item) {
    const Camera& cam = *view.camera;
    if (!cam.SeesLayer(item.layer)) return false;
    float depth = glm::dot(item.center - view.position, view.forward);
    if (depth > cam.CullDistanceFor(item.layer)) return false;
    if (!view.SphereInFrustum(item.center, item.radius)) return false;
    return depth <= item.radius || view.PixelRadius(item.center, item.radius) >= kMinPixelRadius;
}

void CullForCamera(const CameraView& view, const std::vector<RenderItem>& items,
                   std::vector<uint32_t>& out) {
    out.clear();
    for (uint32_t i = 0; i < items.size(); ++i)
        if (CameraSees(view, items[i])) out.push_back(i);
}

std::vector<Camera*> CamerasOf(World& world) {
    std::vector<Camera*> out;
    for (Camera* c : world.KeptObjectsOfType<Camera>())
        if (c->enabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Light* SunOf(World& world) {
    for (Light* l : world.KeptObjectsOfType<Light>())
        if (l->enabled()) return l;
    return nullptr;
}

RenderLook LookOf(World& world, const RenderLook& fallback) {
    for (RenderSettings* s : world.KeptObjectsOfType<RenderSettings>())
        if (s->enabled()) return s->look();
    return fallback;
}

}  // namespace sr
