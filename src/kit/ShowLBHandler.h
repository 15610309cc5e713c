#pragma once
// A button that asks the kit for the leaderboard screen.
#include "kit/KitButton.h"

namespace sr {

template <class T>
class TypeInfo;

class ShowLBHandler : public KitButton {
  public:
    static void Describe(TypeInfo<ShowLBHandler>& t);
    void OnClick() override;
};

}  // namespace sr
