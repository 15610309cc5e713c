/*
 * Checks the engine's easing curves against a second, independent set of formulas. A table pairs
 * each ease with its formula, and one test compares the two at points inside the range. The others
 * cover what the table leaves out: exact ends, the round trip from name to value, the spring curve
 * and unknown names.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/core/Log.h"

namespace sr {
namespace {

// Penner's equations in their (t, b, c, d) form with b = 0, c = 1, d = 1, written out
// here independently of the engine.
constexpr double kPi = 3.14159265358979323846;
double OutBounce(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + .75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + .9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + .984375;
}

struct Case {
    EaseType ease;
    std::function<double(double)> penner;
};

// The spring curve has no entry, as it is tested by its shape further down.
const Case kCases[] = {
    {EaseType::linear, [](double t) { return t; }},
    {EaseType::easeInQuad, [](double t) { return t * t; }},
    {EaseType::easeOutQuad, [](double t) { return -t * (t - 2); }},
    {EaseType::easeInOutQuad,
     [](double t) {
         // Doubling t gives each half its own range of 1. So 0.25 becomes 0.5 and yields 0.125,
         // and 0.75 becomes 1.5 and yields 0.875, its mirror image.
         t *= 2;
         return t < 1 ? 0.5 * t * t : -0.5 * ((t - 1) * (t - 3) - 1);
     }},
    {EaseType::easeInCubic, [](double t) { return t * t * t; }},
    {EaseType::easeOutCubic, [](double t) { return std::pow(t - 1, 3) + 1; }},
    {EaseType::easeInOutCubic,
     [](double t) {
         t *= 2;
         return t < 1 ? 0.5 * t * t * t : 0.5 * (std::pow(t - 2, 3) + 2);
     }},
    {EaseType::easeInQuart, [](double t) { return std::pow(t, 4); }},
    {EaseType::easeOutQuart, [](double t) { return -(std::pow(t - 1, 4) - 1); }},
    {EaseType::easeInQuint, [](double t) { return std::pow(t, 5); }},
    {EaseType::easeOutQuint, [](double t) { return std::pow(t - 1, 5) + 1; }},
    {EaseType::easeInSine, [](double t) { return -std::cos(t * kPi / 2) + 1; }},
    {EaseType::easeOutSine, [](double t) { return std::sin(t * kPi / 2); }},
    {EaseType::easeInOutSine, [](double t) { return -0.5 * (std::cos(kPi * t) - 1); }},
    {EaseType::easeInExpo, [](double t) { return std::pow(2, 10 * (t - 1)); }},
    {EaseType::easeOutExpo, [](double t) { return -std::pow(2, -10 * t) + 1; }},
    {EaseType::easeInOutExpo,
     [](double t) {
         t *= 2;
         return t < 1 ? 0.5 * std::pow(2, 10 * (t - 1)) : 0.5 * (-std::pow(2, -10 * (t - 1)) + 2);
     }},
    {EaseType::easeInCirc, [](double t) { return -(std::sqrt(1 - t * t) - 1); }},
    {EaseType::easeOutCirc, [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
    {EaseType::easeOutBounce, OutBounce},
    {EaseType::easeInBounce, [](double t) { return 1 - OutBounce(1 - t); }},
    {EaseType::easeInBack,
     [](double t) {
         // Sets how far the curve swings back: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158),
         // about -0.088, so values below zero are right here.
         const double s = 1.70158;
         return t * t * ((s + 1) * t - s);
     }},
    {EaseType::easeOutBack,
     [](double t) {
         const double s = 1.70158;
         t -= 1;
         return t * t * ((s + 1) * t + s) + 1;
     }},
    {EaseType::easeInOutBack,
     [](double t) {
         const double s = 1.70158 * 1.525;
         t *= 2;
         if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
         t -= 2;
         return 0.5 * (t * t * ((s + 1) * t + s) + 2);
     }},
    {EaseType::easeOutElastic,
     [](double t) {
         // p is the length of one swing and s a quarter of it. At t = 0 the sine is therefore -1,
         // which cancels the + 1 and starts the curve at zero.
         const double p = 0.3, s = p / 4;
         return std::pow(2, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
     }},
    {EaseType::easeInElastic,
     [](double t) {
         const double p = 0.3, s = p / 4;
         t -= 1;
         return -(std::pow(2, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
     }},
};

TEST(Easing, MatchesPennerAtChosenPoints) {
    for (const Case& c : kCases) {
        // The ends are left out because the plain formulas miss them: easeInExpo gives 2^-10,
        // about 0.00098, at t = 0, more than the tolerance. The next test asks the engine for
        // exact ends.
        for (double t : {0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9}) {
            EXPECT_NEAR(Easing::Evaluate(c.ease, static_cast<float>(t)), c.penner(t), 2e-4)
                << EnumName(c.ease) << " at " << t;
        }
    }
}

TEST(Easing, EveryCurveStartsAtZeroAndLandsOnOne) {
    // Walks the enum's own name table, so a newly added ease is checked without touching this
    // test.
    for (auto& [name, value] : EnumTableFor<EaseType>().entries) {
        const auto e = static_cast<EaseType>(value);
        EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f) << name;
        EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f) << name;
        // Time past the end must hold the final value, not run on along the curve.
        EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1.0f) << name << " past the end";
        EaseType back{};
        ASSERT_TRUE(Easing::FromName(name, back));
        EXPECT_EQ(back, e);
    }
}

TEST(Easing, SpringOvershootsAndSettles) {
    float peak = 0.0f;
    for (int i = 1; i < 100; ++i)
        peak = std::max(peak, Easing::Evaluate(EaseType::spring, i / 100.0f));
    // It must pass the target by more than 2 percent, yet be within 2 percent of it again at t =
    // 0.98.
    EXPECT_GT(peak, 1.02f);
    EXPECT_NEAR(Easing::Evaluate(EaseType::spring, 0.98f), 1.0f, 0.02f);
}

TEST(Easing, UnknownNameIsRefused) {
    EaseType e = EaseType::linear;
    EXPECT_FALSE(Easing::FromName("easeOutWobble", e));
    // A failed lookup leaves the caller's value alone.
    EXPECT_EQ(e, EaseType::linear);
}

}  // namespace
}  // namespace sr
