/*
 * Maps a tween's progress from 0 to 1 onto an eased fraction for a chosen EaseType. Evaluate
 * settles the two ends itself and picks a curve for what lies between: most come from tweeny
 * through Run, while linear and spring are worked out here. FromName turns a text name into the
 * EaseType that Evaluate takes.
 */
#include "platform/tween/Easing.h"

#include <tweeny/easing.h>

#include <cmath>

#include "platform/math/Math.h"

namespace sr::Easing {

namespace {

using E = tweeny::easing;

// The curve object only tells the compiler which type to use; its static run is asked to go from 0
// to 1, so the result is a plain fraction for the caller to scale.
template <class Curve>
float Run(const Curve&, float t) {
    return Curve::template run<float>(t, 0.0f, 1.0f);
}

// A damped sine that overshoots and settles: pages and buttons "spring" into place.
float Spring(float t) {
    // The sine speeds up as t grows while the power of 1 - t fades it out. At t = 0.5 the sine is
    // about 0.72 and the fade 0.22, so the sum is 0.66; times 1.6 that gives about 1.05, already
    // past the target. At t = 1 the fade is 0 and the last factor 1, so it ends on 1.
    const float s = std::sin(t * Mathf::PI * (0.2f + 2.5f * t * t * t));
    return (s * std::pow(1.0f - t, 2.2f) + t) * (1.0f + 1.2f * (1.0f - t));
}

}  // namespace

float Evaluate(EaseType e, float t) {
    // The exponential and elastic curves only approach their ends; a tween must land
    // exactly where it was sent.
    if (t <= 0.0f) return 0.0f;
    // Only the input is held to 0 to 1. Between the ends the back, elastic and spring curves may
    // return values outside that range, so callers must not count on a bounded result.
    if (t >= 1.0f) return 1.0f;
    switch (e) {
        case EaseType::easeInQuad:
            return Run(E::quadraticIn, t);
        case EaseType::easeOutQuad:
            return Run(E::quadraticOut, t);
        case EaseType::easeInOutQuad:
            return Run(E::quadraticInOut, t);
        case EaseType::easeInCubic:
            return Run(E::cubicIn, t);
        case EaseType::easeOutCubic:
            return Run(E::cubicOut, t);
        case EaseType::easeInOutCubic:
            return Run(E::cubicInOut, t);
        case EaseType::easeInQuart:
            return Run(E::quarticIn, t);
        case EaseType::easeOutQuart:
            return Run(E::quarticOut, t);
        case EaseType::easeInOutQuart:
            return Run(E::quarticInOut, t);
        case EaseType::easeInQuint:
            return Run(E::quinticIn, t);
        case EaseType::easeOutQuint:
            return Run(E::quinticOut, t);
        case EaseType::easeInOutQuint:
            return Run(E::quinticInOut, t);
        case EaseType::easeInSine:
            return Run(E::sinusoidalIn, t);
        case EaseType::easeOutSine:
            return Run(E::sinusoidalOut, t);
        case EaseType::easeInOutSine:
            return Run(E::sinusoidalInOut, t);
        case EaseType::easeInExpo:
            return Run(E::exponentialIn, t);
        case EaseType::easeOutExpo:
            return Run(E::exponentialOut, t);
        case EaseType::easeInOutExpo:
            return Run(E::exponentialInOut, t);
        case EaseType::easeInCirc:
            return Run(E::circularIn, t);
        case EaseType::easeOutCirc:
            return Run(E::circularOut, t);
        case EaseType::easeInOutCirc:
            return Run(E::circularInOut, t);
        case EaseType::linear:
            return t;
        case EaseType::spring:
            return Spring(t);
        case EaseType::easeInBounce:
            return Run(E::bounceIn, t);
        case EaseType::easeOutBounce:
            return Run(E::bounceOut, t);
        case EaseType::easeInOutBounce:
            return Run(E::bounceInOut, t);
        case EaseType::easeInBack:
            return Run(E::backIn, t);
        case EaseType::easeOutBack:
            return Run(E::backOut, t);
        case EaseType::easeInOutBack:
            return Run(E::backInOut, t);
        case EaseType::easeInElastic:
            return Run(E::elasticIn, t);
        case EaseType::easeOutElastic:
            return Run(E::elasticOut, t);
        case EaseType::easeInOutElastic:
            return Run(E::elasticInOut, t);
    }
    // Reached only by a value that matches none of the cases, such as one cast from an integer; it
    // moves like easeOutExpo.
    return Run(E::exponentialOut, t);
}

// An unknown name leaves `out` as it was, so a caller can put its default there first.
bool FromName(std::string_view name, EaseType& out) {
    auto v = EnumTableFor<EaseType>().ValueOf(name);
    if (!v) return false;
    out = static_cast<EaseType>(*v);
    return true;
}

}  // namespace sr::Easing
