#include "menus/pinpongeffects.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/tween/Tween.h"

namespace sr {

void pinpongeffects::Describe(TypeInfo<pinpongeffects>&) {}

void pinpongeffects::Start() {
    Tween::ScaleTo(gameObject())
        .x(0.8f)
        .y(0.8f)
        .time(0.5f)
        .ease(EaseType::linear)
        .loop(LoopType::pingPong);
}

}  // namespace sr
