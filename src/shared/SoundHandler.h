#pragma once
// Survives scene loads; its button flips the stored "GameSound" flag and its two icons.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class SoundHandler : public Behaviour {
  public:
    static void Describe(TypeInfo<SoundHandler>& t);

    static inline ObjPtr<SoundHandler> Instance;

    ObjPtr<GameObject> _goSoundOn;
    ObjPtr<GameObject> _goSoundOff;

    void Awake() override;

    void SoundButtonFunction();
};

}  // namespace sr
