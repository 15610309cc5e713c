#include "menus/MakeTextureAlphaZero.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace sr {

void MakeTextureAlphaZero::Describe(TypeInfo<MakeTextureAlphaZero>& t) {
    t.field("mImg_FadeImage", &MakeTextureAlphaZero::mImg_FadeImage)
        .field("mf_fadeSpeed", &MakeTextureAlphaZero::mf_fadeSpeed)
        .field("mf_fadeDelay", &MakeTextureAlphaZero::mf_fadeDelay)
        .method("FadeOut", &MakeTextureAlphaZero::FadeOut);
}

void MakeTextureAlphaZero::Start() {
    Tween::ValueTo(gameObject(), 1.0f, 0.0f)
        .time(mf_fadeSpeed)
        .delay(mf_fadeDelay)
        .onUpdate(&MakeTextureAlphaZero::FadeOut);
}

void MakeTextureAlphaZero::FadeOut(float alpha) {
    // Without an image the tween still runs, with nothing to show for it.
    if (mImg_FadeImage) mImg_FadeImage->setAlpha(alpha);
}

}  // namespace sr
