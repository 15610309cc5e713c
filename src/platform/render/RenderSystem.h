#pragma once
// The world's renderer: at the end of every frame it hands the loaded scenes to a
// backend. Headless runs have no backend (the null renderer: nothing is drawn, no GL
// is touched); the window host installs the GL backend.
#include <memory>

#include "platform/core/WorldSystem.h"

namespace sr {

class World;

struct RenderStats {
    int drawCalls = 0;
    int instances = 0;  // objects drawn (all cameras, without the shadow pass)
    int occluded = 0;   // objects in view left out as hidden behind big boxes
    int cameras = 0;
    int shadowCasters = 0;
    int movingCasters = 0;           // of them, drawn over the still casters' map
    bool stillShadowsDrawn = false;  // the still casters' map was drawn again
    bool mapLayerDrawn = false;      // the map inset's still layer was drawn again
    double submitMs = 0;             // CPU time of the drawing thread to build and submit the frame
    double submitWallMs = 0;         // the same in real time (waits for the driver included)
};

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual void DrawFrame(World& world) = 0;
    virtual const RenderStats& stats() const = 0;
};

class RenderSystem : public WorldSystem {
  public:
    FramePhase phase() const override { return FramePhase::Render; }
    void OnFrameEnd() override;

    void SetBackend(std::shared_ptr<RenderBackend> b) {
        backend_ = std::move(b);
        frames_ = 0;
    }
    RenderBackend* backend() const { return backend_.get(); }
    // Frames drawn by the backend since it was set.
    long framesDrawn() const { return frames_; }
    // Draws the current state now, outside the frame loop (tools, tests).
    void DrawNow();

  private:
    std::shared_ptr<RenderBackend> backend_;
    long frames_ = 0;
};

}  // namespace sr
