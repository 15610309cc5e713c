#pragma once
// The text sound button, and the game's one sound setting behind every sound button (both
// front ends' settings pages, the level's pause page): all game audio on or off through
// sv_bsound and the master volume, kept in "GameSound" for the next start.
#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Text;  // ui

class AudioManager : public Behaviour {
  public:
    static void Describe(TypeInfo<AudioManager>& t);

    static inline LiveInstance<AudioManager> staticscript_audio;

    ObjPtr<Text> mText_sound;  // the caption

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void SoundClick();
    // The game's one sound switch: the flag, the master volume, the stored setting and
    // the live button's caption.
    static void SetSound(bool on);
    // At app start: the setting the player left ("GameSound"; absent: on).
    static void RestoreStoredSound();

  private:
    void SetCaption(const char* text);
};

}  // namespace sr
