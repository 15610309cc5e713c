#include "menus/statedriven/LevelSelectionHandler.h"

#include <string>

#include "gameplay/KitDoor.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "shared/MenuPopupAnimationEffect.h"
#include "shared/SoundManager.h"

namespace sr {

namespace {
using MS = eMENU_STATE;
constexpr float kCarPageAfter = 0.1f;
constexpr float kLevelPageAfter = 1.0f;
}  // namespace

void LevelSelectionHandler::Describe(TypeInfo<LevelSelectionHandler>& t) {
    t.field("City1", &LevelSelectionHandler::City1)
        .field("Village1", &LevelSelectionHandler::Village1)
        .field("Scenetoload", &LevelSelectionHandler::Scenetoload)
        .field("_goLevelSelction", &LevelSelectionHandler::_goLevelSelction)
        .field("_goCarSElection", &LevelSelectionHandler::_goCarSElection)
        .field("_gocar", &LevelSelectionHandler::_gocar)
        .method("OnButtonClick", &LevelSelectionHandler::OnButtonClick)
        .method("ShowLevelSelectionPage", &LevelSelectionHandler::ShowLevelSelectionPage)
        .method("CloseLevelSelectionPage", &LevelSelectionHandler::CloseLevelSelectionPage)
        .method("ShowCarSelection", &LevelSelectionHandler::ShowCarSelection)
        .method("CloseCarSelcectionPage", &LevelSelectionHandler::CloseCarSelcectionPage)
        .method("EnableCarSelection", &LevelSelectionHandler::EnableCarSelection)
        .method("EnableLevelSelection", &LevelSelectionHandler::EnableLevelSelection)
        .method("OnSelectedLevel", &LevelSelectionHandler::OnSelectedLevel)
        .method("SceneSelectionToLoad", &LevelSelectionHandler::SceneSelectionToLoad)
        .method("OnPlayClick", &LevelSelectionHandler::OnPlayClick)
        .method("OnMenuClick", &LevelSelectionHandler::OnMenuClick);
}

void LevelSelectionHandler::Awake() {
    Instance.Take(this);
    StaticVAriables::mCurrentScene = eSCENE_STATE::CarSelection;
}

void LevelSelectionHandler::OnEnable() { Instance.TakeIfFree(this); }

void LevelSelectionHandler::OnDisable() { Instance.Clear(); }

void LevelSelectionHandler::Start() {
    ShowLevelSelectionPage();
    if (SoundManager* snd = SoundManager::staticscript_soundMgr.get()) snd->SelectionPage();
}

void LevelSelectionHandler::OnButtonClick(std::string name) {
    const MS state = StaticVAriables::mMenuState;
    if (state == MS::LevelSelection) {
        if (name == "Play") {
            StaticVAriables::mMenuState = MS::None;
            Invoke(&LevelSelectionHandler::OnSelectedLevel, 0.0f);
        } else if (name == "Home") {
            StaticVAriables::mMenuState = MS::None;
            OnMenuClick();
        }
    } else if (state == MS::CarSelection) {
        if (name == "Back") {
            StaticVAriables::mMenuState = MS::None;
            CloseCarSelcectionPage();
            ShowLevelSelectionPage();
        } else if (name == "Home") {
            StaticVAriables::mMenuState = MS::None;
            OnMenuClick();
        }
    }
    // "More" opens the kit's more-games page and keeps the page as it is: a menu left
    // in None would take no press again.
    if (name == "More" && (state == MS::LevelSelection || state == MS::CarSelection))
        KitDoor::ShowMoreGames();
}

void LevelSelectionHandler::ShowLevelSelectionPage() {
    MenuPopupAnimationEffect::Open(*this, _goLevelSelction.get(), MS::LevelSelection);
}

void LevelSelectionHandler::CloseLevelSelectionPage() {
    MenuPopupAnimationEffect::Close(*this, _goLevelSelction.get());
}

void LevelSelectionHandler::ShowCarSelection() {
    if (_gocar) _gocar->SetActive(true);
    MenuPopupAnimationEffect::Open(*this, _goCarSElection.get(), MS::CarSelection);
}

void LevelSelectionHandler::CloseCarSelcectionPage() {
    MenuPopupAnimationEffect::Close(*this, _goCarSElection.get());
    if (_gocar) _gocar->SetActive(false);
}

void LevelSelectionHandler::EnableCarSelection() {
    Invoke(&LevelSelectionHandler::ShowCarSelection, kCarPageAfter);
}

void LevelSelectionHandler::EnableLevelSelection() {
    Invoke(&LevelSelectionHandler::ShowLevelSelectionPage, kLevelPageAfter);
}

void LevelSelectionHandler::OnSelectedLevel() {
    StaticVAriables::mMenuState = MS::None;
    if (LevelSelectionHandler* h = Instance.get()) {
        h->CloseLevelSelectionPage();
        h->EnableCarSelection();
    }
}

void LevelSelectionHandler::SceneSelectionToLoad(int level) {
    StaticVAriables::_iCurrentLevel = level;
    const std::string world = std::to_string(StaticVAriables::_iCurrentWorld);
    for (int n : City1)
        if (n == level) Scenetoload = std::string("Village").append(world);
    for (int n : Village1)
        if (n == level) Scenetoload = std::string("City").append(world);
    StaticVAriables::_SceneToLoad = Scenetoload;
}

// The level scene reads the stored choice, so the choice made here is stored first.
void LevelSelectionHandler::OnPlayClick() {
    Prefs::SetInt(PrefKeys::SelectedLevel, StaticVAriables::_iCurrentLevel);
    Prefs::SetInt(PrefKeys::SelectedCar, StaticVAriables::_icurrentCar + 1);
    if (World* w = gameObject()->world()) w->sceneManager().LoadScene("LoadingScene");
}

void LevelSelectionHandler::OnMenuClick() {
    StaticVAriables::_SceneToLoad = "MenuScene";
    if (World* w = gameObject()->world()) w->sceneManager().LoadScene("LoadingScene");
}

}  // namespace sr
