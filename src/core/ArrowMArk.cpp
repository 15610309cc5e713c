#include "core/ArrowMArk.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(ArrowMArk)

void ArrowMArk::Describe(TypeInfo<ArrowMArk>& t) {
    t.field("go_arrow", &ArrowMArk::go_arrow).field("Delay", &ArrowMArk::Delay);
}

void ArrowMArk::Start() {}

Routine ArrowMArk::ArrowGlimp() { co_return; }

}  // namespace sr
