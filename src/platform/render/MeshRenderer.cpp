#include "platform/render/MeshRenderer.h"

#include "platform/core/TypeInfo.h"

namespace sr {

void MeshRenderer::Describe(TypeInfo<MeshRenderer>& t) {
    t.field("mesh", &MeshRenderer::mesh)
        .field("material", &MeshRenderer::material)
        .field("castShadows", &MeshRenderer::castShadows)
        .field("receiveShadows", &MeshRenderer::receiveShadows);
}

}  // namespace sr
