#pragma once
// A short message at the bottom of the screen that goes away by itself after a few
// seconds of real time and never takes a touch.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class Text;

class ServiceToast : public Behaviour {
  public:
    static void Describe(TypeInfo<ServiceToast>& t);
    // Shows `message` in the current world; every toast is also logged.
    static void Show(const std::string& message);

    ObjPtr<Text> Message;
    void Update() override;

  private:
    float left_ = 0.0f;
};

}  // namespace sr
