#include "ingame/LevelStars.h"

#include "gameplay/StaticVAriables.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Image.h"

namespace sr {

void LevelStars::Describe(TypeInfo<LevelStars>& t) {
    t.field("stars", &LevelStars::stars)
        .field("earned", &LevelStars::earned)
        .field("empty", &LevelStars::empty);
}

void LevelStars::Update() {
    const int count = StaticVAriables::_iStarNo;
    for (size_t i = 0; i < stars.size(); ++i)
        if (Image* star = stars[i].get())
            star->setSprite(static_cast<int>(i) < count ? earned : empty);
}

}  // namespace sr
