#include "shared/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace sr {

void SoundManager::Describe(TypeInfo<SoundManager>& t) {
    t.field("audio_menu", &SoundManager::audio_menu)
        .field("audio_City", &SoundManager::audio_City)
        .field("audio_Forest", &SoundManager::audio_Forest)
        .field("audio_loading", &SoundManager::audio_loading)
        .field("audio_selectionPage", &SoundManager::audio_selectionPage)
        .field("audio_levelSelection", &SoundManager::audio_levelSelection)
        .field("audio_btn", &SoundManager::audio_btn)
        .field("audio_levelWin", &SoundManager::audio_levelWin)
        .field("audio_levelFail", &SoundManager::audio_levelFail)
        .method("MenuMusic", &SoundManager::MenuMusic)
        .method("InGameMusic", &SoundManager::InGameMusic)
        .method("LoadingPage", &SoundManager::LoadingPage)
        .method("ButtonSound", &SoundManager::ButtonSound)
        .method("SelectionPage", &SoundManager::SelectionPage)
        .method("LevelSelectionPage", &SoundManager::LevelSelectionPage)
        .method("LevelWin", &SoundManager::LevelWin)
        .method("LevelFail", &SoundManager::LevelFail);
}

namespace {

// The scene whose music we pick: the one active when the player starts, which is the
// scene just loaded (a player kept across loads would otherwise report the persistent
// scene).
std::string ActiveSceneName(const GameObject* go) {
    World* w = go ? go->world() : nullptr;
    if (!w) return {};
    Scene* s = w->sceneManager().GetActiveScene();
    return s ? s->name() : std::string();
}

}  // namespace

void SoundManager::OnEnable() { staticscript_soundMgr.TakeIfFree(this); }

// Any player going away empties the reference: the next scene's player, enabled after
// this one is gone, takes it.
void SoundManager::OnDisable() { staticscript_soundMgr.Clear(); }

void SoundManager::Start() {
    const std::string scene = ActiveSceneName(gameObject());
    if (scene == "Menu")
        MenuMusic();
    else if (scene == "City1" || scene == "Village1")
        InGameMusic();
    else if (scene == "LoadingScene")
        LoadingPage();
}

void SoundManager::PlaySource(ObjPtr<AudioSource>& src, const char* field) {
    if (!src) {
        Log::Warning("SoundManager on \"{}\": {} is not set", gameObject()->path(), field);
        return;
    }
    src->Play();
}

void SoundManager::MenuMusic() { PlaySource(audio_menu, "audio_menu"); }

void SoundManager::InGameMusic() {
    const std::string scene = ActiveSceneName(gameObject());
    if (scene == "City1")
        PlaySource(audio_City, "audio_City");
    else if (scene == "Village1")
        PlaySource(audio_Forest, "audio_Forest");
}

void SoundManager::LoadingPage() { PlaySource(audio_loading, "audio_loading"); }

void SoundManager::ButtonSound() { PlaySource(audio_btn, "audio_btn"); }

void SoundManager::SelectionPage() { PlaySource(audio_selectionPage, "audio_selectionPage"); }

void SoundManager::LevelSelectionPage() {
    PlaySource(audio_levelSelection, "audio_levelSelection");
}

// Only the Village music gives way to the jingles; in the City the music plays on.
void SoundManager::LevelWin() {
    PlaySource(audio_levelWin, "audio_levelWin");
    if (audio_Forest) audio_Forest->Stop();
}

void SoundManager::LevelFail() {
    PlaySource(audio_levelFail, "audio_levelFail");
    if (audio_Forest) audio_Forest->Stop();
}

}  // namespace sr
