#include "menus/SoundManager.h"

#include "platform/core/Statics.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(SoundManager)
SR_STATIC_RESET(SoundManager::staticscript_soundMgr.reset())

void SoundManager::Describe(TypeInfo<SoundManager>& t) {
    // TODO(register when audio lands): audio_menu
    // TODO(register when audio lands): audio_City
    // TODO(register when audio lands): audio_Forest
    // TODO(register when audio lands): audio_loading
    // TODO(register when audio lands): audio_selectionPage
    // TODO(register when audio lands): audio_levelSelection
    // TODO(register when audio lands): audio_btn
    // TODO(register when audio lands): audio_levelWin
    // TODO(register when audio lands): audio_levelFail
    t.method("MenuMusic", &SoundManager::MenuMusic)
        .method("InGameMusic", &SoundManager::InGameMusic)
        .method("LoadingPage", &SoundManager::LoadingPage)
        .method("ButtonSound", &SoundManager::ButtonSound)
        .method("SelectionPage", &SoundManager::SelectionPage)
        .method("LevelSelectionPage", &SoundManager::LevelSelectionPage)
        .method("LevelWin", &SoundManager::LevelWin)
        .method("LevelFail", &SoundManager::LevelFail);
}

void SoundManager::OnEnable() {}

void SoundManager::OnDisable() {}

void SoundManager::Start() {}

void SoundManager::MenuMusic() {}

void SoundManager::InGameMusic() {}

void SoundManager::LoadingPage() {}

void SoundManager::ButtonSound() {}

void SoundManager::SelectionPage() {}

void SoundManager::LevelSelectionPage() {}

void SoundManager::LevelWin() {}

void SoundManager::LevelFail() {}

}  // namespace sr
