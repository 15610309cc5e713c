#pragma once
// The older loading screen: a bar that fills in two seconds, then the scene named in
// LevelToLoad is loaded at once (not in the background).
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class Image;

class Loading : public Behaviour {
  public:
    static void Describe(TypeInfo<Loading>& t);

    static inline std::string LevelToLoad = "Menu";

    float DummyStatus = 0.0f;  // the shown progress, 0 to 100
    ObjPtr<Image> FillImage;
    bool loading = false;  // the load has been asked for

    void Update() override;
};

}  // namespace sr
