#pragma once
// Leaves out what a camera would draw wholly hidden behind big boxes (the houses along a
// street hide most of a town). On a software rasterizer every triangle sent costs the
// drawing thread its vertex work and setup even when the depth test then throws all of
// its pixels away, so not sending them is most of what culling can save.
//
// The big opaque boxes in view are drawn, on the CPU, into a small depth picture that
// only ever errs towards "visible": a cell counts as covered only when a face covers
// all of it, and then at the farthest depth the face has inside it. An object goes
// only when every cell its bounding box touches on screen is covered by something
// nearer than its nearest corner. So nothing that shows a single pixel is left out.
#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/RenderQueue.h"

namespace sr {

class OcclusionCuller {
  public:
    // Cells across the depth picture; the rows follow the viewport's shape.
    static constexpr int kColumns = 256;
    // Boxes this many screen pixels across (bounding radius) or more hide what is behind.
    static constexpr float kOccluderPixels = 24.0f;
    // The biggest this many of them are drawn.
    static constexpr size_t kMaxOccluders = 96;

    // Drops from `chosen` (indexes into `items`) the items hidden behind the big boxes
    // among them, for a camera drawing to a viewport of `width` x `height` pixels.
    // Returns how many went.
    int Cull(const CameraView& view, int width, int height, const std::vector<RenderItem>& items,
             std::vector<uint32_t>& chosen);

  private:
    struct ScreenCorner {
        float x = 0, y = 0, w = 0;  // cell coordinates and distance along the view
    };
    // The item's local bounding box corners on screen; false when one lies behind the
    // camera's near plane (then it is never hidden).
    bool Project(const CameraView& view, const RenderItem& item, ScreenCorner (&out)[8]) const;
    void DrawBox(const CameraView& view, const RenderItem& item, const ScreenCorner (&c)[8]);
    void DrawFace(const ScreenCorner& a, const ScreenCorner& b, const ScreenCorner& c,
                  const ScreenCorner& d);
    bool Hidden(const ScreenCorner (&c)[8]) const;

    int rows_ = 0;
    // Per cell, the distance along the view of what covers it (infinity where nothing does).
    std::vector<float> depth_;
    std::vector<std::pair<float, uint32_t>> occluders_;
};

}  // namespace sr
