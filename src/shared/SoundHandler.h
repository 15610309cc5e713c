#pragma once
// Survives scene loads; its button switches the game's one sound setting (kept in
// "GameSound") and shows one of its two icons.
#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class SoundHandler : public Behaviour {
  public:
    static void Describe(TypeInfo<SoundHandler>& t);

    static inline LiveInstance<SoundHandler> Instance;

    ObjPtr<GameObject> _goSoundOn;
    ObjPtr<GameObject> _goSoundOff;

    void Awake() override;
    void Start() override;

    void SoundButtonFunction();

  private:
    void ShowIcons();
};

}  // namespace sr
