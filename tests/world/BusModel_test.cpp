// Every bus as a player sees it: no two differently coloured faces of its model share a
// plane (they fight for the depth buffer and show as stripes, worst on large screens), and
// from the driver's seat the road ahead is clear while the dashboard and the cab's panels
// close the view below the windows. The model is read as the game builds it, from the bus
// prefab, so the check sees the same world poses as the renderer.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ingame/camera/CockpitSeat.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "support/Harness.h"
#include "support/ModelRay.h"

namespace sr {
namespace {

// One flat face of a mesh in world space: its outward normal, a point on it and its
// corners in order round the edge.
struct Face {
    const MeshRenderer* owner;
    Vector3 normal;
    std::vector<Vector3> corners;
};

bool SameLook(const Material& a, const Material& b) {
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

bool InsideFace(const Face& f, Vector3 p) {
    for (size_t i = 0; i < f.corners.size(); ++i) {
        const Vector3 a = f.corners[i], b = f.corners[(i + 1) % f.corners.size()];
        if (glm::dot(glm::cross(b - a, p - a), f.normal) < 0.0f) return false;
    }
    return true;
}

// Whether any part of the plane two faces share can be seen: points of the first face
// that lie on the second, nudged off the surface, not buried in another solid box.
bool SharedPartShows(const Face& f, const Face& g, const std::vector<MeshRenderer*>& all) {
    // Sampled on the smaller face, so that a thin strip on a wide face is not missed.
    auto area = [](const Face& x) {
        return glm::length(glm::cross(x.corners[1] - x.corners[0], x.corners[3] - x.corners[0]));
    };
    const Face& a = area(f) <= area(g) ? f : g;
    const Face& b = &a == &f ? g : f;
    const Vector3 o = a.corners[0], u = a.corners[1] - o, v = a.corners[3] - o;
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 8; ++j) {
            const Vector3 p = o + u * (i / 8.0f) + v * (j / 8.0f);
            if (!InsideFace(b, p)) continue;
            const Vector3 off = p + a.normal * 0.003f;
            if (std::none_of(all.begin(), all.end(),
                             [&](const MeshRenderer* r) { return InsideBox(r, off); }))
                return true;
        }
    return false;
}

class BusModel : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        h = std::make_unique<test::Harness>();
        const std::string name = fmt::format("Bus{:02d}", GetParam());
        ASSERT_EQ(h->LoadSceneDoc({{"objects", {{{"prefab", name}}}}}), "");
        bus = h->Get(name);
        ASSERT_NE(bus, nullptr);
        // The body and the wheels; the children waiting by the door are figures of their own.
        renderers = test::ModelRenderers(bus, {"Model", "Wheels"});
        ASSERT_GT(renderers.size(), 40u);
    }
    std::unique_ptr<test::Harness> h;
    GameObject* bus = nullptr;
    std::vector<MeshRenderer*> renderers;
};

TEST_P(BusModel, NoTwoDifferentFacesShareAPlane) {
    std::vector<Face> faces;
    for (const MeshRenderer* r : renderers)
        for (Face& f : FlatFaces(r)) faces.push_back(std::move(f));
    int fights = 0;
    for (size_t i = 0; i < faces.size(); ++i)
        for (size_t j = i + 1; j < faces.size(); ++j) {
            const Face &a = faces[i], &b = faces[j];
            if (a.owner == b.owner || SameLook(a.owner->material, b.owner->material)) continue;
            if (glm::dot(a.normal, b.normal) < 0.9999f) continue;
            if (std::fabs(glm::dot(a.normal, b.corners[0] - a.corners[0])) > 5e-4f) continue;
            if (!Overlap(a, b, 1e-3f) || !SharedPartShows(a, b, renderers)) continue;
            ++fights;
            ADD_FAILURE() << a.owner->gameObject()->name() << " and "
                          << b.owner->gameObject()->name() << " share a plane facing ("
                          << a.normal.x << ", " << a.normal.y << ", " << a.normal.z << ")";
        }
    EXPECT_EQ(fights, 0);
}

TEST_P(BusModel, DriverSeesTheRoadAheadAndACabClosedBelowTheWindows) {
    auto seats = bus->GetComponentsInChildren<CockpitSeat>(true);
    ASSERT_EQ(seats.size(), 1u);
    const Transform* bt = bus->transform();
    const Vector3 eye = seats[0]->transform()->position();
    auto look = [&](float azimuth, float elevation) {
        const float az = glm::radians(azimuth), el = glm::radians(elevation);
        const Vector3 local(std::sin(az) * std::cos(el), std::sin(el), std::cos(az) * std::cos(el));
        return test::FirstOpaqueHit(renderers, eye, bt->TransformDirection(local));
    };
    // Through the windscreen, level and a little down: nothing of the bus in the way
    // (its nose ends a few metres ahead), so the middle of the view is the road.
    for (float az : {-15.0f, 0.0f, 15.0f})
        for (float el : {-10.0f, 0.0f, 10.0f})
            EXPECT_TRUE(std::isinf(look(az, el)))
                << "blocked at azimuth " << az << ", elevation " << el;
    // Below the sills, ahead and to both sides: the dashboard, the panels and the floor
    // of the cab, close by, never the street through an open side.
    for (float az = -80.0f; az <= 80.0f; az += 10.0f)
        for (float el : {-50.0f, -60.0f, -75.0f})
            EXPECT_LT(look(az, el), 2.5f) << "open at azimuth " << az << ", elevation " << el;
    // The dashboard ahead reaches no higher than a third of the way up to the horizon.
    for (float az : {-30.0f, 0.0f, 30.0f}) EXPECT_LT(look(az, -35.0f), 1.2f) << az;
    // Straight up: a ceiling over the driver.
    EXPECT_LT(look(0.0f, 80.0f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryBus, BusModel, ::testing::Range(1, 11),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return fmt::format("Bus{:02d}", i.param);
                         });

}  // namespace
}  // namespace sr
