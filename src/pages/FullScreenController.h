#pragma once
// Switches the app to full screen once, a second into its very first run.
#include "platform/core/Behaviour.h"

namespace sr {

template <class T>
class TypeInfo;

class FullScreenController : public Behaviour {
  public:
    static void Describe(TypeInfo<FullScreenController>& t);

    void Awake() override;
    void ShowFullScreen();
};

}  // namespace sr
