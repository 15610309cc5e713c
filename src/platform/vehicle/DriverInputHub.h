#pragma once
// The one place the bus's driver input comes from. Each source keeps its own record
// under its name ("keyboard", "gamepad", "touch", "script", "autopilot", ...) and
// overwrites it whenever it likes, typically every frame; the records stay until the
// source writes again or lets go. The vehicle reads the combination:
//
//   steer     the sum of all sources, clamped to -1 .. 1
//   throttle  the largest of all sources
//   brake     the largest of all sources
//   handbrake set if any source sets it
//   gear      the latest change: a source whose record names a gear other than its
//             previous record did, or SetGear (the dashboard's gear control), switches
//             it; a source's first record changes nothing. A scene unload puts the
//             gear back in drive.
//
// Out-of-range values are clamped when they are written.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/WorldSystem.h"
#include "platform/vehicle/DriverInput.h"

namespace sr {

class DriverInputHub : public WorldSystem {
  public:
    void Set(std::string_view source, const DriverInput& in);
    // The source's record, or null if it has none.
    const DriverInput* Get(std::string_view source) const;
    // The source lets go of every control (its record is dropped; the gear stays).
    void Release(std::string_view source);
    void ReleaseAll();
    std::vector<std::string> sources() const;

    void SetGear(DriveGear g) { gear_ = g; }
    DriveGear gear() const { return gear_; }

    DriverInput Combined() const;

    void OnSceneUnloading(Scene&) override { gear_ = DriveGear::Drive; }

  private:
    std::vector<std::pair<std::string, DriverInput>> sources_;
    DriveGear gear_ = DriveGear::Drive;
};

}  // namespace sr
