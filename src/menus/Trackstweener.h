#pragma once
// Flies a page's elements in from the sides (or grows them) every time the page is enabled.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class Trackstweener : public Behaviour {
  public:
    static void Describe(TypeInfo<Trackstweener>& t);

    std::vector<ObjPtr<GameObject>> movefrom_obj;
    std::vector<ObjPtr<GameObject>> fromLeft_obj;
    std::vector<ObjPtr<GameObject>> fromRight_obj;
    std::vector<ObjPtr<GameObject>> fromDown_obj;
    std::vector<ObjPtr<GameObject>> scalefrom_obj;
    int val = 1000;  // fly-in distance, world units

    void OnEnable() override;
};

}  // namespace sr
