#pragma once
// A script component: lifecycle hooks, named delayed calls, routines and messages.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MethodKey.h"
#include "platform/core/Routine.h"

namespace sr {

class Collider;

class Behaviour : public Component {
  public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // The object is active in the hierarchy and this behaviour is enabled.
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Named delayed calls on scaled time. Delay 0 runs on a following frame.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;
    bool IsInvoking() const;
    // The same with the method named by member pointer (platform/core/MethodKey.h); a
    // method this behaviour's type does not register is one logged error and no call.
    template <class C>
    requires std::is_base_of_v<Behaviour, C>
    void Invoke(void (C::*fn)(), float delay) {
        if (const std::string* n = RegisteredName(MethodKey(fn))) Invoke(*n, delay);
    }
    template <class C>
    requires std::is_base_of_v<Behaviour, C>
    void InvokeRepeating(void (C::*fn)(), float delay, float rate) {
        if (const std::string* n = RegisteredName(MethodKey(fn))) InvokeRepeating(*n, delay, rate);
    }
    template <class C>
    requires std::is_base_of_v<Behaviour, C>
    void CancelInvoke(void (C::*fn)()) {
        if (const std::string* n = RegisteredName(MethodKey(fn))) CancelInvoke(*n);
    }
    template <class C>
    requires std::is_base_of_v<Behaviour, C>
    bool IsInvoking(void (C::*fn)()) const {
        const std::string* n = RegisteredName(MethodKey(fn));
        return n && IsInvoking(*n);
    }

    // Calls one of this behaviour's registered methods now. False (and one logged
    // error) when the type has no such method or the argument does not fit.
    bool CallMethod(const std::string& method, const CallArg& arg = {});
    bool HasMethod(const std::string& method) const;

    // Routines run their first part at once, then after each wait is over.
    RoutineId StartCoroutine(Routine r);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

  private:
    // The name this behaviour's type (or a base) registers the method under.
    const std::string* RegisteredName(const std::string& key) const;
    friend class World;
    friend class GameObject;
    friend class SceneLoader;
    bool enabled_ = true;
    bool activeAndEnabled_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool listed_ = false;
};

}  // namespace sr
