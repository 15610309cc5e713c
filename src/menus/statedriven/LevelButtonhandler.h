#pragma once
// Takes the press of a numbered level button on the state-driven level page, and
// preselects the highest open level when the page opens.
#include "platform/core/Behaviour.h"

namespace sr {

template <class T>
class TypeInfo;

class LevelButtonhandler : public Behaviour {
  public:
    static void Describe(TypeInfo<LevelButtonhandler>& t);

    void Start() override;

    void OnButtonClick(int level);
    void LoadNextScene();
};

}  // namespace sr
