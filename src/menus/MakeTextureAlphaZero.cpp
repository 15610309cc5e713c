#include "menus/MakeTextureAlphaZero.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(MakeTextureAlphaZero)

void MakeTextureAlphaZero::Describe(TypeInfo<MakeTextureAlphaZero>& t) {
    // TODO(register when ui lands): mImg_FadeImage
    t.field("mf_fadeSpeed", &MakeTextureAlphaZero::mf_fadeSpeed)
        .field("mf_fadeDelay", &MakeTextureAlphaZero::mf_fadeDelay)
        .method("FadeOut", &MakeTextureAlphaZero::FadeOut);
}

void MakeTextureAlphaZero::Start() {}

void MakeTextureAlphaZero::FadeOut(float /*alpha*/) {}

}  // namespace sr
