#pragma once
// Lets touches through the transparent parts of a button's picture.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/ui/PointerEvents.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Image;
struct Pixels;

class AlphaButtonClickMask : public Behaviour, public IHitTestFilter {
  public:
    static void Describe(TypeInfo<AlphaButtonClickMask>& t);

    // A touch hits where the picture is more opaque than this.
    static constexpr float kAlphaThreshold = 0.1f;
    static bool Hits(float alpha) { return alpha > kAlphaThreshold; }

    ObjPtr<Image> _image;  // looked up before the first frame

    void Start() override;

    bool IsRaycastLocationValid(const Vector2& screenPoint) override;

  private:
    std::shared_ptr<const Pixels> pixels_;
};

}  // namespace sr
