#pragma once
// Easing curves by their usual Penner names, plus "spring", and the loop kinds of a
// tween. Scene data names both (an element's "effectType": "easeOutBack").
#include <string_view>

#include "platform/core/EnumTable.h"

namespace sr {

SR_ENUM(EaseType, easeInQuad = 0, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic,
        easeInOutCubic, easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint,
        easeInOutQuint, easeInSine, easeOutSine, easeInOutSine, easeInExpo, easeOutExpo,
        easeInOutExpo, easeInCirc, easeOutCirc, easeInOutCirc, linear, spring, easeInBounce,
        easeOutBounce, easeInOutBounce, easeInBack, easeOutBack, easeInOutBack, easeInElastic,
        easeOutElastic, easeInOutElastic)

SR_ENUM(LoopType, none = 0, loop = 1, pingPong = 2)

namespace Easing {

constexpr EaseType kDefault = EaseType::easeOutExpo;

// The eased fraction for a linear fraction t. 0 maps to 0 and 1 to 1 exactly; in
// between, back, elastic and spring curves overshoot.
float Evaluate(EaseType e, float t);

// The easing named `name`; false (and `out` untouched) for an unknown name.
bool FromName(std::string_view name, EaseType& out);

}  // namespace Easing
}  // namespace sr
