#pragma once
// The locks of the state-driven level strip: open levels take touches, locked ones show
// their lock and do not; the strip scrolls so that the newest open level is in view.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class LevelUnlockSystem : public Behaviour {
  public:
    static void Describe(TypeInfo<LevelUnlockSystem>& t);

    static inline LiveInstance<LevelUnlockSystem> Instance;
    static constexpr float kStripWidth = -5270.0f;

    // Level i + 1 at i; child 0 is the open look, child 1 the lock icon.
    std::vector<ObjPtr<GameObject>> Mylevels;
    ObjPtr<GameObject> _ScrollViewContent;  // may be missing

    void Awake() override;
    void Start() override;

    void SetUnlockedLevels();
    void SetLevelObjectsLock();
    void SelelctedLevel();

    // "UnlockedLevels" as this page reads it: 1 to one past the last level.
    static int OpenCount();
};

}  // namespace sr
