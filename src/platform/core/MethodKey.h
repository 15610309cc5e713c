#pragma once
// Named calls written in code name their method by member pointer:
//
//   Invoke(&UI_handlerScript::ChangeState, 0.2f);
//   car->SendMessage(&GAmeplayScript::StepInAnim);
//
// so the compiler checks the method exists. Delayed calls, messages and tween callbacks
// still travel by the name the method is registered under (scene data names them that
// way, and a call by name cancels one made by pointer); the registry finds that name
// from the pointer's key, its type and its bytes.
#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace sr {

template <class P>
requires std::is_member_function_pointer_v<P> std::string MethodKey(P fn) {
    std::string key = typeid(P).name();
    key.push_back('#');  // never part of a mangled name
    char bytes[sizeof(P)];
    std::memcpy(bytes, &fn, sizeof(P));
    key.append(bytes, sizeof(P));
    return key;
}

// The name a method was registered under by any type, or null (and one logged error
// naming `caller`) when no registered type lists it.
const std::string* RegisteredMethodName(const std::string& key, const char* caller);

}  // namespace sr
