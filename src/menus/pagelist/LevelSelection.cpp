#include "menus/pagelist/LevelSelection.h"

#include <string>

#include "gameplay/KitDoor.h"
#include "gameplay/LevelTable.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "menus/StoredProgress.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Text.h"

namespace sr {

namespace {

// The page-list menu plays every level in the village.
constexpr const char* kLevelScene = "Village1";

void Show(const ObjPtr<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void LevelSelection::Describe(TypeInfo<LevelSelection>& t) {
    t.field("Levels", &LevelSelection::Levels)
        .field("Lock", &LevelSelection::Lock)
        .field("Set1", &LevelSelection::Set1)
        .field("Set2", &LevelSelection::Set2)
        .field("PreviousSet", &LevelSelection::PreviousSet)
        .field("NextSet", &LevelSelection::NextSet)
        .field("unlockedLevels", &LevelSelection::unlockedLevels)
        .method("SelectLevel", &LevelSelection::SelectLevel)
        .method("changetheme", &LevelSelection::changetheme)
        .method("CheckLocks", &LevelSelection::CheckLocks);
}

int LevelSelection::OpenCount() { return StoredProgress::LevelsUnlocked(); }

void LevelSelection::Start() {
    unlockedLevels = OpenCount();
    // With the second group's first level open, the page opens on that group.
    changetheme(unlockedLevels >= LevelTable::Current().SecondGroupFrom());
    for (size_t i = 0; i < Levels.size(); ++i) {
        GameObject* button = Levels[i].get();
        Transform* label = button && button->transform()->childCount() > 0
                               ? button->transform()->GetChild(0)
                               : nullptr;
        if (Text* t = label ? label->gameObject()->GetComponent<Text>() : nullptr)
            t->setText(std::to_string(i + 1));
    }
    if (Lock.size() < Levels.size())
        Log::Error("LevelSelection on \"{}\": {} lock icons for {} level buttons",
                   gameObject()->path(), Lock.size(), Levels.size());
    CheckLocks();
    KitDoor::Run(PageType::LvlSelection);
}

void LevelSelection::CheckLocks() {
    const int open = OpenCount();
    for (size_t i = 0; i < Levels.size() && i < Lock.size(); ++i)
        Show(Lock[i], static_cast<int>(i) + 1 > open);
}

void LevelSelection::changetheme(bool next) {
    Show(Set2, next);
    Show(Set1, !next);
    Show(NextSet, !next);
    Show(PreviousSet, next);
}

void LevelSelection::SelectLevel(int level) {
    if (!LevelTable::Current().Has(level) || level > OpenCount()) return;
    Prefs::SetInt(PrefKeys::SelectedLevel, level);
    StaticVAriables::_SceneToLoad = kLevelScene;
    if (World* w = gameObject()->world()) w->sceneManager().LoadScene("LoadingScene");
}

}  // namespace sr
