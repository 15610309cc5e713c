#pragma once
// The page-list menu's settings page: its icon button switches the master volume between
// 0 and 1 directly.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Image;  // ui

class Settings : public Behaviour {
  public:
    static void Describe(TypeInfo<Settings>& t);

    ObjPtr<Image> SoundButn;
    std::vector<std::string> SoundSprites;  // two sprite names: 0 sound off, 1 sound on

    void Start() override;

    void Mute();
};

}  // namespace sr
