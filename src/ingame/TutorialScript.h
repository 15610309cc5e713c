#pragma once
// The tutorial panel of a player's first level: eight steps, each an arrow at one control
// and a hint line, advanced with "OK".
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Text;

class TutorialScript : public Behaviour {
  public:
    static void Describe(TypeInfo<TutorialScript>& t);

    // arrow i points at the control of step i; at least 8
    std::vector<ObjPtr<GameObject>> Arrows;
    ObjPtr<Text> _Tutorialtext;  // the hint line
    int count = 0;               // the step shown

    void Start() override;
    void Onbuttonclick(std::string _btnName);
    void ChangeTutorial();
};

}  // namespace sr
