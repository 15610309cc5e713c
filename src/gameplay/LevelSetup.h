#pragma once
// Per-level settings that live on the level object and take effect when the level
// manager activates it:
//  - respawnPoint: where a bus that ran out of time or touched a car may start again
//    after a rewarded video. Levels that offer that extra time name a point; the others
//    leave it empty, which clears the scene's respawn point so they fail at once.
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
    std::string instruction;
    ObjPtr<Text> instructionText;

    void Awake() override;
};

}  // namespace sr
