#include "menus/ButtonClickAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shared/SoundManager.h"

namespace sr {

void ButtonClickAnimation::Describe(TypeInfo<ButtonClickAnimation>&) {}

void ButtonClickAnimation::Start() {
    _img = GetComponent<Image>();
    if (!_img || !GetComponent<Button>())
        Log::Error("ButtonClickAnimation on \"{}\" needs an Image and a Button on its object",
                   gameObject()->path());
}

void ButtonClickAnimation::OnPointerDown(PointerEventData&) {
    Button* button = GetComponent<Button>();
    // Tested at each press, since a button can be disabled after Start; a dead button neither dips
    // nor clicks.
    if (!_img || !_img->raycastTarget() || !button || !button->isActiveAndEnabled() ||
        !button->interactable())
        return;
    GameObject* go = gameObject();
    // Drops the return still pending from a quick earlier press, which would otherwise interfere
    // with the new dip.
    Tween::Stop(go);
    if (SoundManager* snd = SoundManager::staticscript_soundMgr.get()) snd->ButtonSound();
    Tween::ScaleTo(go).x(0.95f).y(0.95f).time(0.0f).ease(EaseType::easeInOutExpo);
    Tween::ScaleTo(go).x(1.0f).y(1.0f).time(0.1f).delay(0.25f).ease(EaseType::easeInOutExpo);
}

// A button hidden mid-dip must come back at full size.
void ButtonClickAnimation::OnDisable() {
    Tween::Stop(gameObject());
    gameObject()->transform()->setLocalScale(Vector3(1.0f));
}

}  // namespace sr
