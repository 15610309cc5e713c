#include "ingame/MapHandler.h"

#include <algorithm>

#include "gameplay/StaticVAriables.h"
#include "ingame/Blip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace sr {

void MapHandler::Describe(TypeInfo<MapHandler>& t) {
    t.field("_TargetPrefab", &MapHandler::_TargetPrefab)
        .field("_PlayerUI", &MapHandler::_PlayerUI)
        .field("_BaseUI", &MapHandler::_BaseUI)
        .field("_parentTransform", &MapHandler::_parentTransform)
        .field("_ObjectsForMap", &MapHandler::_ObjectsForMap)
        .field("_UIObjectsIndicatingEnemies", &MapHandler::_UIObjectsIndicatingEnemies)
        .field("isPause", &MapHandler::isPause);
}

void MapHandler::Awake() { Instance.TakeIfFree(this); }

void MapHandler::OnDisable() { Instance.Leave(this); }

void MapHandler::ShowAll(bool on) {
    if (_PlayerUI) _PlayerUI->SetActive(on);
    if (_BaseUI) _BaseUI->SetActive(on);
    for (auto& m : _UIObjectsIndicatingEnemies)
        if (m) m->SetActive(on);
}

void MapHandler::Update() {
    // Outside play the hiding is repeated every frame, which also catches a marker that
    // createIndicator has just activated. In play, ShowAll runs only on the frame that ends the
    // pause.
    if (StaticVAriables::mGameState != eGAME_STATE::GamePlay) {
        isPause = true;
        ShowAll(false);
    } else if (isPause) {
        isPause = false;
        ShowAll(true);
    }
}

void MapHandler::InitilaizeMapDatas(const std::vector<GameObject*>& objects) {
    for (GameObject* go : objects) {
        _ObjectsForMap.emplace_back(go);
        createIndicator(go);
    }
}

void MapHandler::createIndicator(GameObject* object) {
    if (!_TargetPrefab) {
        Log::Warning("MapHandler: no marker template; no marker made");
        return;
    }
    Transform* parent = _parentTransform ? _parentTransform->transform() : transform();
    GameObject* marker = Instantiate(_TargetPrefab, parent);
    if (!marker) return;
    marker->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* blip = marker->GetComponent<Blip>()) blip->mt_targetPosi = object;
    _UIObjectsIndicatingEnemies.emplace_back(marker);
    marker->SetActive(true);
}

void MapHandler::CheckForDestroyedObjects(GameObject* object) {
    // A null argument would match an entry whose pointer is empty, so the test after the search
    // turns it away.
    auto it = std::find_if(_ObjectsForMap.begin(), _ObjectsForMap.end(),
                           [&](const ObjPtr<GameObject>& o) { return o.get() == object; });
    if (!object || it == _ObjectsForMap.end()) return;
    // The index is read before the erase at the end, which invalidates the iterator. Removing
    // object 2 also removes marker 2, and later entries in both lists move down together.
    size_t i = static_cast<size_t>(it - _ObjectsForMap.begin());
    if (i < _UIObjectsIndicatingEnemies.size()) {
        if (GameObject* m = _UIObjectsIndicatingEnemies[i].get()) Destroy(m);
        _UIObjectsIndicatingEnemies.erase(_UIObjectsIndicatingEnemies.begin() +
                                          static_cast<std::ptrdiff_t>(i));
    }
    _ObjectsForMap.erase(it);
}

void MapHandler::DestroyAll() {
    while (!_UIObjectsIndicatingEnemies.empty()) {
        if (GameObject* m = _UIObjectsIndicatingEnemies.back().get()) Destroy(m);
        _UIObjectsIndicatingEnemies.pop_back();
    }
}

}  // namespace sr
