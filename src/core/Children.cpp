#include "core/Children.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(Children)

void Children::Describe(TypeInfo<Children>& t) {
    t.field("Path", &Children::Path)
        .field("target", &Children::target)
        .method("StepIn", &Children::StepIn)
        .method("HideMe", &Children::HideMe);
}

void Children::Start() {}

void Children::StepIn() {}

void Children::HideMe() {}

}  // namespace sr
