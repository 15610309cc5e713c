#pragma once
// One interface element that waits off its place (moved away, shrunk or transparent) and
// comes in, or goes back out, when its group or a control says so.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/tween/Easing.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Graphic;

class MoveUIBase : public Behaviour {
  public:
    static void Describe(TypeInfo<MoveUIBase>& t);

    bool xDir = false;
    bool yDir = false;
    bool left = false;
    bool up = false;
    bool popup = false;
    bool scale = false;
    bool directPlay = false;
    bool alphaFade = false;
    bool IsText = false;
    bool moveToPos = false;
    float time = 0.0f;  // seconds; 0 becomes 1
    float delay = 0.0f;
    float revdelay = 0.0f;
    float alphaVal = 0.0f;  // 0 becomes 1
    float _val = 0.0f;      // popup start scale, or the home coordinate
    int addValue = 0;       // world units; 0 becomes 1
    Vector3 _pos = Vector3{0.0f};
    EaseType effectType = Easing::kDefault;
    LoopType loopType = LoopType::none;
    Color _textColor = Color::White();

    void Awake() override;

    void CallStart();
    void Call();
    void Reverse();
    void CallWithReverse();
    void TextFade(float value);
    void SpriteFade(float value);
    void OnTextFadeComplete();
    void OnSpriteFadeComplete();
    void OnTextFadeReverseComplete();
    void OnSpriteFadeReverseComplete();

  private:
    // The text label (IsText) or the image whose alpha the fades drive; null if missing.
    Graphic* FadeTarget() const;
    void SetAlpha(float a);
    float Alpha() const;
};

}  // namespace sr
