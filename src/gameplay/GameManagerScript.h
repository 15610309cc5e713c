#pragma once
// One per level scene: its creation puts the game into play, so the first camera toggle
// and the first frames of the level see GamePlay.
#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class GameManagerScript : public Behaviour {
  public:
    static void Describe(TypeInfo<GameManagerScript>& t);

    static inline LiveInstance<GameManagerScript> Instance;

    void Awake() override;
    void Start() override;

    void StartGame();
};

}  // namespace sr
