#include "support/ModelRay.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

}  // namespace sr::test
