#include "platform/backends/RenderHost.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/backends/GlRenderer.h"
#include "platform/core/GameSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"

namespace sr {

namespace {

RenderLook LookFromSettings(const GameSettings& settings) {
    RenderLook look;
    if (const auto& render = settings.section("render"); !render.is_null()) look.ReadJson(render);
    return look;
}

}  // namespace

RenderHost::RenderHost() = default;
RenderHost::~RenderHost() { Shutdown(); }

bool RenderHost::StartWindowed(World& world, const WindowOptions& opts) {
    if (!window_.Open(opts)) return false;
    renderer_ = std::make_shared<GlRenderer>(world.dataDir(), window_.isGles());
    if (!renderer_->Init()) {
        Log::Error("The OpenGL renderer could not start (see the messages above)");
        Shutdown();
        return false;
    }
    renderer_->setDefaultLook(LookFromSettings(world.settings()));
    world_ = &world;
    world.system<RenderSystem>().SetBackend(renderer_);
    return true;
}

bool RenderHost::PumpEvents() { return window_.PumpEvents(); }

void RenderHost::SetEventCallback(std::function<void(const SDL_Event&)> cb) {
    window_.SetEventCallback(std::move(cb));
}

void RenderHost::Present() {
    if (!window_.isOpen()) return;
    if (window_.TakeScreenshotRequest()) {
        char name[64];
        std::time_t now = std::time(nullptr);
        std::strftime(name, sizeof name, "screenshot-%Y%m%d-%H%M%S.png", std::localtime(&now));
        if (SaveScreenshot(name)) Log::Info("Screenshot saved to {}", name);
    }
    window_.Present();
}

bool RenderHost::RenderFrame() {
    if (!window_.isOpen() || !world_) return false;
    world_->system<RenderSystem>().DrawNow();
    Present();
    return true;
}

Pixels RenderHost::ReadPixels() const {
    if (!window_.isOpen()) return {};
    return ReadFramebuffer(window_.drawableWidth(), window_.drawableHeight());
}

bool RenderHost::SaveScreenshot(const std::string& file) {
    if (!window_.isOpen()) {
        Log::Error("Screenshot {}: there is no window (headless run)", file);
        return false;
    }
    return SavePng(ReadPixels(), file);
}

void RenderHost::Shutdown() {
    if (renderer_) renderer_->Release();
    renderer_.reset();
    world_ = nullptr;
    window_.Close();
}

}  // namespace sr
