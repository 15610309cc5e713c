#pragma once
// A button that asks the kit for the achievements screen.
#include "kit/KitButton.h"

namespace sr {

template <class T>
class TypeInfo;

class ShowAchHandler : public KitButton {
  public:
    static void Describe(TypeInfo<ShowAchHandler>& t);
    void OnClick() override;
};

}  // namespace sr
