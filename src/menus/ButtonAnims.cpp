#include "menus/ButtonAnims.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(ButtonAnims)

void ButtonAnims::Describe(TypeInfo<ButtonAnims>& t) {
    t.field("mb_IsOnStart", &ButtonAnims::mb_IsOnStart)
        .field("blackScreen", &ButtonAnims::blackScreen)
        .field("_blackTexture", &ButtonAnims::_blackTexture)
        .method("CallAllAnims", &ButtonAnims::CallAllAnims)
        .method("ReverseAll", &ButtonAnims::ReverseAll);
}

void ButtonAnims::Start() {}

void ButtonAnims::CallAllAnims() {}

void ButtonAnims::ReverseAll() {}

}  // namespace sr
