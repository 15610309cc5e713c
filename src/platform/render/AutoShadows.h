#pragma once
// What the shadows choice "Auto" (the first-run default) draws on this machine. A
// software rasterizer does every shadow tap on the CPU, so it gets the one-tap kind from
// the first frame; a graphics card gets the soft kind, stepped down one kind at a time
// while its first seconds of shadowed play run slower than the game should. The
// player's own Off, Hard or Soft is never changed by this.
#include <string_view>
#include <vector>

#include "platform/render/Light.h"

namespace sr {

class AutoShadows {
  public:
    // The first shadowed frames after a pick are not judged: the driver builds the
    // programs and states it meets for the first time then.
    static constexpr int kWarmupFrames = 30;
    // Frames judged together: two seconds at the rate the game aims for.
    static constexpr int kJudgedFrames = 120;
    // A judgement whose middle frame is slower than this (below 30 a second) steps down.
    static constexpr double kSlowFrameMs = 1000.0 / 30.0;
    // What a software rasterizer gets: one filtered tap keeps the objects standing on
    // the ground for a fraction of the soft kind's four.
    static constexpr LightShadows kSoftwarePick = LightShadows::Hard;

    // `glRenderer` is the driver's GL_RENDERER text ("" when not known: a card).
    explicit AutoShadows(std::string_view glRenderer = {});

    // True for the CPU rasterizers Mesa and others ship, by the name they report.
    static bool IsSoftwareRasterizer(std::string_view glRenderer);

    LightShadows pick() const { return pick_; }
    // True once nothing more is measured: fast enough, nothing left to step down, or a
    // software rasterizer.
    bool settled() const { return settled_; }
    // One shown frame that drew shadows, with its wall time in ms; true when it changed
    // the pick.
    bool AddFrame(double ms);

  private:
    LightShadows pick_ = LightShadows::Soft;
    bool settled_ = false;
    int warmup_ = kWarmupFrames;
    std::vector<double> judged_;
};

}  // namespace sr
