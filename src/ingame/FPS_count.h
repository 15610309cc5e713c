#pragma once
// A frames-per-second readout: counts the frames of each second and shows the last
// count.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class Text;

class FPS_count : public Behaviour {
  public:
    static void Describe(TypeInfo<FPS_count>& t);

    float timeleft = 0.0f;  // seconds left in the counting window
    float fps = 0.0f;       // the last count
    int frames = 0;
    ObjPtr<Text> mText_fpsDisplay;

    void Update() override;
};

}  // namespace sr
