#include "platform/ui/Button.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace sr {

std::string FieldCodec<CallArg>::Read(CallArg& out, const json& j, LoadContext&) {
    // Null gives the empty argument, 3 an int and 3.0 a float, so the way a number is written
    // picks the type that ConvertArg later starts from.
    if (j.is_null())
        out = std::monostate{};
    else if (j.is_string())
        out = j.get<std::string>();
    else if (j.is_boolean())
        out = j.get<bool>();
    else if (j.is_number_integer())
        out = static_cast<int>(j.get<long long>());
    else if (j.is_number_float())
        out = j.get<float>();
    else
        return JsonTypeError("a string, a number or a boolean", j);
    return {};
}

void ButtonCall::Describe(RecordInfo<ButtonCall>& r) {
    r.field("target", &ButtonCall::target)
        .field("component", &ButtonCall::component)
        .field("method", &ButtonCall::method)
        .field("arg", &ButtonCall::arg);
}

static const MethodDesc* MethodOf(const Component* c, const std::string& method) {
    return c && c->typeDesc() ? c->typeDesc()->FindMethod(method) : nullptr;
}

std::string ButtonCall::Check() const {
    GameObject* go = target.get();
    if (!go) return "no target object";
    if (method.empty()) return "no method named";
    std::vector<const MethodDesc*> found;
    if (!component.empty()) {
        Component* c = FindComponentByTypeName(go, component);
        if (!c) return fmt::format("\"{}\" has no component {}", go->path(), component);
        if (auto* m = MethodOf(c, method)) found.push_back(m);
        if (found.empty())
            return fmt::format("{} on \"{}\" has no method \"{}\"", component, go->path(), method);
    } else {
        for (auto& c : go->components())
            if (ComponentCast<Behaviour>(c.get()))
                if (auto* m = MethodOf(c.get(), method)) found.push_back(m);
        if (found.empty()) return fmt::format("\"{}\" has no method \"{}\"", go->path(), method);
    }
    // Without a named component several behaviours may register the method, and one that cannot
    // take the argument fails the whole binding. Acceptance is tested on the converted value, not
    // on the one written in the scene.
    for (auto* m : found) {
        CallArg converted;
        if (!ConvertArg(arg, m->arg, converted))
            return fmt::format("method \"{}\" on \"{}\" cannot take {}", method, go->path(),
                               DescribeArg(arg));
        if (auto e = m->CheckAccepted(converted); !e.empty())
            return fmt::format("on \"{}\": {}", go->path(), e);
    }
    return {};
}

// Looks the target up afresh, because it may have been destroyed since the check. A failure is
// logged and the call dropped, so the button's other calls still run.
void ButtonCall::Invoke() const {
    GameObject* go = target.get();
    if (!go) {
        Log::Error("Button call \"{}\": the target object is gone", method);
        return;
    }
    if (component.empty()) {
        go->SendMessage(method, arg);
        return;
    }
    auto* b = ComponentCast<Behaviour>(FindComponentByTypeName(go, component));
    if (!b) {
        Log::Error("Button call \"{}\": \"{}\" has no behaviour {}", method, go->path(), component);
        return;
    }
    b->CallMethod(method, arg);
}

void Button::Describe(TypeInfo<Button>& t) {
    t.field("interactable", &Button::interactable_).field("onClick", &Button::onClick_);
}

bool Button::Click() {
    if (!isActiveAndEnabled() || !interactable_) return false;
    // The list may change (a handler rebinding the button) while it runs.
    std::vector<ButtonCall> calls = onClick_;
    // A handler may destroy this button. The loop reads only the local copy, and the pointer tells
    // afterwards whether `clicked` still exists to be raised.
    ObjPtr<Button> self(this);
    for (const ButtonCall& c : calls) c.Invoke();
    if (self) clicked(*this);
    return true;
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

std::string Button::ValidateLoaded() const {
    // Stops at the first bad binding. The index counts from zero, so a fault in the second one is
    // reported as onClick[1].
    for (size_t i = 0; i < onClick_.size(); ++i)
        if (auto e = onClick_[i].Check(); !e.empty()) return fmt::format("onClick[{}]: {}", i, e);
    return {};
}

}  // namespace sr
