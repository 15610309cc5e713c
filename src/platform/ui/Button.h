#pragma once
// A pressable element. A click (pointer down and up on it) calls, in order, every call
// bound in the scene's "onClick" list and then the code listeners of `clicked`, as long
// as the button is active, enabled and interactable.
//
//   {"type": "Button", "onClick": [
//       {"target": {"ref": "HUD"}, "component": "UI_handlerScript",
//        "method": "OnButtonclick", "arg": "Pause"}]}
//
// "component" is optional: without it the method is sent as a message to every behaviour
// of the target that registers it. "arg" is a string, an integer, a float or a boolean
// (none for a method without argument). A binding whose target does not register the
// method, or cannot take the argument, fails the scene load.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/CallArg.h"
#include "platform/core/Event.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/PointerEvents.h"

namespace sr {

template <>
struct FieldCodec<CallArg> {
    static std::string Read(CallArg& out, const json& j, LoadContext& ctx);
};

struct ButtonCall {
    ObjPtr<GameObject> target;
    std::string component;  // type name; "" sends a message to the whole object
    std::string method;
    CallArg arg;

    static void Describe(RecordInfo<ButtonCall>& r);
    // "" when the target can take this call, else why not.
    std::string Check() const;
    void Invoke() const;
};

class Button : public Behaviour, public IPointerClickHandler {
  public:
    static void Describe(TypeInfo<Button>& t);

    bool interactable() const { return interactable_; }
    void setInteractable(bool i) { interactable_ = i; }
    const std::vector<ButtonCall>& onClick() const { return onClick_; }
    void ClearCalls() { onClick_.clear(); }
    // Code listeners; keep the Connection as long as the listener lives.
    Event<Button&> clicked;

    // What a click does, when the button accepts it. False when it did not.
    bool Click();
    void OnPointerClick(PointerEventData& e) override;
    std::string ValidateLoaded() const override;

  private:
    bool interactable_ = true;
    std::vector<ButtonCall> onClick_;
};

}  // namespace sr
