#include "platform/render/MeshData.h"

#include <gtest/gtest.h>

namespace sr {
namespace {

// Every built-in mesh is convex, so each triangle must face away from the centre and
// agree with its vertices' normals; a flipped triangle would vanish under back-face
// culling or light from inside.
TEST(MeshData, EveryKindFitsItsBoxAndFacesOutward) {
    for (const auto& [name, value] : EnumTableFor<MeshKind>().entries)
        for (MeshDetail detail : {MeshDetail::Full, MeshDetail::Coarse, MeshDetail::Tiny}) {
            SCOPED_TRACE(std::string(name) + " detail " + std::to_string(static_cast<int>(detail)));
            MeshData m = BuildMesh(static_cast<MeshKind>(value), detail);
            ASSERT_FALSE(m.indices.empty());
            ASSERT_EQ(m.indices.size() % 3, 0u);
            float halfY = value == static_cast<int>(MeshKind::Capsule) ? 1.0f : 0.5f;
            for (const auto& v : m.vertices) {
                EXPECT_LE(std::abs(v.position.x), 0.5f + 1e-4f);
                EXPECT_LE(std::abs(v.position.y), halfY + 1e-4f);
                EXPECT_LE(std::abs(v.position.z), 0.5f + 1e-4f);
                EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
            }
            Vector3 centre(0);
            for (const auto& v : m.vertices)
                centre += v.position / static_cast<float>(m.vertices.size());
            int bad = 0;
            for (size_t i = 0; i < m.indices.size(); i += 3) {
                const auto& a = m.vertices[m.indices[i]];
                const auto& b = m.vertices[m.indices[i + 1]];
                const auto& c = m.vertices[m.indices[i + 2]];
                Vector3 n = glm::cross(b.position - a.position, c.position - a.position);
                if (glm::length(n) < 1e-7f) continue;  // pole slivers
                Vector3 centroid = (a.position + b.position + c.position) / 3.0f;
                Vector3 avgNormal = a.normal + b.normal + c.normal;
                bool flat = value == static_cast<int>(MeshKind::Plane) ||
                            value == static_cast<int>(MeshKind::Quad);
                if (!flat && glm::dot(n, centroid - centre) <= 0) ++bad;
                if (glm::dot(n, avgNormal) <= 0) ++bad;
            }
            EXPECT_EQ(bad, 0);
        }
}

// Each coarser form of a round mesh has fewer triangles than the one before.
TEST(MeshData, CoarserFormsOfRoundMeshesHaveFewerTriangles) {
    for (MeshKind k : {MeshKind::Sphere, MeshKind::Capsule, MeshKind::Cylinder, MeshKind::Cone}) {
        size_t full = BuildMesh(k, MeshDetail::Full).indices.size();
        size_t coarse = BuildMesh(k, MeshDetail::Coarse).indices.size();
        size_t tiny = BuildMesh(k, MeshDetail::Tiny).indices.size();
        EXPECT_LT(coarse, full) << static_cast<int>(k);
        EXPECT_LT(tiny, coarse) << static_cast<int>(k);
    }
}

}  // namespace
}  // namespace sr
