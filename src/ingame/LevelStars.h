#pragma once
// Shows the stars a finished level earned on the level-complete page: the first
// _iStarNo star images take the earned picture, the rest the empty one. The page's
// behaviour leaves its stars alone, so this sits beside them.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

namespace sr {

template <class T>
class TypeInfo;
class Image;

class LevelStars : public Behaviour {
  public:
    static void Describe(TypeInfo<LevelStars>& t);

    std::vector<ObjPtr<Image>> stars;
    Sprite earned;
    Sprite empty;

    void Update() override;
};

}  // namespace sr
