#pragma once
// Per-level settings that the level manager keeps for the whole scene, set by the level
// object itself when the level manager activates it:
//  - respawnPoint: where a bus that ran out of time or touched a car may start again
//    after a rewarded video. Levels that offer that extra time name a point; the others
//    leave it empty, and the scene's respawn point is cleared so they fail at once.
//  - handControlBack: levels without boarding children (21 and up) have nobody to give
//    the wheel back when the instruction panel closes; this gives it back the first
//    time the level enters play.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class LevelSetup : public Behaviour {
  public:
    static void Describe(TypeInfo<LevelSetup>& t);

    ObjPtr<GameObject> respawnPoint;
    bool handControlBack = false;

    void Awake() override;
    void Update() override;

  private:
    bool wasPlaying_ = false;
    bool handedBack_ = false;
};

}  // namespace sr
