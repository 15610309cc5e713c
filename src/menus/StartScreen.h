#pragma once
// The game's first scene until the ad kit brings its own: a title shown for a moment,
// then the menu front end at build index 1, loaded directly (the one scene change that
// does not pass through the loading scene).
#include "platform/core/Behaviour.h"

namespace sr {

template <class T>
class TypeInfo;

class StartScreen : public Behaviour {
  public:
    static void Describe(TypeInfo<StartScreen>& t);

    float delay = 0.5f;  // seconds of the title before the menu

    void Start() override;
    void OpenMenu();
};

}  // namespace sr
