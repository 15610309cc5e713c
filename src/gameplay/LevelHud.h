#pragma once
// What the level's game code asks of the heads-up display: the traffic-light indicator,
// the add-life offer and the level's end pages. The HUD implements it and is `Current`
// while it lives, so the game core never includes interface code.
#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

class LevelHud : public Behaviour {
  public:
    static inline LiveInstance<LevelHud> Current;

    // The indicator for the light ahead: red (true) or green; deactivate hides it.
    virtual void SetuiSignal(bool red) = 0;
    virtual void deacivateSignal() = 0;
    // The add-life popup is up or already on its way.
    virtual bool addLifePending() const = 0;
    virtual void Call_AddLife() = 0;
    virtual void ShowLevelFailed() = 0;
    virtual void EnanbleLEvelCompleted() = 0;
};

}  // namespace sr
