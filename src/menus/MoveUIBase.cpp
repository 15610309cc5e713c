#include "menus/MoveUIBase.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sr {

void MoveUIBase::Describe(TypeInfo<MoveUIBase>& t) {
    t.field("xDir", &MoveUIBase::xDir)
        .field("yDir", &MoveUIBase::yDir)
        .field("left", &MoveUIBase::left)
        .field("up", &MoveUIBase::up)
        .field("popup", &MoveUIBase::popup)
        .field("scale", &MoveUIBase::scale)
        .field("directPlay", &MoveUIBase::directPlay)
        .field("alphaFade", &MoveUIBase::alphaFade)
        .field("IsText", &MoveUIBase::IsText)
        .field("moveToPos", &MoveUIBase::moveToPos)
        .field("time", &MoveUIBase::time)
        .field("delay", &MoveUIBase::delay)
        .field("revdelay", &MoveUIBase::revdelay)
        .field("alphaVal", &MoveUIBase::alphaVal)
        .field("_val", &MoveUIBase::_val)
        .field("addValue", &MoveUIBase::addValue)
        .field("_pos", &MoveUIBase::_pos)
        .field("effectType", &MoveUIBase::effectType)
        .field("loopType", &MoveUIBase::loopType)
        .field("_textColor", &MoveUIBase::_textColor)
        .method("CallStart", &MoveUIBase::CallStart)
        .method("Call", &MoveUIBase::Call)
        .method("Reverse", &MoveUIBase::Reverse)
        .method("CallWithReverse", &MoveUIBase::CallWithReverse)
        .method("TextFade", &MoveUIBase::TextFade)
        .method("SpriteFade", &MoveUIBase::SpriteFade)
        .method("OnTextFadeComplete", &MoveUIBase::OnTextFadeComplete)
        .method("OnSpriteFadeComplete", &MoveUIBase::OnSpriteFadeComplete)
        .method("OnTextFadeReverseComplete", &MoveUIBase::OnTextFadeReverseComplete)
        .method("OnSpriteFadeReverseComplete", &MoveUIBase::OnSpriteFadeReverseComplete);
}

Graphic* MoveUIBase::FadeTarget() const {
    // IsText decides which component is faded; the result is null when the object lacks that one,
    // even if it has the other.
    if (IsText) return GetComponent<Text>();
    return GetComponent<Image>();
}

float MoveUIBase::Alpha() const {
    Graphic* g = FadeTarget();
    // A missing target reads as fully clear.
    return g ? g->color().a : 0.0f;
}

void MoveUIBase::SetAlpha(float a) {
    if (Graphic* g = FadeTarget()) g->setAlpha(a);
}

void MoveUIBase::Awake() {
    // Zero stands for "not set" in these fields, so a real duration, alpha or offset of 0 cannot
    // be asked for: each becomes 1.
    if (time == 0.0f) time = 1.0f;
    if (alphaVal == 0.0f) alphaVal = 1.0f;
    Transform* t = transform();
    // The start scale for a popup, half a unit below the present one: a scale of 1 gives 0.5.
    if (_val == 0.0f) _val = t->localScale().x - 0.5f;
    if (addValue == 0) addValue = 1;

    // Only reported: the fade tween would still run, but its callbacks would find nothing to
    // change.
    if (alphaFade && !FadeTarget())
        Log::Error("MoveUIBase on \"{}\" fades but has no {} to fade", gameObject()->path(),
                   IsText ? "Text" : "Image");

    // Home coordinates are read in screen space, so the element's canvas must be laid
    // out first.
    if (auto* rt = RectTransform::Of(gameObject())) rt->SyncNow();
    const float add = static_cast<float>(addValue);
    if (xDir) {
        Vector3 p = t->position();
        // Home is saved before the shift. With x at 10 and addValue 3, _val becomes 10 and the
        // element waits at 7 when `left` is set, otherwise at 13.
        _val = p.x;
        p.x = left ? p.x - add : p.x + add;
        t->setPosition(p);
    }
    if (yDir) {
        Vector3 p = t->position();
        _val = p.y;
        // Up is the positive direction, so `up` makes the element wait above its home and come
        // down to it.
        p.y = up ? p.y + add : p.y - add;
        t->setPosition(p);
    }
    if (directPlay) CallStart();
    if (IsText && alphaFade) {
        if (auto* text = GetComponent<Text>()) {
            // The text takes the colour set in the scene data but starts clear, ready for the fade
            // to bring it in.
            Color c = _textColor;
            c.a = 0.0f;
            text->setColor(c);
        }
    } else if (auto* img = GetComponent<Image>()) {
        // For an image the field is overwritten with the image's own colour, whose alpha Reverse
        // later uses as its fade target.
        _textColor = img->color();
    }
}

