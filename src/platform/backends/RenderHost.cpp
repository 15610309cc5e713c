#include "platform/backends/RenderHost.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/backends/GlRenderer.h"
#include "platform/core/EnumTable.h"
#include "platform/core/GameSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/UserFolders.h"
#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"
#include "platform/settings/PlayerSettings.h"
#ifdef __EMSCRIPTEN__
#include "platform/backends/WebPage.h"
#endif

namespace sr {

namespace {

// The "render" (look) and "graphics" sections of settings.json.
void ReadRenderSettings(const GameSettings& settings, RenderLook& look,
                        GraphicsSettings& graphics) {
    if (const auto& render = settings.section("render"); !render.is_null()) look.ReadJson(render);
    if (const auto& g = settings.section("graphics"); !g.is_null()) graphics.ReadJson(g);
}

// The player's draw-distance names in metres. "Far" sets no limit of its own, so it
// draws what the game ships with; the nearer two are for machines that struggle in
// the big towns.
float PlayerDrawDistance(const std::string& name) {
    if (name == "Near") return 80.0f;
    if (name == "Middle") return 150.0f;
    return 0.0f;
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
    const auto* glRenderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    autoShadows_ = AutoShadows(glRenderer ? glRenderer : "");
    lastPresent_ = {};
    RenderLook look;
    configured_ = GraphicsSettings();
    ReadRenderSettings(world.settings(), look, configured_);
    renderer_->setDefaultLook(look);
    renderer_->setGraphics(configured_);
    renderer_->setBeforeFrame([this] { ShowPending(); });
    pending_ = false;
    appliedShadows_.clear();
    appliedDrawDistance_.clear();
    ApplyPlayerGraphics();
    world_ = &world;
    world.system<RenderSystem>().SetBackend(renderer_);
    return true;
}

void RenderHost::ApplyPlayerGraphics() {
    const PlayerSettings& s = PlayerSettings::Current();
    const bool autoMoved = s.shadows == "Auto" && autoShadows_.pick() != appliedAuto_;
    if (!renderer_ ||
        (s.shadows == appliedShadows_ && !autoMoved && s.drawDistance == appliedDrawDistance_))
        return;
    GraphicsSettings g = renderer_->graphics();
    if (s.shadows != appliedShadows_ || autoMoved) {
        appliedShadows_ = s.shadows;
        appliedAuto_ = autoShadows_.pick();
        // PlayerSettings only holds a known name; anything else asks for no more than the cap.
        auto v = EnumTableFor<LightShadows>().ValueOf(s.shadows);
        g.shadows = configured_.ShadowsFor(s.shadows == "Auto" ? autoShadows_.pick()
                                           : v                 ? static_cast<LightShadows>(*v)
                                                               : LightShadows::Soft);
    }
    if (s.drawDistance != appliedDrawDistance_) {
        appliedDrawDistance_ = s.drawDistance;
        g.drawDistance = configured_.DrawDistanceFor(PlayerDrawDistance(s.drawDistance));
    }
    renderer_->setGraphics(g);
}

bool RenderHost::PumpEvents() {
    ApplyPlayerGraphics();
    return window_.PumpEvents();
}

void RenderHost::SetEventCallback(std::function<void(const SDL_Event&)> cb) {
    window_.SetEventCallback(std::move(cb));
}

void RenderHost::Present() {
    if (!window_.isOpen()) return;
    if (window_.TakeScreenshotRequest()) {
        // Among the player's pictures, never over an earlier one; the working folder
        // only when the pictures folder cannot be known or made.
        std::filesystem::path dir = UserFolders::Screenshots();
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (dir.empty() || !std::filesystem::is_directory(dir, ec)) dir = ".";
        char stamp[32];
        std::time_t now = std::time(nullptr);
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
        std::filesystem::path file = dir / fmt::format("schoolrun-{}.png", stamp);
        for (int n = 2; std::filesystem::exists(file, ec); ++n)
            file = dir / fmt::format("schoolrun-{}-{}.png", stamp, n);
        if (SaveScreenshot(file.string())) {
            Log::Info("Screenshot saved to {}", file.string());
#ifdef __EMSCRIPTEN__
            WebPage::OfferDownload(file.string());  // a page's files are the player's only so
#endif
        }
    }
    ShowPending();
    // The rasterizer starts now; the swap, which waits for it, comes with the next frame.
    glFlush();
    pending_ = true;
    // "Auto" judges a card by the rate its shadowed frames come at, the game's step and
    // the swap included, which is what the player sees.
    const auto now = std::chrono::steady_clock::now();
    if (renderer_ && !autoShadows_.settled() && PlayerSettings::Current().shadows == "Auto" &&
        renderer_->stats().shadowCasters > 0 && lastPresent_ != decltype(lastPresent_){})
        autoShadows_.AddFrame(
            std::chrono::duration<double, std::milli>(now - lastPresent_).count());
    lastPresent_ = now;
}

void RenderHost::ShowPending() {
    if (!pending_) return;
    pending_ = false;
    window_.Present();
}

bool RenderHost::RenderFrame() {
    if (!window_.isOpen() || !world_) return false;
    ApplyPlayerGraphics();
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
    pending_ = false;
    if (renderer_) renderer_->Release();
    renderer_.reset();
    world_ = nullptr;
    window_.Close();
}

}  // namespace sr
