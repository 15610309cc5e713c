#pragma once
// A marker inside the minimap that follows one world object. A marker named "Player"
// follows the bus itself, so it stays at the centre pointing up.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class MiniMap;
class RectTransform;

class Blip : public Behaviour {
  public:
    static void Describe(TypeInfo<Blip>& t);

    ObjPtr<GameObject> mt_targetPosi;  // the followed object; hidden while unset
    bool mb_keepInBound = true;        // pin to the map's edge when the object is off it
    bool mb_lockScale = false;
    bool mb_lockRotation = false;
    ObjPtr<MiniMap> mscript_map;       // found among the marker's parents
    ObjPtr<RectTransform> mrect_posi;  // the marker's own rectangle

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Whether the marker's pictures are drawn: a marker whose object is not in the world
    // (a level that is not played or not built, a gate already passed, a bay already
    // used) shows nothing, so only the way still to go is on the map. The bus's own
    // marker keeps its look while it waits for the bus.
    bool shown() const { return shown_; }

  private:
    void FollowBusIfPlayer();
    void Show(bool on);
    bool shown_ = true;
};

}  // namespace sr
