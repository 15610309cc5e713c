#include "platform/render/RenderQueue.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/core/WorldSystem.h"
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

// Last frame's drawn objects, each with the pose version it was worked out at, so an
// object that has not moved costs a copy and not its matrix's lengths and determinant.
class KeptItems : public WorldSystem {
  public:
    struct Kept {
        RenderItem item;
        uint64_t id = 0;  // the renderer's; ids are never reused, addresses may be
        float largestScale = 0;
        uint32_t pose = 0;
        bool made = false;
    };
    uint64_t structure = ~0ull;
    std::vector<Kept> kept;  // one for each renderer of the world's kept list
};

// The kept items lined up with a new list of renderers. Lamps blinking and objects
// coming and going change the list every few frames, mostly by a few neighbours, so each
// renderer looks for its item a few places ahead of the last one found.
std::vector<KeptItems::Kept> Rematched(std::vector<KeptItems::Kept> old,
                                       const std::vector<MeshRenderer*>& renderers) {
    constexpr size_t kLookAhead = 16;
    std::vector<KeptItems::Kept> out(renderers.size());
    size_t from = 0;
    for (size_t i = 0; i < renderers.size(); ++i) {
        const uint64_t id = renderers[i]->instanceId();
        for (size_t j = from; j < old.size() && j < from + kLookAhead; ++j)
            if (old[j].id == id) {
                out[i] = old[j];
                from = j + 1;
                break;
            }
        out[i].id = id;
    }
    return out;
}

void Refresh(KeptItems::Kept& k, const MeshRenderer* mr) {
    const GameObject* go = mr->gameObject();
    const Transform* t = go->transform();
    const uint32_t pose = t->poseVersion();
    RenderItem& it = k.item;
    if (!k.made || k.pose != pose) {
        k.made = true;
        k.pose = pose;
        it.renderer = mr;
        it.model = t->localToWorldMatrix();
        const Matrix4& world = it.model;
        it.center = Vector3(world[3]);
        k.largestScale = std::max({glm::length(Vector3(world[0])), glm::length(Vector3(world[1])),
                                   glm::length(Vector3(world[2]))});
        it.mirrored = glm::determinant(Matrix3(world)) < 0.0f;
    }
    // Fields a script may change without moving the object.
    it.radius = MeshRadius(mr->mesh) * k.largestScale;
    it.layer = go->layer();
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
    const std::vector<MeshRenderer*>& renderers = world.KeptObjectsOfType<MeshRenderer>();
    KeptItems& kept = world.system<KeptItems>();
    if (kept.structure != world.structureVersion()) {
        kept.structure = world.structureVersion();
        kept.kept = Rematched(std::move(kept.kept), renderers);
    }
    for (size_t i = 0; i < renderers.size(); ++i) {
        const MeshRenderer* mr = renderers[i];
        if (!mr->enabled() || mr->destroyRequested()) continue;
        Refresh(kept.kept[i], mr);
        out.push_back(kept.kept[i].item);
    }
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
