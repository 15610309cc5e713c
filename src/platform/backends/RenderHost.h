#pragma once
// What the game's host calls when it runs with a window (not --headless):
//
//   RenderHost host;
//   if (!host.StartWindowed(world, opts)) return 1;   // no display or no OpenGL 3.3
//   host.SetEventCallback([&](const SDL_Event& e) { sdlInput.Handle(e); });
//   while (host.PumpEvents()) {
//       world.Step(dt);                // the renderer draws at the end of the frame
//       if (frame == atFrame) host.SaveScreenshot(file);
//       host.Present();                // F12 screenshots are taken here; the frame
//                                      // shows as the next one starts drawing
//   }
//
// Headless runs never create a RenderHost, so they never touch SDL video or GL.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/backends/Screenshot.h"
#include "platform/backends/Window.h"
#include "platform/render/AutoShadows.h"
#include "platform/render/GraphicsSettings.h"

namespace sr {

class GlRenderer;
class World;

class RenderHost {
  public:
    RenderHost();
    ~RenderHost();
    RenderHost(const RenderHost&) = delete;
    RenderHost& operator=(const RenderHost&) = delete;

    // Opens the window and installs the GL renderer as the world's render backend.
    // False, with one clear logged message, when there is no display or no OpenGL 3.3.
    bool StartWindowed(World& world, const WindowOptions& opts);
    // Window events (see Window::PumpEvents); false once the game should quit. The
    // player's shadows and draw-distance choices made since the last frame are handed to
    // the renderer here.
    bool PumpEvents();
    void SetEventCallback(std::function<void(const SDL_Event&)> cb);
    // Hands over the frame the world drew in its last Step (an F12 screenshot is taken
    // first). It goes on screen as the next frame starts drawing, so the rasterizer
    // finishes it while the game steps; a second Present with no frame drawn between
    // shows the first.
    void Present();
    // Puts the frame handed over by the last Present on screen now, if it is not yet
    // (a run's last frame; benchmarks timing frames one at a time).
    void ShowPending();
    // Draws the world's current state now and presents it (outside the frame loop).
    bool RenderFrame();
    // Writes the frame drawn since the last Present as a PNG.
    bool SaveScreenshot(const std::string& file);
    Pixels ReadPixels() const;
    // Frees GL and closes the window; the world may live on (headless from then on).
    void Shutdown();

    Window& window() { return window_; }
    GlRenderer* renderer() const { return renderer_.get(); }
    // What the player's "Auto" shadows stand for in this window.
    const AutoShadows& autoShadows() const { return autoShadows_; }

  private:
    // The game's graphics setting with the player's shadows and draw distance under its
    // caps; each only when its choice changed, so a renderer told otherwise (a test)
    // keeps that.
    void ApplyPlayerGraphics();

    Window window_;
    GraphicsSettings configured_;                    // the game's own, from its settings file
    std::string appliedShadows_;                     // the player's choices the renderer last took
    LightShadows appliedAuto_ = LightShadows::Soft;  // what "Auto" stood for then
    AutoShadows autoShadows_;
    std::chrono::steady_clock::time_point lastPresent_{};
    std::string appliedDrawDistance_;
    std::shared_ptr<GlRenderer> renderer_;
    World* world_ = nullptr;
    bool pending_ = false;
};

}  // namespace sr
