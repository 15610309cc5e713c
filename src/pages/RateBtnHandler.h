#pragma once
// A "rate us" button: it opens the rate prompt whenever the player asks, until the
// player has rated, and then greys out.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace sr {

template <class T>
class TypeInfo;

class RateBtnHandler : public Behaviour {
  public:
    static void Describe(TypeInfo<RateBtnHandler>& t);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnClick();
    void OnRated();

  private:
    Connection rated_;
    Connection click_;
};

}  // namespace sr
