#pragma once
// Draws one built-in mesh with a material at its object's transform. Every built-in
// mesh fits the unit box [-0.5, 0.5] on each axis (the capsule is two units tall), so
// an object's scale is its size in world units.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/EnumTable.h"
#include "platform/core/TypeInfo.h"
#include "platform/math/Math.h"

namespace sr {

// Plane: 1x1 on XZ facing +Y. Cylinder, cone, capsule: round about Y (cone tip at +Y).
// Wedge: a ramp rising from the -Z edge to the full-height +Z face.
SR_ENUM(MeshKind, Box = 0, Plane = 1, Cylinder = 2, Sphere = 3, Capsule = 4, Cone = 5, Wedge = 6,
        Quad = 7)

struct Material {
    Color color = Color::White();
    // Light the surface gives off itself (added to the lit colour; black: none).
    Color emissive = Color::Black();
    // A picture under data/ ("sprites/road.png"); "" for none. Multiplied by color.
    std::string texture;
    // Texture repeats across the mesh's surface.
    Vector2 tiling{1, 1};

    static void Describe(RecordInfo<Material>& r) {
        r.field("color", &Material::color)
            .field("emissive", &Material::emissive)
            .field("texture", &Material::texture)
            .field("tiling", &Material::tiling);
    }
};

class MeshRenderer : public Behaviour {
  public:
    MeshKind mesh = MeshKind::Box;
    Material material;
    bool castShadows = true;
    bool receiveShadows = true;

    static void Describe(TypeInfo<MeshRenderer>& t);

    // Shortcuts for code that colours an object.
    void setColor(const Color& c) { material.color = c; }
    const Color& color() const { return material.color; }
};

}  // namespace sr
