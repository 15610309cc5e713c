/*
 * Tries Escape first, then polls the Back button pad by pad; without an input system only the key
 * counts.
 */
#include "pages/BackKey.h"

#include "platform/input/Input.h"

namespace sr::BackKey {

bool WentDown() {
    if (Input::GetKeyDown(KeyCode::Escape)) return true;
    InputSystem* in = Input::system();
    if (!in) return false;
    for (int pad = 0; pad < in->gamepadCount(); ++pad)
        if (in->GetGamepadButtonDown(GamepadButton::Back, pad)) return true;
    return false;
}

}  // namespace sr::BackKey
