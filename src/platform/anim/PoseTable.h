#pragma once
// The motions a game's figures can play, by the name an animator state gives them
// ("pose": "Walk"). The engine holds none of its own: the game installs its table once
// at start, before any animator steps (tests install small tables of their own). A state
// that names no pose plays the table's rest motion; one that names a pose the table
// lacks holds its parts at rest, with one warning when its animator is built.
#include <map>
#include <string>
#include <vector>

#include "platform/anim/PoseFrame.h"

namespace sr {

struct PoseMotion {
    // Seconds of one cycle: the unit of a state's normalised time and exit times.
    float cycle = 3.0f;
    // The frame at `seconds` into the motion; null holds every part at rest.
    PoseFrame (*frame)(float seconds) = nullptr;

    PoseFrame At(float seconds) const { return frame ? frame(seconds) : PoseFrame{}; }
};

class PoseTable {
  public:
    // Replaces the table. `rest` names the motion of a state without a pose; it must be
    // one of `motions` ("" or an unknown name: such a state holds still).
    static void Install(std::map<std::string, PoseMotion> motions, std::string rest);
    // The motion called `name` ("" = the rest motion), or null when the table has none.
    static const PoseMotion* Find(const std::string& name);
    // Every motion's name, in name order.
    static std::vector<std::string> Names();
};

}  // namespace sr
