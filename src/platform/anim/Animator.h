#pragma once
// A figure's animator: named parameters (bool, int, float, trigger) and a small state
// machine (AnimatorController.h) whose states play the game's motions (PoseTable.h) on
// the figure's parts (PoseFrame.h). Stepped by the AnimatorSystem after the delayed calls and the
// tweens, on scaled time unless `unscaledTime`.
//
// Setting or reading a parameter the animator does not have, or one of another type,
// logs one warning and changes nothing.
#include <array>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/PoseTable.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace sr {

class Animator : public Behaviour {
  public:
    static void Describe(TypeInfo<Animator>& t);

    // ---- scene data ----
    std::string controller;  // a file under data/animators/ ("Child" -> Child.json)
    std::vector<AnimatorParameterDef> parameters;  // added to the controller's
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> transitions;
    std::string defaultState;
    float speed = 1.0f;
    bool unscaledTime = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetBool(const std::string& name, bool v);
    void SetInteger(const std::string& name, int v);
    void SetFloat(const std::string& name, float v);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // Jumps to a state at once, without blending.
    void Play(const std::string& state);
    const std::string& currentState() const;
    bool IsInState(const std::string& state) const { return currentState() == state; }
    // The pose the current state names ("" for the rest motion, or no state).
    const std::string& currentPose() const;
    // Cycles of the current state played so far.
    float normalizedTime() const;
    bool inTransition() const { return blendLeft_ > 0.0f; }
    // The frame applied by the last step.
    const PoseFrame& lastFrame() const { return frame_; }

    // One step of `dt` seconds (the system passes scaled or real time as asked).
    void Step(float dt);

  private:
    struct Param {
        std::string name;
        AnimatorParameterType type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Cond {
        int param;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Trans {
        int from;  // -1: any state
        int to;
        std::vector<Cond> conds;
        float duration, exitTime;
        bool toSelf;
    };
    struct Part {
        Transform* t = nullptr;
        ObjPtr<GameObject> go;
        Vector3 restPos{0.0f};
        Quaternion restRot{1, 0, 0, 0};
    };

    void Build();
    void EnsureBuilt() const;
    Param* Find(const std::string& name, AnimatorParameterType want, const char* op);
    const Param* Find(const std::string& name, AnimatorParameterType want, const char* op) const;
    bool Holds(const Cond& c) const;
    bool TryTransitions();
    void Fire(const Trans& t);
    void BindParts();
    void ApplyFrame();

    bool built_ = false;
    std::vector<Param> params_;
    std::vector<AnimatorStateDef> stateDefs_;
    std::vector<PoseMotion> motions_;  // each state's, looked up when built
    std::vector<Trans> trans_;
    int current_ = -1;
    float time_ = 0.0f;
    int previous_ = -1;  // the state blended out of
    float previousTime_ = 0.0f;
    float blendLeft_ = 0.0f;
    float blendLength_ = 0.0f;
    bool partsBound_ = false;
    std::array<Part, kBodyPartCount> parts_{};
    PoseFrame frame_{};
};

}  // namespace sr
