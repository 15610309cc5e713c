#pragma once
// Plays a group of MoveUIBase elements forward or back, with an optional black overlay.
#include <vector>

#include "menus/MoveUIBase.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class ButtonAnims : public Behaviour {
  public:
    static void Describe(TypeInfo<ButtonAnims>& t);

    std::vector<ObjPtr<MoveUIBase>> _buttons;  // collected before the first frame
    bool mb_IsOnStart = false;
    bool blackScreen = false;
    ObjPtr<GameObject> _blackTexture;  // carries the full-screen overlay

    void Start() override;

    void CallAllAnims();
    void ReverseAll();
};

}  // namespace sr
