#pragma once
// A kit button behaviour: before its first frame it listens to the button on its own
// scene object, and a click runs OnClick.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace sr {

class KitButton : public Behaviour {
  public:
    void Start() override;
    virtual void OnClick() = 0;

  private:
    Connection click_;
};

}  // namespace sr
