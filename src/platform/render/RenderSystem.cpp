/*
 * Draws and counts a frame only when backend and world exist.
 */
#include "platform/render/RenderSystem.h"

namespace sr {

void RenderSystem::OnFrameEnd() { DrawNow(); }

void RenderSystem::DrawNow() {
    if (!backend_ || !world_) return;
    backend_->DrawFrame(*world_);
    ++frames_;
}

}  // namespace sr
