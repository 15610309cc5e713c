#include "ingame/FPS_count.h"

#include <fmt/format.h>

#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Text.h"

namespace sr {

void FPS_count::Describe(TypeInfo<FPS_count>& t) {
    t.field("timeleft", &FPS_count::timeleft)
        .field("fps", &FPS_count::fps)
        .field("frames", &FPS_count::frames)
        .field("mText_fpsDisplay", &FPS_count::mText_fpsDisplay);
}

void FPS_count::Update() {
    timeleft -= Time::deltaTime();
    ++frames;
    if (timeleft <= 0.0f) {
        fps = static_cast<float>(frames);
        // Set to 1, not raised by 1, so the overrun of the last frame is dropped. With timeleft
        // starting at 0, the first Update closes a window at once and shows 1.
        timeleft = 1.0f;
        frames = 0;
    }
    // fmt prints a float in its shortest form: 60, not 60.0.
    if (mText_fpsDisplay) mText_fpsDisplay->setText(fmt::format("FPS: {}", fps));
}

}  // namespace sr
