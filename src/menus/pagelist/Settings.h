#pragma once
// The page-list menu's settings page: its icon button switches the master volume between
// 0 and 1 directly.
#include <cstddef>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Image;

class Settings : public Behaviour {
  public:
    static void Describe(TypeInfo<Settings>& t);

    ObjPtr<Image> SoundButn;
    std::vector<Sprite> SoundSprites;  // two icons: 0 sound off, 1 sound on

    void Start() override;

    void Mute();

  private:
    void ShowIcon(size_t index);
    bool warned_ = false;
};

}  // namespace sr
