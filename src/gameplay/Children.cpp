#include "gameplay/Children.h"

#include "gameplay/BusControl.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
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
    Invoke(&Children::HideMe, 4.0f);
}

void Children::HideMe() {
    // Hidden first: the bus comes back once the last child of the group is aboard, and
    // only in play (a pause or the tutorial may be up by now; entering play asks again).
    VehicleController* bus = BusOf(transform());
    gameObject()->SetActive(false);
    BusControl::GiveBack(bus);
}

}  // namespace sr
