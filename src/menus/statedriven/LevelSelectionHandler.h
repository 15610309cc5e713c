#pragma once
// The state-driven level scene ("LevelSelection"): its level page and bus page, their
// buttons, and which theme scene a chosen level is played in.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class LevelSelectionHandler : public Behaviour {
  public:
    static void Describe(TypeInfo<LevelSelectionHandler>& t);

    static inline LiveInstance<LevelSelectionHandler> Instance;

    // A level in City1 is played in the village, one in Village1 in the city.
    std::vector<int> City1;
    std::vector<int> Village1;
    std::string Scenetoload;
    ObjPtr<GameObject> _goLevelSelction;  // with a MenuPopupAnimationEffect
    ObjPtr<GameObject> _goCarSElection;   // with a MenuPopupAnimationEffect
    ObjPtr<GameObject> _gocar;            // the 3D buses of the bus page

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnButtonClick(std::string name);
    void ShowLevelSelectionPage();
    void CloseLevelSelectionPage();
    void ShowCarSelection();
    void CloseCarSelcectionPage();
    void EnableCarSelection();
    void EnableLevelSelection();
    void OnSelectedLevel();
    void SceneSelectionToLoad(int level);
    void OnPlayClick();
    void OnMenuClick();
};

}  // namespace sr
