#pragma once
// A window with the GL renderer over a fresh world. Needs a display (the test script
// starts Xvfb); without one every test here is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/backends/RenderHost.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Statics.h"
#include "platform/core/World.h"

namespace sr::test {

struct Rgb {
    int r, g, b;
};

inline bool HaveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

// The tests' window: 1280x720 on the software rasterizer, without waiting for vsync.
inline bool OpenTestWindow(RenderHost& host, World& world) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    WindowOptions wo;
    wo.width = 1280;
    wo.height = 720;
    wo.vsync = false;
    return host.StartWindowed(world, wo);
}

// How many pixels differ in colour between two pictures of one size.
inline int DifferingPixels(const Pixels& a, const Pixels& b) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            uint8_t ca[4], cb[4];
            a.At(x, y, ca);
            b.At(x, y, cb);
            n += ca[0] != cb[0] || ca[1] != cb[1] || ca[2] != cb[2];
        }
    return n;
}

class RenderFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "no display to render to";
        Statics::ResetAll();
        Screen::Reset();
        Application::Reset();
        Log::ClearCaptured();
        world_ = std::make_unique<World>();
        World::setCurrent(world_.get());
        ASSERT_TRUE(OpenTestWindow(host_, *world_)) << "cannot open a GL 3.3 window";
    }
    void TearDown() override {
        host_.Shutdown();
        World::setCurrent(nullptr);
        world_.reset();
        Application::setHeadless(true);
    }

    void LoadJson(const std::string& text) {
        auto err = world_->sceneManager().LoadSceneFromJson(nlohmann::json::parse(text), "Fixture");
        ASSERT_EQ(err, "");
    }
    // Steps frames (the renderer draws at the end of each) and reads the last one back.
    Pixels Frames(int n = 2) {
        for (int i = 0; i < n; ++i) {
            host_.PumpEvents();
            world_->Step(1.0f / 60.0f);
            if (i + 1 < n) host_.Present();
        }
        Pixels p = host_.ReadPixels();
        host_.Present();
        return p;
    }
    // The colour at a point given in fractions of the picture (0,0 top-left).
    static Rgb At(const Pixels& p, float fx, float fy) {
        uint8_t c[4] = {0, 0, 0, 0};
        p.At(static_cast<int>(fx * (p.width - 1)), static_cast<int>(fy * (p.height - 1)), c);
        return {c[0], c[1], c[2]};
    }
    static bool Near(Rgb a, Rgb b, int tol) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol &&
               std::abs(a.b - b.b) <= tol;
    }

    std::unique_ptr<World> world_;
    RenderHost host_;
};

inline std::string RgbText(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

// Opaque RGBA pixels of one colour, as a picture made at run time holds them.
inline std::vector<uint8_t> SolidRgba(int w, int h, Rgb c) {
    // Filled by index: GCC 12 at -O3 warns falsely about inserting a braced list.
    std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<uint8_t>(c.r);
        px[i + 1] = static_cast<uint8_t>(c.g);
        px[i + 2] = static_cast<uint8_t>(c.b);
        px[i + 3] = 255;
    }
    return px;
}

}  // namespace sr::test
