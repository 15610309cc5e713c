#pragma once
// The geometry of the built-in meshes, made on the CPU (no GL needed). Triangles wind
// so that cross(b - a, c - a) points out of the surface.
#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/MeshRenderer.h"

namespace sr {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    // Half the bounding box's diagonal, for culling by sphere.
    float boundingRadius() const;
};

// Coarse round meshes (half the steps around, fewer rings) stand in for the full ones
// where an object covers few pixels: far away, or in the shadow map; tiny ones (six steps,
// four rings) where it covers fewer still, as far trees do.
enum class MeshDetail { Full, Coarse, Tiny };
inline constexpr int kMeshDetails = 3;

MeshData BuildMesh(MeshKind kind, MeshDetail detail = MeshDetail::Full);

}  // namespace sr
