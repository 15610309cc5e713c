#include "ingame/ParkingBayPaint.h"

#include <cmath>

#include "gameplay/LevelManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace sr {

void ParkingBayPaint::Describe(TypeInfo<ParkingBayPaint>& t) {
    t.field("paint", &ParkingBayPaint::paint)
        .field("sensors", &ParkingBayPaint::sensors)
        .field("insideColor", &ParkingBayPaint::insideColor)
        .field("inPlaceMark", &ParkingBayPaint::inPlaceMark);
}

void ParkingBayPaint::Start() {
    rest_.clear();
    // An empty entry still adds a colour, which keeps rest_ at the same indices as paint.
    for (auto& p : paint) rest_.push_back(p ? p->material.color : Color::White());
    if (inPlaceMark) inPlaceMark->SetActive(inside_);
}

bool ParkingBayPaint::BusHoldsEverySensor() const {
    LevelManagerScript* lm = LevelManagerScript::Instance.get();
    GameObject* bus = lm ? lm->_goPlayerCar.get() : nullptr;
    if (!bus || sensors.empty()) return false;
    // The bus's footprint: its body's box on the ground.
    Vector3 centre(0.0f), half(1.25f, 1.0f, 5.0f);
    // Without a box the defaults stand: a footprint 2.5 wide and 10 long.
    if (auto* box = bus->GetComponent<BoxCollider>()) {
        centre = box->center();
        half = box->size() * 0.5f;
    }
    const Transform* bt = bus->transform();
    for (const auto& s : sensors) {
        if (!s || !s->activeInHierarchy()) return false;
        // In the bus's own space the test works at any heading, and height is ignored. With the
        // default footprint, a sensor at local (1, 0, 4) is inside and one at (1, 0, 5.5) is not.
        Vector3 local = bt->InverseTransformPoint(s->transform()->position()) - centre;
        if (std::fabs(local.x) > half.x || std::fabs(local.z) > half.z) return false;
    }
    return true;
}

void ParkingBayPaint::Show(bool inside) {
    inside_ = inside;
    if (inPlaceMark) inPlaceMark->SetActive(inside);
    for (size_t i = 0; i < paint.size(); ++i)
        if (MeshRenderer* r = paint[i].get())
            r->material.color =
                inside ? insideColor : (i < rest_.size() ? rest_[i] : r->material.color);
}

void ParkingBayPaint::Update() {
    const bool inside = BusHoldsEverySensor();
    if (inside != inside_) Show(inside);
}

}  // namespace sr
