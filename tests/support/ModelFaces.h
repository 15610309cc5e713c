#pragma once
// Looking at a model built of meshes the way the renderer shows it: what a ray from an
// eye meets first, and which faces of different looks lie in one plane (they fight for
// the depth buffer and show as stripes, worse the larger the screen).
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace sr {
class GameObject;
class MeshRenderer;
}  // namespace sr

namespace sr::test {

// The distance along `dir` (a unit vector) at which the ray from `eye` first enters one
// of the opaque boxes, or infinity. A box holding the eye shows it only back faces,
// which are not drawn, so it is seen through.
float FirstOpaqueHit(const std::vector<MeshRenderer*>& boxes, const Vector3& eye,
                     const Vector3& dir);

// The enabled mesh renderers under the named children of `root` (all of them when
// `parts` is empty).
std::vector<MeshRenderer*> ModelRenderers(GameObject* root,
                                          std::initializer_list<const char*> parts = {});

struct FaceFight {
    std::string a, b;  // the two objects' names
    Vector3 normal{0.0f};
};

// Pairs of flat faces (of boxes, and the ends of cylinders) of different colour, glow or
// picture that face the same way closer than `gap` metres apart (1.5 mm is what 24-bit
// depth tells apart at about 40 m from a 0.1 m near plane), overlap, and can be seen
// there: a face point nudged off the surface that lies inside another solid box is
// buried and cannot fight.
std::vector<FaceFight> FacesThatFight(const std::vector<MeshRenderer*>& renderers,
                                      float gap = 0.0015f);

}  // namespace sr::test
