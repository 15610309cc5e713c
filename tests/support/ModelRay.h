#pragma once
// Rays against a model built of meshes, as the renderer would show it: for what a camera
// or the driver sees of a bus.
#include <initializer_list>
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

}  // namespace sr::test
