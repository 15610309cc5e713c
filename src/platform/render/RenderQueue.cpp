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

void Walk(GameObject* go, const Matrix4& parent, std::vector<RenderItem>& out) {
    if (!go->activeSelf()) return;
    const Transform* t = go->transform();
    Matrix4 local = glm::translate(Matrix4(1.0f), t->localPosition()) *
                    glm::mat4_cast(t->localRotation()) * glm::scale(Matrix4(1.0f), t->localScale());
    Matrix4 world = parent * local;
    for (auto& c : go->components()) {
        auto* mr = ComponentCast<MeshRenderer>(c.get());
        if (!mr || !mr->enabled() || mr->destroyRequested()) continue;
        RenderItem it;
        it.renderer = mr;
        it.model = world;
        it.center = Vector3(world[3]);
        float sx = glm::length(Vector3(world[0])), sy = glm::length(Vector3(world[1])),
              sz = glm::length(Vector3(world[2]));
        it.radius = MeshRadius(mr->mesh) * std::max({sx, sy, sz});
        it.layer = go->layer();
        it.mirrored = glm::determinant(Matrix3(world)) < 0.0f;
        out.push_back(it);
    }
    for (Transform* ch : t->children()) Walk(ch->gameObject(), world, out);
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
    out.clear();
    for (Scene* s : world.loadedScenes())
        for (GameObject* root : s->GetRootGameObjects()) Walk(root, Matrix4(1.0f), out);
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
    for (Camera* c : world.FindObjectsOfType<Camera>())
        if (c->enabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Light* SunOf(World& world) {
    for (Light* l : world.FindObjectsOfType<Light>())
        if (l->enabled()) return l;
    return nullptr;
}

RenderLook LookOf(World& world, const RenderLook& fallback) {
    for (RenderSettings* s : world.FindObjectsOfType<RenderSettings>())
        if (s->enabled()) return s->look();
    return fallback;
}

}  // namespace sr
