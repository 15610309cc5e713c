#include "support/ModelFaces.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace sr::test {

float FirstOpaqueHit(const std::vector<MeshRenderer*>& boxes, const Vector3& eye,
                     const Vector3& dir) {
    float best = std::numeric_limits<float>::infinity();
    for (const MeshRenderer* r : boxes) {
        if (r->mesh != MeshKind::Box || r->material.color.a < 1.0f) continue;
        const Transform* t = r->transform();
        const Vector3 o = t->InverseTransformPoint(eye);
        const Vector3 d = t->InverseTransformPoint(eye + dir) - o;
        float t0 = 0.0f, t1 = std::numeric_limits<float>::infinity();
        bool inside = true;
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(o[i]) > 0.5f) inside = false;
            if (std::fabs(d[i]) < 1e-9f) {
                if (std::fabs(o[i]) > 0.5f) t0 = t1 + 1.0f;
                continue;
            }
            float a = (-0.5f - o[i]) / d[i], b = (0.5f - o[i]) / d[i];
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
        }
        if (!inside && t0 <= t1) best = std::min(best, t0);
    }
    return best;
}

std::vector<MeshRenderer*> ModelRenderers(GameObject* root,
                                          std::initializer_list<const char*> parts) {
    std::vector<MeshRenderer*> out;
    auto take = [&](GameObject* go) {
        for (MeshRenderer* r : go->GetComponentsInChildren<MeshRenderer>())
            if (r->enabled()) out.push_back(r);
    };
    if (parts.size() == 0) take(root);
    for (const char* p : parts)
        if (Transform* t = root->transform()->Find(p)) take(t->gameObject());
    return out;
}

