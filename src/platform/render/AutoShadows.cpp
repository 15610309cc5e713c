#include "platform/render/AutoShadows.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "platform/core/Log.h"

namespace sr {

AutoShadows::AutoShadows(std::string_view glRenderer) {
    if (IsSoftwareRasterizer(glRenderer)) {
        pick_ = kSoftwarePick;
        settled_ = true;
    }
}

bool AutoShadows::IsSoftwareRasterizer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Mesa's three CPU drivers, and the one browsers and emulators fall back to.
    static constexpr std::array<std::string_view, 4> kNames = {"llvmpipe", "softpipe", "swrast",
                                                               "swiftshader"};
    return std::any_of(kNames.begin(), kNames.end(),
                       [&](std::string_view n) { return lower.find(n) != std::string::npos; });
}

bool AutoShadows::AddFrame(double ms) {
    if (settled_) return false;
    if (warmup_ > 0) {
        --warmup_;
        return false;
    }
    judged_.push_back(ms);
    if (static_cast<int>(judged_.size()) < kJudgedFrames) return false;
    // The middle frame, so a level's loading hitch or a stalled swap does not decide it.
    auto mid = judged_.begin() + static_cast<std::ptrdiff_t>(judged_.size() / 2);
    std::nth_element(judged_.begin(), mid, judged_.end());
    const double middle = *mid;
    judged_.clear();
    if (middle <= kSlowFrameMs) {
        settled_ = true;
        return false;
    }
    pick_ = pick_ == LightShadows::Soft ? LightShadows::Hard : LightShadows::None;
    Log::Info("Shadows \"Auto\": the middle frame took {:.1f} ms; shadows \"{}\" from now on",
              middle, EnumName(pick_));
    settled_ = pick_ == LightShadows::None;
    warmup_ = kWarmupFrames;
    return true;
}

}  // namespace sr
