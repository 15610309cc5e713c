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

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

void CheckRanges(const sr::PlayerSettings& s) {
    using sr::PlayerSettings;
    Check(s.steeringSensitivity >= PlayerSettings::kMinSensitivity &&
          s.steeringSensitivity <= PlayerSettings::kMaxSensitivity);
    Check(s.uiScale >= PlayerSettings::kMinUiScale && s.uiScale <= PlayerSettings::kMaxUiScale);
    Check(s.onScreenControls == "wheel" || s.onScreenControls == "arrows");
    Check(s.shadows == "Auto" || s.shadows == "None" || s.shadows == "Hard" || s.shadows == "Soft");
    Check(s.drawDistance == "Near" || s.drawDistance == "Middle" || s.drawDistance == "Far");
    if (s.window)
        Check(s.window->width >= 64 && s.window->height >= 64 && s.window->width <= 16384 &&
              s.window->height <= 16384);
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
    Check(s.Save(again));
    const int warnings = Log::Count(LogLevel::Warning);
    PlayerSettings back = PlayerSettings::Load(again);
    Check(Log::Count(LogLevel::Warning) == warnings);
    CheckRanges(back);
    Check(back.onScreenControls == s.onScreenControls && back.shadows == s.shadows &&
          back.drawDistance == s.drawDistance && back.uiScale == s.uiScale &&
          back.steeringSensitivity == s.steeringSensitivity &&
          back.controlsChosen == s.controlsChosen &&
          back.window.has_value() == s.window.has_value());
    return 0;
}
