/*
 * Ties OnClick to the Button on the same object, if there is one.
 */
#include "kit/KitButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace sr {

void KitButton::Start() {
    if (Button* b = gameObject()->GetComponent<Button>())
        click_ = b->clicked.Subscribe([this](Button&) { OnClick(); });
}

}  // namespace sr
