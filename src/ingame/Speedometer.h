#pragma once
// The cockpit's dashboard readout: the bus's speed in km/h, shown while the dashboard is.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class Image;
class Text;

class Speedometer : public Behaviour {
  public:
    static void Describe(TypeInfo<Speedometer>& t);

    ObjPtr<Text> speedText;
    // The dashboard picture the readout belongs to: the words show only while it does.
    ObjPtr<Image> shownWith;

    void Update() override;

    // "42 km/h"
    static std::string Format(float kmh);
};

}  // namespace sr
