#include "platform/render/MeshData.h"

#include <cmath>

namespace sr {

namespace {

struct Builder {
    MeshData m;
    // Round meshes: steps around the axis, and rings pole to pole.
    int segments = 16;
    int rings = 10;
    uint32_t Add(Vector3 p, Vector3 n, Vector2 uv) {
        m.vertices.push_back({p, n, uv});
        return static_cast<uint32_t>(m.vertices.size() - 1);
    }
    void Tri(uint32_t a, uint32_t b, uint32_t c) { m.indices.insert(m.indices.end(), {a, b, c}); }
    // A flat quad a-b-c-d (counter-clockwise seen from outside).
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 size = {1, 1}) {
        Vector3 n = glm::normalize(glm::cross(b - a, c - a));
        uint32_t i0 = Add(a, n, {0, 0}), i1 = Add(b, n, {size.x, 0}), i2 = Add(c, n, size),
                 i3 = Add(d, n, {0, size.y});
        Tri(i0, i1, i2);
        Tri(i0, i2, i3);
    }
    void Triangle(Vector3 a, Vector3 b, Vector3 c) {
        Vector3 n = glm::normalize(glm::cross(b - a, c - a));
        Tri(Add(a, n, {0, 0}), Add(b, n, {1, 0}), Add(c, n, {0.5f, 1}));
    }
};

// A square face seen from outside: its bottom-left corner and the viewer's right and up
// directions (world frame, left-handed). Pictures show upright and unmirrored on it.
void Face(Builder& b, Vector3 bl, Vector3 right, Vector3 up) {
    // In a left-handed frame the outward normal is up x right.
    Vector3 n = glm::normalize(glm::cross(up, right));
    uint32_t p0 = b.Add(bl, n, {0, 1}), p1 = b.Add(bl + right, n, {1, 1}),
             p2 = b.Add(bl + right + up, n, {1, 0}), p3 = b.Add(bl + up, n, {0, 0});
    b.Tri(p0, p3, p2);
    b.Tri(p0, p2, p1);
}

void BuildBox(Builder& b) {
    const float h = 0.5f;
    const Vector3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    Face(b, {-h, -h, -h}, X, Y);  // back (-Z), seen from behind
    Face(b, {h, -h, h}, -X, Y);   // front (+Z)
    Face(b, {h, -h, -h}, Z, Y);   // right (+X)
    Face(b, {-h, -h, h}, -Z, Y);  // left (-X)
    Face(b, {-h, h, -h}, X, Z);   // top, seen from above with +Z up the picture
    Face(b, {-h, -h, h}, X, -Z);  // bottom
}

// A surface of revolution about Y through the profile points (radius, y), with
// normals from the profile's own slope.
void Lathe(Builder& b, const std::vector<Vector2>& profile, const std::vector<Vector2>& normals) {
    const int kSegments = b.segments;
    uint32_t base = static_cast<uint32_t>(b.m.vertices.size());
    const int rows = static_cast<int>(profile.size());
    for (int r = 0; r < rows; ++r) {
        for (int s = 0; s <= kSegments; ++s) {
            float a = 2.0f * Mathf::PI * static_cast<float>(s) / kSegments;
            float cs = std::cos(a), sn = std::sin(a);
            Vector3 p(profile[r].x * cs, profile[r].y, profile[r].x * sn);
            Vector3 n(normals[r].x * cs, normals[r].y, normals[r].x * sn);
            b.Add(p, V3::Normalized(n),
                  {static_cast<float>(s) / kSegments, static_cast<float>(r) / (rows - 1)});
        }
    }
    const uint32_t stride = kSegments + 1;
    for (int r = 0; r + 1 < rows; ++r)
        for (int s = 0; s < kSegments; ++s) {
            uint32_t i0 = base + r * stride + s, i1 = i0 + 1, i2 = i0 + stride, i3 = i2 + 1;
            // Angle grows from +X towards +Z; with y up this winds outward as below.
            b.Tri(i0, i2, i1);
            b.Tri(i1, i2, i3);
        }
}

void Disc(Builder& b, float y, float radius, bool up) {
    const int kSegments = b.segments;
    Vector3 n(0, up ? 1.0f : -1.0f, 0);
    uint32_t c = b.Add({0, y, 0}, n, {0.5f, 0.5f});
    uint32_t first = static_cast<uint32_t>(b.m.vertices.size());
    for (int s = 0; s <= kSegments; ++s) {
        float a = 2.0f * Mathf::PI * static_cast<float>(s) / kSegments;
        b.Add({radius * std::cos(a), y, radius * std::sin(a)}, n,
              {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int s = 0; s < kSegments; ++s) {
        if (up)
            b.Tri(c, first + s + 1, first + s);
        else
            b.Tri(c, first + s, first + s + 1);
    }
}

void BuildSphereLike(Builder& b, float radius, float halfCylinder) {
    // Rings from the bottom pole to the top pole; the capsule stretches the equator.
    const int kRings = b.rings;
    std::vector<Vector2> prof, nor;
    for (int r = 0; r <= kRings; ++r) {
        float t = Mathf::PI * (static_cast<float>(r) / kRings - 0.5f);  // -pi/2 .. pi/2
        float x = std::cos(t), y = std::sin(t);
        float off = halfCylinder > 0 ? (r < kRings / 2 ? -halfCylinder : halfCylinder) : 0.0f;
        if (halfCylinder > 0 && r == kRings / 2) {
            prof.push_back({radius, -halfCylinder});
            nor.push_back({1, 0});
            off = halfCylinder;
        }
        prof.push_back({radius * x, radius * y + off});
        nor.push_back({x, y});
    }
    Lathe(b, prof, nor);
}

}  // namespace

float MeshData::boundingRadius() const {
    float r = 0;
    for (auto& v : vertices) r = std::max(r, glm::length(v.position));
    return r;
}

MeshData BuildMesh(MeshKind kind, MeshDetail detail) {
    Builder b;
    if (detail == MeshDetail::Coarse) {
        b.segments = 8;
        b.rings = 6;
    } else if (detail == MeshDetail::Tiny) {
        b.segments = 6;
        b.rings = 4;
    }
    const float h = 0.5f;
    switch (kind) {
        case MeshKind::Box:
            BuildBox(b);
            break;
        case MeshKind::Plane:
            Face(b, {-h, 0, -h}, {1, 0, 0}, {0, 0, 1});  // seen from above, +Z up the picture
            break;
        // Faces -Z: seen by a camera in front of it looking along +Z.
        case MeshKind::Quad:
            Face(b, {-h, -h, 0}, {1, 0, 0}, {0, 1, 0});
            break;
        case MeshKind::Cylinder:
            Lathe(b, {{h, -h}, {h, h}}, {{1, 0}, {1, 0}});
            Disc(b, h, h, true);
            Disc(b, -h, h, false);
            break;
        case MeshKind::Cone: {
            // Slope normal of a cone with radius 0.5 and height 1.
            Vector2 n = glm::normalize(Vector2(1.0f, 0.5f));
            Lathe(b, {{h, -h}, {0.0f, h}}, {n, n});
            Disc(b, -h, h, false);
            break;
        }
        case MeshKind::Sphere:
            BuildSphereLike(b, h, 0.0f);
            break;
        case MeshKind::Capsule:
            BuildSphereLike(b, h, h);
            break;
        case MeshKind::Wedge:
            b.Quad({-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // bottom
            b.Quad({h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // back
            b.Quad({-h, -h, -h}, {-h, h, h}, {h, h, h}, {h, -h, -h});    // slope
            b.Triangle({h, -h, -h}, {h, h, h}, {h, -h, h});              // +X side
            b.Triangle({-h, -h, h}, {-h, h, h}, {-h, -h, -h});           // -X side
            break;
    }
    return std::move(b.m);
}

}  // namespace sr
