#pragma once
// Keeps a sideways scrolled strip of tiles tidy in its window: the strip never scrolls
// past its first or last tile (no empty half beside level 1 or level 25), and only the
// tiles wholly inside the window are shown, so no tile is ever cut by the window's or
// the screen's edge. Sits on the scroll view's object; the tiles are the children of
// the scroll view's content.
#include "platform/core/Behaviour.h"

namespace sr {

template <class T>
class TypeInfo;

class StripWindow : public Behaviour {
  public:
    static void Describe(TypeInfo<StripWindow>& t);

    // Room kept free at each end of the window, in the strip's units.
    float margin = 10.0f;

    void LateUpdate() override;
};

}  // namespace sr
