#pragma once
// On the driver's seat of a bus: gives the cockpit view's marker (tag "gFPS") this
// seat's place in the bus, so the cockpit view sits behind this bus's own windscreen
// whatever its length. The marker keeps its own angles.
#include "platform/core/Behaviour.h"

namespace sr {

template <class T>
class TypeInfo;

class CockpitSeat : public Behaviour {
  public:
    static void Describe(TypeInfo<CockpitSeat>& t);

    void Start() override;
};

}  // namespace sr
