#include "menus/MoveUIBase.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(MoveUIBase)

void MoveUIBase::Describe(TypeInfo<MoveUIBase>& t) {
    // TODO(register when tween lands): effectType
    // TODO(register when tween lands): loopType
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

void MoveUIBase::Awake() {}

void MoveUIBase::CallStart() {}

void MoveUIBase::Call() {}

void MoveUIBase::Reverse() {}

void MoveUIBase::CallWithReverse() {}

void MoveUIBase::TextFade(float /*value*/) {}

void MoveUIBase::SpriteFade(float /*value*/) {}

void MoveUIBase::OnTextFadeComplete() {}

void MoveUIBase::OnSpriteFadeComplete() {}

void MoveUIBase::OnTextFadeReverseComplete() {}

void MoveUIBase::OnSpriteFadeReverseComplete() {}

}  // namespace sr
