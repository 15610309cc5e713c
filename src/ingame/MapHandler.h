#pragma once
// Shows the minimap's player marker, its base and every target marker only in play, and
// keeps the registry of tracked world objects and their markers.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class MapHandler : public Behaviour {
  public:
    static void Describe(TypeInfo<MapHandler>& t);

    static inline LiveInstance<MapHandler> Instance;  // the live handler

    PrefabRef _TargetPrefab;                                      // marker template; carries a Blip
    ObjPtr<GameObject> _PlayerUI;                                 // the player's marker
    ObjPtr<GameObject> _BaseUI;                                   // the minimap's base image
    ObjPtr<GameObject> _parentTransform;                          // parent for created markers
    std::vector<ObjPtr<GameObject>> _ObjectsForMap;               // tracked world objects
    std::vector<ObjPtr<GameObject>> _UIObjectsIndicatingEnemies;  // their markers, same order
    bool isPause = false;                                         // the map is hidden

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    void InitilaizeMapDatas(const std::vector<GameObject*>& objects);
    void createIndicator(GameObject* object);
    void CheckForDestroyedObjects(GameObject* object);
    void DestroyAll();

  private:
    void ShowAll(bool on);
};

}  // namespace sr
