#include "gameplay/Children.h"

#include "gameplay/LevelManagerScript.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/vehicle/VehicleController.h"

namespace sr {

void Children::Describe(TypeInfo<Children>& t) {
    t.field("Anim", &Children::Anim)
        .field("Path", &Children::Path)
        .field("target", &Children::target)
        .method("StepIn", &Children::StepIn)
        .method("HideMe", &Children::HideMe);
}

namespace {

VehicleController* BusOf(Transform* t) {
    Transform* root = t->root();
    return root ? root->gameObject()->GetComponent<VehicleController>() : nullptr;
}

}  // namespace

// Runs when the child's group is woken (boarding at the start, leaving at the end).
void Children::Start() {
    Anim = GetComponent<Animator>();
    StepIn();
}

void Children::StepIn() {
    if (auto* bus = BusOf(transform())) bus->setCanControl(false);
    if (target) Tween::MoveTo(gameObject(), target->transform()->position()).time(8.0f).delay(0.6f);
    Invoke("HideMe", 4.0f);
}

void Children::HideMe() {
    // Once the level is won the bus stays still behind the level-complete page.
    LevelManagerScript* lm = LevelManagerScript::Instance.get();
    const bool levelOver = lm && lm->levelEndStarted();
    if (!levelOver)
        if (auto* bus = BusOf(transform())) bus->setCanControl(true);
    gameObject()->SetActive(false);
}

}  // namespace sr
