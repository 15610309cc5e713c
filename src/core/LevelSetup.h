#pragma once
// Per-level settings that live on the level object and take effect when the level
// manager activates it:
//  - respawnPoint: where a bus that ran out of time or touched a car may start again
//    after a rewarded video. Levels that offer that extra time name a point; the others
//    leave it empty, which clears the scene's respawn point so they fail at once.
//  - handControlBack: levels without boarding children (21 and up) have nobody to give
//    the wheel back when the instruction panel closes; this gives it back the first
//    time the level enters play.
//  - restoreAfterDrop: a child walking off at a drop area leaves the passenger view on
//    and the bus without control; in a level with more stops to go, this returns the
//    driving view and control once the child has walked away.
//  - instruction / instructionText: the level's own text on the instruction panel.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Text;

class LevelSetup : public Behaviour {
  public:
    static void Describe(TypeInfo<LevelSetup>& t);

    ObjPtr<GameObject> respawnPoint;
    bool handControlBack = false;
    bool restoreAfterDrop = false;
    std::string instruction;
    ObjPtr<Text> instructionText;

    void Awake() override;
    void Update() override;

  private:
    bool wasPlaying_ = false;
    bool handedBack_ = false;
    float dropWait_ = 0.0f;
};

}  // namespace sr
