// What "Auto" shadows stand for: a software rasterizer is known by its name from the
// first frame; a card is judged by its first seconds of shadowed frames and stepped down
// one kind at a time while they are slow.
#include "platform/render/AutoShadows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sr {
namespace {

struct RendererCase {
    const char* name;
    const char* glRenderer;
    bool software;
};

void PrintTo(const RendererCase& c, std::ostream* os) { *os << c.name; }

class AutoShadowsRenderer : public ::testing::TestWithParam<RendererCase> {};

TEST_P(AutoShadowsRenderer, SoftwareGetsTheOneTapKindAtOnceACardStartsSoft) {
    const RendererCase& c = GetParam();
    EXPECT_EQ(AutoShadows::IsSoftwareRasterizer(c.glRenderer), c.software);
    AutoShadows a(c.glRenderer);
    EXPECT_EQ(a.pick(), c.software ? AutoShadows::kSoftwarePick : LightShadows::Soft);
    EXPECT_EQ(a.settled(), c.software);
    // However slow, a software rasterizer's pick is not judged again.
    for (int i = 0; i < 400; ++i) a.AddFrame(c.software ? 200.0 : 1.0);
    EXPECT_EQ(a.pick(), c.software ? AutoShadows::kSoftwarePick : LightShadows::Soft);
}

INSTANTIATE_TEST_SUITE_P(
    Names, AutoShadowsRenderer,
    ::testing::Values(
        RendererCase{"Llvmpipe", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        RendererCase{"Softpipe", "softpipe", true},
        RendererCase{"SwiftShader", "Google SwiftShader", true},
        RendererCase{"SwiftShaderUpper", "ANGLE (Google, Vulkan 1.3.0 (SWIFTSHADER))", true},
        // A card whose driver is built on LLVM is still a card.
        RendererCase{"Radeon", "AMD Radeon RX 580 (radeonsi, polaris10, LLVM 15.0.6)", false},
        RendererCase{"Intel", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        RendererCase{"Unknown", "", false}),
    [](const auto& i) { return std::string(i.param.name); });

// Runs of frames a card shows: `count` frames of `ms` each.
struct FrameRun {
    int count;
    double ms;
};

struct JudgeCase {
    const char* name;
    std::vector<FrameRun> frames;
    LightShadows pick;
    bool settled;
};

void PrintTo(const JudgeCase& c, std::ostream* os) { *os << c.name; }

class AutoShadowsJudge : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(AutoShadowsJudge, StepsDownOnlyOnASlowMiddleFrame) {
    const JudgeCase& c = GetParam();
    AutoShadows a("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
    for (const FrameRun& r : c.frames)
        for (int i = 0; i < r.count; ++i) a.AddFrame(r.ms);
    EXPECT_EQ(a.pick(), c.pick);
    EXPECT_EQ(a.settled(), c.settled);
}

constexpr int kWarm = AutoShadows::kWarmupFrames;
constexpr int kJudged = AutoShadows::kJudgedFrames;

INSTANTIATE_TEST_SUITE_P(
    Frames, AutoShadowsJudge,
    ::testing::Values(
        JudgeCase{"FastCardKeepsSoft", {{kWarm + kJudged, 16.0}}, LightShadows::Soft, true},
        // The program builds of the first frames are not held against it.
        JudgeCase{
            "SlowWarmupIsNotJudged", {{kWarm, 500.0}, {kJudged, 16.0}}, LightShadows::Soft, true},
        JudgeCase{
            "NotJudgedOneFrameEarly", {{kWarm + kJudged - 1, 50.0}}, LightShadows::Soft, false},
        JudgeCase{"SlowCardGoesHard", {{kWarm + kJudged, 50.0}}, LightShadows::Hard, false},
        JudgeCase{"HardFastEnoughStays",
                  {{kWarm + kJudged, 50.0}, {kWarm + kJudged, 25.0}},
                  LightShadows::Hard,
                  true},
        JudgeCase{"StillSlowGoesOff",
                  {{kWarm + kJudged, 50.0}, {kWarm + kJudged, 45.0}},
                  LightShadows::None,
                  true},
        // A loading hitch or a stalled swap here and there is not the card's rate.
        JudgeCase{"HitchesAreNotTheRate",
                  {{kWarm, 16.0}, {10, 400.0}, {kJudged - 10, 16.0}},
                  LightShadows::Soft,
                  true},
        JudgeCase{"ALittleUnderHalfSlowIsFastEnough",
                  {{kWarm, 16.0}, {kJudged / 2 - 1, 300.0}, {kJudged / 2 + 1, 16.0}},
                  LightShadows::Soft,
                  true},
        JudgeCase{"MostlySlowIsSlow",
                  {{kWarm, 16.0}, {kJudged / 2 + 1, 40.0}, {kJudged / 2 - 1, 16.0}},
                  LightShadows::Hard,
                  false}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sr
