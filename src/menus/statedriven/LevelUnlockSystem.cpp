#include "menus/statedriven/LevelUnlockSystem.h"

#include <algorithm>

#include "gameplay/LevelTable.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "menus/StoredProgress.h"
#include "platform/core/GameObject.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace sr {

namespace {

const Vector2 kCurrentSize(240.0f, 304.0f);
const Vector2 kLockedSize(180.0f, 244.0f);

GameObject* Child(GameObject* go, int i) {
    Transform* t = go && go->transform()->childCount() > i ? go->transform()->GetChild(i) : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace

void LevelUnlockSystem::Describe(TypeInfo<LevelUnlockSystem>& t) {
    t.field("Mylevels", &LevelUnlockSystem::Mylevels)
        .field("_ScrollViewContent", &LevelUnlockSystem::_ScrollViewContent)
        .method("SetUnlockedLevels", &LevelUnlockSystem::SetUnlockedLevels)
        .method("SetLevelObjectsLock", &LevelUnlockSystem::SetLevelObjectsLock)
        .method("SelelctedLevel", &LevelUnlockSystem::SelelctedLevel);
}

int LevelUnlockSystem::OpenCount() {
    return StoredProgress::Read(PrefKeys::UnlockedLevels, 1, LevelTable::Current().Count() + 1, 1);
}

// Nothing else raises this page's count: the levels won (the other count) open here too,
// and a count already higher stays as it is.
void LevelUnlockSystem::Awake() {
    if (!Prefs::HasKey(PrefKeys::UnlockedLevels)) Prefs::SetInt(PrefKeys::UnlockedLevels, 1);
    const int won = StoredProgress::LevelsUnlocked();
    if (Prefs::GetInt(PrefKeys::UnlockedLevels) < won) Prefs::SetInt(PrefKeys::UnlockedLevels, won);
}

void LevelUnlockSystem::Start() {
    Instance.Take(this);
    SetUnlockedLevels();
    SetLevelObjectsLock();
    SelelctedLevel();
}

void LevelUnlockSystem::SetUnlockedLevels() {
    const int open = OpenCount();
    for (size_t i = 0; i < Mylevels.size(); ++i) {
        GameObject* button = Mylevels[i].get();
        if (!button) continue;
        const bool isOpen = static_cast<int>(i) < open;
        if (GameObject* look = Child(button, 0)) look->SetActive(isOpen);
        if (GameObject* lock = Child(button, 1)) lock->SetActive(!isOpen);
        if (Image* img = button->GetComponent<Image>()) img->setRaycastTarget(isOpen);
    }
}

// With every level won the count is one past the last level; the strip stops at the last.
void LevelUnlockSystem::SetLevelObjectsLock() {
    if (!_ScrollViewContent) return;
    auto* rt = _ScrollViewContent->GetComponent<RectTransform>();
    if (!rt) return;
    const int count = LevelTable::Current().Count();
    const int open = std::min(OpenCount(), count);
    Vector2 at = rt->anchoredPosition();
    at.x = static_cast<float>(open - 1) / static_cast<float>(count) * kStripWidth;
    rt->setAnchoredPosition(at);
}

void LevelUnlockSystem::SelelctedLevel() {
    const int open = OpenCount();
    const int current = StaticVAriables::_iCurrentLevel - 1;
    for (size_t i = 0; i < Mylevels.size(); ++i) {
        auto* rt = Mylevels[i] ? Mylevels[i]->GetComponent<RectTransform>() : nullptr;
        if (!rt) continue;
        if (static_cast<int>(i) == current)
            rt->setSizeDelta(kCurrentSize);
        else if (static_cast<int>(i) >= open)
            rt->setSizeDelta(kLockedSize);
    }
}

}  // namespace sr
