#pragma once
// One per scene: plays the scene's music, chosen by the scene's name, and the short
// sounds of buttons, pages and the level's end.
#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class AudioSource;  // audio

class SoundManager : public Behaviour {
  public:
    static void Describe(TypeInfo<SoundManager>& t);

    static inline LiveInstance<SoundManager> staticscript_soundMgr;  // the live sound player

    ObjPtr<AudioSource> audio_menu;
    ObjPtr<AudioSource> audio_City;
    ObjPtr<AudioSource> audio_Forest;  // Village music
    ObjPtr<AudioSource> audio_loading;
    ObjPtr<AudioSource> audio_selectionPage;
    ObjPtr<AudioSource> audio_levelSelection;
    ObjPtr<AudioSource> audio_btn;
    ObjPtr<AudioSource> audio_levelWin;
    ObjPtr<AudioSource> audio_levelFail;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void MenuMusic();
    void InGameMusic();
    void LoadingPage();
    void ButtonSound();
    void SelectionPage();
    void LevelSelectionPage();
    void LevelWin();
    void LevelFail();

  private:
    void PlaySource(ObjPtr<AudioSource>& src, const char* field);
};

}  // namespace sr
