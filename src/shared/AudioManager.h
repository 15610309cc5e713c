#pragma once
// The text sound button: switches all game audio on and off for this run (the switch is
// not stored), through sv_bsound and the master volume.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Text;  // ui

class AudioManager : public Behaviour {
  public:
    static void Describe(TypeInfo<AudioManager>& t);

    static inline ObjPtr<AudioManager> staticscript_audio;

    ObjPtr<Text> mText_sound;  // the caption

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void SoundClick();
    // The game's one sound switch: the flag, the master volume and the live button's
    // caption. The level's pause page uses it too.
    static void SetSound(bool on);

  private:
    void SetCaption(const char* text);
};

}  // namespace sr
