#include "platform/core/Behaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace sr {

Behaviour::~Behaviour() = default;

// The flag changes before the world is told, so the world already reads the new value; setting the
// same value again tells it nothing.
void Behaviour::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (gameObject_ && gameObject_->world()) gameObject_->world()->OnBehaviourEnabledChanged(this);
}

void Behaviour::Invoke(const std::string& method, float delay) {
    if (gameObject_ && gameObject_->world())
        gameObject_->world()->ScheduleInvoke(this, method, delay, -1.0f);
}

void Behaviour::InvokeRepeating(const std::string& method, float delay, float rate) {
    if (gameObject_ && gameObject_->world())
        gameObject_->world()->ScheduleInvoke(this, method, delay, rate);
}

void Behaviour::CancelInvoke(const std::string& method) {
    if (gameObject_ && gameObject_->world()) gameObject_->world()->CancelInvoke(this, &method);
}

void Behaviour::CancelInvoke() {
    // A null name asks for all of this behaviour's calls rather than those of one method.
    if (gameObject_ && gameObject_->world()) gameObject_->world()->CancelInvoke(this, nullptr);
}

bool Behaviour::IsInvoking(const std::string& method) const {
    return gameObject_ && gameObject_->world() && gameObject_->world()->IsInvoking(this, &method);
}

bool Behaviour::IsInvoking() const {
    return gameObject_ && gameObject_->world() && gameObject_->world()->IsInvoking(this, nullptr);
}

const std::string* Behaviour::RegisteredName(const std::string& key) const {
    if (const MethodDesc* m = type_ ? type_->FindMethodByKey(key) : nullptr) return &m->name;
    Log::Error("{} registers no method at the pointer a delayed call names (on \"{}\")", typeName(),
               gameObject_ ? gameObject_->name() : std::string("?"));
    return nullptr;
}

bool Behaviour::HasMethod(const std::string& method) const {
    return type_ && type_->FindMethod(method) != nullptr;
}

// The argument is first converted to the kind the method declares, and the accepted values are
// checked on the converted one, so the method never runs with an argument that failed either step.
// The enabled flag is not looked at: a disabled behaviour can still be called.
bool Behaviour::CallMethod(const std::string& method, const CallArg& arg) {
    const MethodDesc* m = type_ ? type_->FindMethod(method) : nullptr;
    if (!m) {
        Log::Error("{} has no method \"{}\" (on \"{}\")", typeName(), method,
                   gameObject_ ? gameObject_->name() : std::string("?"));
        return false;
    }
    CallArg converted;
    if (!ConvertArg(arg, m->arg, converted)) {
        Log::Error("{}.{} cannot take the argument {}", typeName(), method, DescribeArg(arg));
        return false;
    }
    if (auto e = m->CheckAccepted(converted); !e.empty()) {
        Log::Error("{}.{}", typeName(), e);
        return false;
    }
    m->call(*this, converted);
    return true;
}

// An id of 0 means nothing was started. Only the object's active state is checked here, not this
// behaviour's enabled flag.
RoutineId Behaviour::StartCoroutine(Routine r) {
    if (!gameObject_ || !gameObject_->world()) return 0;
    if (!gameObject_->activeInHierarchy()) {
        Log::Error("Routine couldn't be started because \"{}\" is inactive", gameObject_->name());
        return 0;
    }
    return gameObject_->world()->StartRoutine(this, std::move(r));
}

void Behaviour::StopCoroutine(RoutineId id) {
    if (gameObject_ && gameObject_->world()) gameObject_->world()->StopRoutine(id);
}

void Behaviour::StopAllCoroutines() {
    if (gameObject_ && gameObject_->world()) gameObject_->world()->StopRoutinesOf(this);
}

}  // namespace sr
