#include "menus/ButtonAnims.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Graphic.h"

namespace sr {

void ButtonAnims::Describe(TypeInfo<ButtonAnims>& t) {
    t.field("mb_IsOnStart", &ButtonAnims::mb_IsOnStart)
        .field("blackScreen", &ButtonAnims::blackScreen)
        .field("_blackTexture", &ButtonAnims::_blackTexture)
        .method("CallAllAnims", &ButtonAnims::CallAllAnims)
        .method("ReverseAll", &ButtonAnims::ReverseAll);
}

namespace {
void ShowOverlay(const ObjPtr<GameObject>& go, bool on) {
    if (!go) return;
    if (auto* g = go->GetComponent<Graphic>()) g->setEnabled(on);
}
}  // namespace

void ButtonAnims::Start() {
    // Cleared first so that a repeated Start does not list an element twice.
    _buttons.clear();
    for (MoveUIBase* m : gameObject()->GetComponentsInChildren<MoveUIBase>(true))
        _buttons.emplace_back(m);
    // Must follow the collecting, as CallAllAnims would otherwise find an empty list and move
    // nothing.
    if (mb_IsOnStart) CallAllAnims();
}

void ButtonAnims::CallAllAnims() {
    Log::Info("showanims");
    if (blackScreen) ShowOverlay(_blackTexture, true);
    for (auto& b : _buttons)
        if (b) b->CallStart();
}

void ButtonAnims::ReverseAll() {
    if (blackScreen) ShowOverlay(_blackTexture, false);
    for (auto& b : _buttons)
        if (b) b->Reverse();
}

}  // namespace sr
