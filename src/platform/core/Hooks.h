#pragma once
// Which lifecycle hooks a behaviour type overrides, found at compile time, so the frame
// loop only visits behaviours that have something to do in a pass.
#include <cstdint>
#include <type_traits>

namespace sr {

class Behaviour;
class Collider;

enum HookBits : uint32_t {
    kHookUpdate = 1u << 0,
    kHookFixedUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    // Any of OnTriggerEnter, OnTriggerStay, OnTriggerExit: physics skips working out
    // trigger contacts that nobody would hear.
    kHookTrigger = 1u << 3,
};

template <class T>
constexpr uint32_t HookMaskOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        uint32_t m = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>)
            m |= kHookUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>)
            m |= kHookFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>)
            m |= kHookLateUpdate;
        using TriggerHook = void (Behaviour::*)(Collider*);
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHook> ||
                      !std::is_same_v<decltype(&T::OnTriggerStay), TriggerHook> ||
                      !std::is_same_v<decltype(&T::OnTriggerExit), TriggerHook>)
            m |= kHookTrigger;
        return m;
    }
}

}  // namespace sr
