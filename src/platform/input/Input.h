#pragma once
// Input as behaviours read it, from the current world's input system:
//   if (Input::GetKeyDown(KeyCode::Escape)) ...
//   for (int i = 0; i < Input::touchCount(); ++i) { Touch t = Input::GetTouch(i); ... }
// With no current world every query reads as "nothing pressed".
#include <string>

#include "platform/input/InputSystem.h"

namespace sr {

class Input {
  public:
    // The current world's input system (made on first use), or null with no world.
    static InputSystem* system();

    static bool GetKey(KeyCode k) { return system() && system()->GetKey(k); }
    static bool GetKeyDown(KeyCode k) { return system() && system()->GetKeyDown(k); }
    static bool GetKeyUp(KeyCode k) { return system() && system()->GetKeyUp(k); }
    static bool anyKey() { return system() && system()->anyKey(); }
    static bool anyKeyDown() { return system() && system()->anyKeyDown(); }
    static Vector3 mousePosition() { return system() ? system()->mousePosition() : Vector3(0); }
    static bool GetMouseButton(int b) { return system() && system()->GetMouseButton(b); }
    static bool GetMouseButtonDown(int b) { return system() && system()->GetMouseButtonDown(b); }
    static bool GetMouseButtonUp(int b) { return system() && system()->GetMouseButtonUp(b); }
    static Vector2 mouseScrollDelta() {
        return system() ? system()->mouseScrollDelta() : Vector2(0);
    }
    static int touchCount() { return system() ? system()->touchCount() : 0; }
    static Touch GetTouch(int i) { return system() ? system()->GetTouch(i) : Touch{}; }
    static bool touchSupported() { return system() && system()->touchSupported(); }
    static float GetAxis(const std::string& name) {
        return system() ? system()->GetAxis(name) : 0.0f;
    }
    static float GetAxisRaw(const std::string& name) {
        return system() ? system()->GetAxisRaw(name) : 0.0f;
    }
};

}  // namespace sr
