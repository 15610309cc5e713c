#include "menus/statedriven/LevelButtonhandler.h"

#include <algorithm>

#include "gameplay/LevelTable.h"
#include "gameplay/StaticVAriables.h"
#include "menus/statedriven/LevelSelectionHandler.h"
#include "menus/statedriven/LevelUnlockSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace sr {

namespace {
constexpr float kPageChangeAfter = 0.1f;
}  // namespace

void LevelButtonhandler::Describe(TypeInfo<LevelButtonhandler>& t) {
    t.method("OnButtonClick", &LevelButtonhandler::OnButtonClick)
        .method("LoadNextScene", &LevelButtonhandler::LoadNextScene);
}

// With every level won the count is one past the last level, which no theme scene has:
// the last level is preselected then.
void LevelButtonhandler::Start() {
    if (auto* h = gameObject()->GetComponentInParent<LevelSelectionHandler>())
        h->SceneSelectionToLoad(
            std::min(LevelUnlockSystem::OpenCount(), LevelTable::Current().Count()));
    if (LevelUnlockSystem* locks = LevelUnlockSystem::Instance.get()) locks->SelelctedLevel();
}

void LevelButtonhandler::OnButtonClick(int level) {
    // A second level pressed before the page turns would open the bus page twice.
    if (StaticVAriables::mMenuState != eMENU_STATE::LevelSelection ||
        IsInvoking(&LevelButtonhandler::LoadNextScene))
        return;
    StaticVAriables::_iCurrentLevel = level;
    if (auto* h = gameObject()->GetComponentInParent<LevelSelectionHandler>())
        h->SceneSelectionToLoad(level);
    Invoke(&LevelButtonhandler::LoadNextScene, kPageChangeAfter);
}

void LevelButtonhandler::LoadNextScene() {
    StaticVAriables::mMenuState = eMENU_STATE::None;
    if (LevelSelectionHandler* h = LevelSelectionHandler::Instance.get()) {
        h->CloseLevelSelectionPage();
        h->EnableCarSelection();
    }
}

}  // namespace sr
