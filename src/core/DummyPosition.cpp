#include "core/DummyPosition.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(DummyPosition)

void DummyPosition::Describe(TypeInfo<DummyPosition>& t) {
    t.field("Target", &DummyPosition::Target)
        .field("Dummy", &DummyPosition::Dummy)
        .field("test", &DummyPosition::test);
}

void DummyPosition::Update() {}

}  // namespace sr