namespace {

// One flat face of a mesh in world space: its outward normal, a point on it and its
// corners in order round the edge.
struct Face {
    const MeshRenderer* owner;
    Vector3 normal;
    std::vector<Vector3> corners;
};

static bool SameLook(const Material& a, const Material& b) {
    return a.color == b.color && a.emissive == b.emissive && a.texture == b.texture;
}

// The six faces of a box, and the two flat ends of a cylinder (as the square inside the
// disc, so an overlap found is a real one).
std::vector<Face> FlatFaces(const MeshRenderer* r) {
    const Transform* t = r->transform();
    std::vector<Face> out;
    auto add = [&](Vector3 n, std::vector<Vector3> local) {
        Face f{r, {}, {}};
        for (auto& p : local) f.corners.push_back(t->TransformPoint(p));
        f.normal = V3::Normalized(t->TransformPoint(n) - t->TransformPoint(Vector3(0.0f)));
        out.push_back(std::move(f));
    };
    if (r->mesh == MeshKind::Box) {
        for (int axis = 0; axis < 3; ++axis)
            for (float s : {-0.5f, 0.5f}) {
                const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                std::vector<Vector3> c;
                for (auto [a, b] :
                     {std::pair{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {
                    Vector3 p(0.0f);
                    p[axis] = s;
                    p[u] = a;
                    p[v] = b;
                    c.push_back(p);
                }
                Vector3 n(0.0f);
                n[axis] = s;
                add(n, c);
            }
    } else if (r->mesh == MeshKind::Cylinder) {
        const float k = 0.5f / std::sqrt(2.0f);
        for (float y : {-0.5f, 0.5f})
            add({0, y, 0}, {{-k, y, -k}, {k, y, -k}, {k, y, k}, {-k, y, k}});
    }
    return out;
}

// Whether two convex polygons in one plane overlap by more than `margin` (separating
// axes in the plane).
bool Overlap(const Face& a, const Face& b, float margin) {
    const Vector3 n = a.normal;
    Vector3 u =
        V3::Normalized(glm::cross(n, std::fabs(n.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0)));
    Vector3 v = glm::cross(n, u);
    auto flat = [&](const Face& f) {
        std::vector<Vector2> p;
        for (auto& c : f.corners) p.push_back({glm::dot(c, u), glm::dot(c, v)});
        return p;
    };
    const auto pa = flat(a), pb = flat(b);
    for (const auto* poly : {&pa, &pb})
        for (size_t i = 0; i < poly->size(); ++i) {
            const Vector2 e = (*poly)[(i + 1) % poly->size()] - (*poly)[i];
            const Vector2 axis = glm::normalize(Vector2(-e.y, e.x));
            auto range = [&](const std::vector<Vector2>& q) {
                float lo = std::numeric_limits<float>::max(), hi = -lo;
                for (auto& p : q) {
                    const float d = glm::dot(p, axis);
                    lo = std::min(lo, d);
                    hi = std::max(hi, d);
                }
                return std::pair{lo, hi};
            };
            auto [alo, ahi] = range(pa);
            auto [blo, bhi] = range(pb);
            if (std::min(ahi, bhi) - std::max(alo, blo) <= margin) return false;
        }
    return true;
}

bool InsideBox(const MeshRenderer* r, const Vector3& world) {
    if (r->mesh != MeshKind::Box || r->material.color.a < 1.0f) return false;
    const Vector3 p = r->transform()->InverseTransformPoint(world);
    return std::fabs(p.x) < 0.5f && std::fabs(p.y) < 0.5f && std::fabs(p.z) < 0.5f;
}

// Whether any part of the plane two faces share can be seen: points of the first face
// that lie on the second, nudged off the surface, not buried in another solid box.
// The part of the plane two faces share: face a clipped by face b, both seen in a's plane.
std::vector<Vector2> SharedPolygon(const Face& a, const Face& b, Vector3& u, Vector3& v) {
    const Vector3 n = a.normal;
    u = V3::Normalized(glm::cross(n, std::fabs(n.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0)));
    v = glm::cross(n, u);
    auto flat = [&](const Face& f) {
        std::vector<Vector2> p;
        for (auto& c : f.corners) p.push_back({glm::dot(c, u), glm::dot(c, v)});
        return p;
    };
    std::vector<Vector2> out = flat(a);
    const std::vector<Vector2> clip = flat(b);
    auto cross2 = [](Vector2 p, Vector2 q) { return p.x * q.y - p.y * q.x; };
    float turn = 0.0f;
    for (size_t i = 0; i < clip.size(); ++i) turn += cross2(clip[i], clip[(i + 1) % clip.size()]);
    for (size_t i = 0; i < clip.size() && !out.empty(); ++i) {
        const Vector2 e0 = clip[i], e1 = clip[(i + 1) % clip.size()];
        auto side = [&](Vector2 p) { return cross2(e1 - e0, p - e0) * (turn > 0 ? 1.0f : -1.0f); };
        std::vector<Vector2> next;
        for (size_t k = 0; k < out.size(); ++k) {
            const Vector2 p = out[k], q = out[(k + 1) % out.size()];
            const float sp = side(p), sq = side(q);
            if (sp >= 0) next.push_back(p);
            if ((sp >= 0) != (sq >= 0)) next.push_back(p + (q - p) * (sp / (sp - sq)));
        }
        out = std::move(next);
    }
    return out;
}

// Points of the shared part (its middle, and halfway from there to each corner), nudged
// off the surface: if none of them is buried in another solid box, the part shows.
bool SharedPartShows(const Face& a, const Face& b, const std::vector<MeshRenderer*>& all) {
    Vector3 u, v;
    const std::vector<Vector2> shared = SharedPolygon(a, b, u, v);
    if (shared.size() < 3) return false;
    Vector2 mid(0.0f);
    for (auto& p : shared) mid += p;
    mid /= static_cast<float>(shared.size());
    std::vector<Vector2> probes{mid};
    for (auto& p : shared) probes.push_back((mid + p) * 0.5f);
    const float height = glm::dot(a.normal, a.corners[0]);
    for (const Vector2& p2 : probes) {
        const Vector3 p = u * p2.x + v * p2.y + a.normal * (height + 0.003f);
        if (std::none_of(all.begin(), all.end(),
                         [&](const MeshRenderer* r) { return InsideBox(r, p); }))
            return true;
    }
    return false;
}

}  // namespace

std::vector<FaceFight> FacesThatFight(const std::vector<MeshRenderer*>& renderers, float gap) {
    // Faces go into buckets by direction and by distance from the origin in steps of
    // `gap`, so only neighbours in one bucket or the next are compared.
    std::vector<Face> faces;
    for (const MeshRenderer* r : renderers)
        for (Face& f : FlatFaces(r)) faces.push_back(std::move(f));
    using Key = std::tuple<int, int, int, long>;
    std::map<Key, std::vector<size_t>> buckets;
    auto keyOf = [&](const Face& f, long shift) {
        const Vector3 n = f.normal;
        return Key{static_cast<int>(std::lround(n.x * 1000)),
                   static_cast<int>(std::lround(n.y * 1000)),
                   static_cast<int>(std::lround(n.z * 1000)),
                   static_cast<long>(std::floor(glm::dot(n, f.corners[0]) / gap)) + shift};
    };
    for (size_t i = 0; i < faces.size(); ++i) buckets[keyOf(faces[i], 0)].push_back(i);
    std::vector<FaceFight> out;
    for (size_t i = 0; i < faces.size(); ++i)
        for (long shift : {0L, 1L}) {
            auto it = buckets.find(keyOf(faces[i], shift));
            if (it == buckets.end()) continue;
            for (size_t j : it->second) {
                if (shift == 0 && j <= i) continue;
                const Face &a = faces[i], &b = faces[j];
                if (a.owner == b.owner || SameLook(a.owner->material, b.owner->material)) continue;
                if (glm::dot(a.normal, b.normal) < 0.9999f) continue;
                if (std::fabs(glm::dot(a.normal, b.corners[0] - a.corners[0])) >= gap) continue;
                if (!Overlap(a, b, 1e-3f) || !SharedPartShows(a, b, renderers)) continue;
                out.push_back(
                    {a.owner->gameObject()->name(), b.owner->gameObject()->name(), a.normal});
            }
        }
    return out;
}

}  // namespace sr::test