void MoveUIBase::CallStart() {
    GameObject* go = gameObject();
    if (popup)
        Tween::ScaleFrom(go).x(_val).y(_val).time(time).delay(delay).loop(loopType).ease(
            effectType);
    if (scale)
        Tween::ScaleAdd(go, Vector3(-0.5f, -0.5f, 0.0f))
            .time(time)
            .delay(delay)
            .loop(loopType)
            .ease(effectType);
    if (alphaFade)
        Tween::ValueTo(go, Alpha(), alphaVal)
            .time(time - 0.1f)
            .delay(delay)
            .ease(effectType)
            .onUpdate(IsText ? &MoveUIBase::TextFade : &MoveUIBase::SpriteFade)
            .onComplete(
                IsText ? &MoveUIBase::OnTextFadeComplete : &MoveUIBase::OnSpriteFadeComplete, this);
    if (moveToPos) Tween::MoveTo(go, _pos).loop(loopType).time(time).ease(effectType).delay(delay);
    if (!alphaFade) Call();
}

void MoveUIBase::Call() {
    GameObject* go = gameObject();
    // Moves from wherever the element is now to the home coordinate, so calling it again when
    // already there changes nothing visible.
    if (xDir) Tween::MoveTo(go).x(_val).loop(loopType).time(time).ease(effectType).delay(delay);
    if (yDir) Tween::MoveTo(go).y(_val).loop(loopType).time(time).ease(effectType).delay(delay);
}

// Goes back out by one world unit, whatever addValue brought it in from.
void MoveUIBase::Reverse() {
    GameObject* go = gameObject();
    if (xDir)
        Tween::MoveTo(go)
            .x(left ? _val - 1.0f : _val + 1.0f)
            .loop(loopType)
            .time(time)
            .ease(effectType)
            .delay(revdelay);
    if (yDir)
        Tween::MoveTo(go)
            .y(up ? _val + 1.0f : _val - 1.0f)
            .loop(loopType)
            .time(time)
            .ease(effectType)
            .delay(revdelay);
    if (alphaFade)
        Tween::ValueTo(go, Alpha(), IsText ? 0.0f : _textColor.a)
            .time(time)
            .delay(revdelay)
            .ease(effectType)
            .onUpdate(IsText ? &MoveUIBase::TextFade : &MoveUIBase::SpriteFade)
            .onComplete(IsText ? &MoveUIBase::OnTextFadeReverseComplete
                               : &MoveUIBase::OnSpriteFadeReverseComplete,
                        this);
}

void MoveUIBase::CallWithReverse() {
    Call();
    Invoke(&MoveUIBase::Reverse, time + 1.0f);
}

void MoveUIBase::TextFade(float value) {
    // The component is looked up at every update, so one removed during the fade is skipped.
    if (auto* text = GetComponent<Text>()) text->setAlpha(value);
}

void MoveUIBase::SpriteFade(float value) {
    if (auto* img = GetComponent<Image>()) img->setAlpha(value);
}

// Writes the end value once more, so the final alpha does not depend on the last update of the
// tween; the three methods below do the same for their own end values.
void MoveUIBase::OnTextFadeComplete() { TextFade(alphaVal); }

void MoveUIBase::OnSpriteFadeComplete() { SpriteFade(alphaVal); }

void MoveUIBase::OnTextFadeReverseComplete() { TextFade(0.0f); }

void MoveUIBase::OnSpriteFadeReverseComplete() { SpriteFade(0.0f); }

}  // namespace sr
