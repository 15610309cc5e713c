#pragma once
// On a parking bay: its paint turns green while the bus stands where the bay's sensors
// both hold it (the spot where waiting completes the bay), and back when it leaves. A
// mark of another shape (`inPlaceMark`, a tick above the bay) shows at the same time, so
// the bay does not tell it by colour alone.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class MeshRenderer;

class ParkingBayPaint : public Behaviour {
  public:
    static void Describe(TypeInfo<ParkingBayPaint>& t);

    std::vector<ObjPtr<MeshRenderer>> paint;  // the bay's lines and fill
    std::vector<ObjPtr<GameObject>> sensors;  // the bay's front and back sensors
    Color insideColor{0.2f, 0.85f, 0.3f, 1.0f};
    ObjPtr<GameObject> inPlaceMark;  // optional: shown only while the bus is in place

    void Start() override;
    void Update() override;

    bool busInside() const { return inside_; }

  private:
    bool BusHoldsEverySensor() const;
    void Show(bool inside);
    std::vector<Color> rest_;
    bool inside_ = false;
};

}  // namespace sr
