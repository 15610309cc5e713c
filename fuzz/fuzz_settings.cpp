// The player's settings file: any bytes where settings.json should be. Loading never
// fails, every value it hands on is in range, and a file it would write back reads back
// the same, with no warning.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/core/Log.h"
#include "platform/settings/PlayerSettings.h"

namespace {

void CheckRanges(const sr::PlayerSettings& s) {
    using sr::PlayerSettings;
    sr::fuzz::Check(s.steeringSensitivity >= PlayerSettings::kMinSensitivity &&
                    s.steeringSensitivity <= PlayerSettings::kMaxSensitivity);
    sr::fuzz::Check(s.uiScale >= PlayerSettings::kMinUiScale &&
                    s.uiScale <= PlayerSettings::kMaxUiScale);
    sr::fuzz::Check(s.onScreenControls == "wheel" || s.onScreenControls == "arrows");
    sr::fuzz::Check(s.shadows == "Auto" || s.shadows == "None" || s.shadows == "Hard" ||
                    s.shadows == "Soft");
    sr::fuzz::Check(s.drawDistance == "Near" || s.drawDistance == "Middle" ||
                    s.drawDistance == "Far");
    if (s.window)
        sr::fuzz::Check(s.window->width >= 64 && s.window->height >= 64 &&
                        s.window->width <= 16384 && s.window->height <= 16384);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sr;
    fuzz::Setup();
    const fuzz::EndOfRun atEnd;
    const std::string path = fuzz::MemoryDir() + "/settings.json";
    fuzz::WriteFile(path, data, size);
    PlayerSettings s = PlayerSettings::Load(path);
    CheckRanges(s);
    if (!s.writable()) return 0;
    // A clean file: written out and read again, it is the same and draws no warning.
    const std::string again = fuzz::MemoryDir() + "/settings-again.json";
    sr::fuzz::Check(s.Save(again));
    const int warnings = Log::Count(LogLevel::Warning);
    PlayerSettings back = PlayerSettings::Load(again);
    sr::fuzz::Check(Log::Count(LogLevel::Warning) == warnings);
    CheckRanges(back);
    sr::fuzz::Check(back.onScreenControls == s.onScreenControls && back.shadows == s.shadows &&
                    back.drawDistance == s.drawDistance && back.uiScale == s.uiScale &&
                    back.steeringSensitivity == s.steeringSensitivity &&
                    back.controlsChosen == s.controlsChosen &&
                    back.window.has_value() == s.window.has_value());
    return 0;
}
