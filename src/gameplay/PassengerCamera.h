#pragma once
// The view a passenger's boarding or leaving switches to and back. The level's camera
// switcher implements it, so the passengers never include interface code.
#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

class PassengerCamera : public Behaviour {
  public:
    static inline LiveInstance<PassengerCamera> Current;

    virtual void PAssengerEntryCamara() = 0;
    virtual void ResetCAmarapos() = 0;
};

}  // namespace sr
