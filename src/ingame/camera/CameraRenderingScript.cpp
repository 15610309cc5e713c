#include "ingame/camera/CameraRenderingScript.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/render/Camera.h"

namespace sr {

void CameraRenderingScript::Describe(TypeInfo<CameraRenderingScript>&) {}

std::array<float, 32> CameraRenderingScript::CullDistances() {
    // The small-detail layers (props, foliage, signs) fade out first; 0 is the far plane.
    static_assert(Camera::kLayerCount == 32);
    std::array<float, 32> d{};
    const float far[] = {200, 150, 100, 80, 50, 80, 50, 50};
    for (int i = 0; i < 8; ++i) d[24 + i] = far[i];
    return d;
}

void CameraRenderingScript::Start() {
    Camera* cam = Camera::main();
    if (!cam) {
        Log::Warning("CameraRenderingScript: no main camera; culling distances not set");
        return;
    }
    cam->layerCullDistances = CullDistances();
}

}  // namespace sr
