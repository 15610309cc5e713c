#pragma once
// Flies a page's elements in from the sides (or grows them) every time the page is enabled.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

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
    void OnDisable() override;

  private:
    // Where each element stands when the fly-in starts, so that a page hidden mid-flight
    // opens the next time with its elements at home rather than where they were caught.
    struct Home {
        ObjPtr<GameObject> go;
        Vector3 position{0.0f};
        Vector3 scale{1.0f};
    };
    void Remember(GameObject* go);
    std::vector<Home> homes_;
};

}  // namespace sr
