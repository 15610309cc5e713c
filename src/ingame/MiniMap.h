#pragma once
// On the minimap's rectangle: a heading-up radar. The bus sits at the centre pointing up;
// world positions become map positions relative to it, turned with its heading and
// scaled by the zoom (map units per world unit, also the markers' scale).
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/ui/UiGeometry.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class MiniMap : public Behaviour {
  public:
    static void Describe(TypeInfo<MiniMap>& t);

    ObjPtr<GameObject> mt_target;  // the centre object: the player's bus
    float mf_zoomLevel = 1.0f;
    Vector2 xRot{1.0f, 0.0f};  // map direction of one world unit along world x
    Vector2 yRot{0.0f, 1.0f};  // map direction of one world unit along world z
    // The frame drawn round the map: how far its rim reaches in from the map's edge and
    // the radius of its inner corners, in map units. Pinned markers stay inside it; with
    // both 0 (no frame) a pinned marker's centre sits on the map's edge.
    float mf_frameInset = 0.0f;
    float mf_frameCorner = 0.0f;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    Vector2 TransformPosition(const Vector3& world) const;
    Vector3 TransformRotation(const Vector3& worldEuler) const;
    // Pins a map point inside the map's own rectangle.
    Vector2 ClampInMap(const Vector2& q);
    // Moves a pinned marker's centre in until all of the marker (`radius` round it) shows
    // inside the frame's opening, rounded corners included.
    Vector2 KeepInsideFrame(const Vector2& q, float radius);

    // The bus the map centres on: the bus's trigger behaviour once it has started, else
    // the level manager's bus.
    static GameObject* PlayerBus();

  private:
    // The map's own rectangle, asked for by every marker every frame: it only changes
    // with the layout (an element's anchors or size, the objects, the screen).
    struct RectStamp {
        uint64_t structure = ~0ull, layout = ~0ull;
        int width = -1, height = -1;
        bool operator==(const RectStamp&) const = default;
    };
    RectStamp rectStamp_;
    UiRect rect_;
};

}  // namespace sr
