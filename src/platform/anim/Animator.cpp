#include "platform/anim/Animator.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/anim/AnimatorSystem.h"
#include "platform/core/DataFile.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace sr {

void Animator::Describe(TypeInfo<Animator>& t) {
    t.field("controller", &Animator::controller)
        .field("parameters", &Animator::parameters)
        .field("states", &Animator::states)
        .field("transitions", &Animator::transitions)
        .field("defaultState", &Animator::defaultState)
        .field("speed", &Animator::speed)
        .field("unscaledTime", &Animator::unscaledTime)
        .method("SetTrigger", &Animator::SetTrigger)
        .method("ResetTrigger", &Animator::ResetTrigger)
        .method("Play", &Animator::Play);
}

namespace {

// currentState returns a reference, so the empty name for "no state" has to outlive the call.
const std::string kNoState;

// Reads a shared controller file; "" on success, else the reason.
std::string LoadController(World* world, const std::string& name, AnimatorControllerData& out) {
    std::string file = name;
    // "walk" becomes "walk.json", while "walk.json" stays as it is. The length test comes first
    // because a shorter name would make the substr start wrap round.
    if (file.size() < 5 || file.substr(file.size() - 5) != ".json") file += ".json";
    std::string err;
    const std::string path =
        DataFile::PathIn(world ? world->dataDir() : std::string("."), "animators", file, err);
    if (path.empty()) return err;
    json doc;
    if (!DataFile::ReadJson(path, DataFile::kMaxJsonBytes, doc, err)) return err;
    if (doc.is_object()) doc.erase("generated");  // the generator's note
    LoadContext ctx;
    ctx.world = world;
    ctx.file = path;
    err = FieldCodec<AnimatorControllerData>::Read(out, doc, ctx);
    return err.empty() ? err : path + ": " + err;
}

}  // namespace

void Animator::Awake() { Build(); }

void Animator::OnEnable() {
    if (World* w = gameObject()->world()) w->system<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
    if (World* w = gameObject()->world()) w->system<AnimatorSystem>().Remove(this);
}

void Animator::EnsureBuilt() const {
    if (!built_) const_cast<Animator*>(this)->Build();
}

void Animator::Build() {
    if (built_) return;
    built_ = true;
    const std::string who = gameObject() ? gameObject()->path() : std::string("?");
    AnimatorControllerData data;
    if (!controller.empty()) {
        std::string err =
            LoadController(gameObject() ? gameObject()->world() : nullptr, controller, data);
        if (!err.empty()) {
            Log::Error("Animator on \"{}\": controller \"{}\" not loaded: {}", who, controller,
                       err);
            data = {};
        }
    }
    data.parameters.insert(data.parameters.end(), parameters.begin(), parameters.end());
    data.states.insert(data.states.end(), states.begin(), states.end());
    data.transitions.insert(data.transitions.end(), transitions.begin(), transitions.end());
    if (!defaultState.empty()) data.defaultState = defaultState;

    for (auto& p : data.parameters) {
        Param q{p.name, p.type};
        q.f = p.defaultValue;
        q.i = static_cast<int>(std::lround(p.defaultValue));
        q.b = p.type == AnimatorParameterType::Bool && p.defaultValue != 0.0f;
        params_.push_back(std::move(q));
    }
    stateDefs_ = data.states;
    for (const AnimatorStateDef& st : stateDefs_) {
        const PoseMotion* m = PoseTable::Find(st.pose);
        if (!m && !st.pose.empty())
            Log::Warning(
                "Animator on \"{}\": state \"{}\" plays pose \"{}\", which the pose table "
                "does not hold; its parts stay at rest",
                who, st.name, st.pose);
        motions_.push_back(m ? *m : PoseMotion{});
    }
    auto stateIndex = [&](const std::string& n) {
        for (size_t i = 0; i < stateDefs_.size(); ++i)
            if (stateDefs_[i].name == n) return static_cast<int>(i);
        return -1;
    };
    auto paramIndex = [&](const std::string& n) {
        for (size_t i = 0; i < params_.size(); ++i)
            if (params_[i].name == n) return static_cast<int>(i);
        return -1;
    };
    for (auto& t : data.transitions) {
        Trans r{t.from == "Any" ? -1 : stateIndex(t.from),
                stateIndex(t.to),
                {},
                std::max(0.0f, t.duration),
                t.exitTime,
                t.canTransitionToSelf};
        bool ok = r.to >= 0 && (t.from == "Any" || r.from >= 0);
        for (auto& c : t.conditions) {
            int pi = paramIndex(c.parameter);
            if (pi < 0) ok = false;
            r.conds.push_back({pi, c.mode, c.threshold});
        }
        if (r.conds.empty() && r.exitTime <= 0.0f) ok = false;
        if (!ok) {
            Log::Warning(
                "Animator on \"{}\": transition \"{}\" -> \"{}\" names an unknown state or "
                "parameter, or has neither conditions nor an exit time; it is left out",
                who, t.from, t.to);
            continue;
        }
        trans_.push_back(std::move(r));
    }
    if (stateDefs_.empty()) return;
    current_ = data.defaultState.empty() ? 0 : stateIndex(data.defaultState);
    if (current_ < 0) {
        Log::Warning("Animator on \"{}\": no state \"{}\", starting in \"{}\"", who,
                     data.defaultState, stateDefs_[0].name);
        current_ = 0;
    }
}

// Returns null with a warning when the name is unknown or belongs to another type. Setters then
// change nothing, and getters give false or 0.
Animator::Param* Animator::Find(const std::string& name, AnimatorParameterType want,
                                const char* op) {
    EnsureBuilt();
    for (auto& p : params_) {
        if (p.name != name) continue;
        if (p.type == want) return &p;
        Log::Warning("Animator on \"{}\": {}(\"{}\"): the parameter is a {}, not a {}",
                     gameObject()->path(), op, name, EnumName(p.type), EnumName(want));
        return nullptr;
    }
    Log::Warning("Animator on \"{}\": {}(\"{}\"): no such parameter", gameObject()->path(), op,
                 name);
    return nullptr;
}

const Animator::Param* Animator::Find(const std::string& name, AnimatorParameterType want,
                                      const char* op) const {
    return const_cast<Animator*>(this)->Find(name, want, op);
}

void Animator::SetBool(const std::string& name, bool v) {
    if (auto* p = Find(name, AnimatorParameterType::Bool, "SetBool")) p->b = v;
}
void Animator::SetInteger(const std::string& name, int v) {
    if (auto* p = Find(name, AnimatorParameterType::Int, "SetInteger")) p->i = v;
}
void Animator::SetFloat(const std::string& name, float v) {
    if (auto* p = Find(name, AnimatorParameterType::Float, "SetFloat")) p->f = v;
}
// Stays set until a transition that has it among its conditions fires, or ResetTrigger clears it.
// Setting it twice before that counts once.
void Animator::SetTrigger(const std::string& name) {
    if (auto* p = Find(name, AnimatorParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* p = Find(name, AnimatorParameterType::Trigger, "ResetTrigger")) p->b = false;
}
bool Animator::GetBool(const std::string& name) const {
    auto* p = Find(name, AnimatorParameterType::Bool, "GetBool");
    return p && p->b;
}
int Animator::GetInteger(const std::string& name) const {
    auto* p = Find(name, AnimatorParameterType::Int, "GetInteger");
    return p ? p->i : 0;
}
float Animator::GetFloat(const std::string& name) const {
    auto* p = Find(name, AnimatorParameterType::Float, "GetFloat");
    return p ? p->f : 0.0f;
}
bool Animator::HasParameter(const std::string& name) const {
    EnsureBuilt();
    for (auto& p : params_)
        if (p.name == name) return true;
    return false;
}

// A hard cut: the state starts from time 0 even if it is already current, and a running blend is
// dropped. Parameters and set triggers are left alone.
void Animator::Play(const std::string& state) {
    EnsureBuilt();
    for (size_t i = 0; i < stateDefs_.size(); ++i) {
        if (stateDefs_[i].name != state) continue;
        current_ = static_cast<int>(i);
        time_ = 0.0f;
        previous_ = -1;
        blendLeft_ = 0.0f;
        return;
    }
    Log::Warning("Animator on \"{}\": Play(\"{}\"): no such state", gameObject()->path(), state);
}

const std::string& Animator::currentState() const {
    EnsureBuilt();
    return current_ >= 0 ? stateDefs_[static_cast<size_t>(current_)].name : kNoState;
}

const std::string& Animator::currentPose() const {
    EnsureBuilt();
    return current_ >= 0 ? stateDefs_[static_cast<size_t>(current_)].pose : kNoState;
}

float Animator::normalizedTime() const {
    EnsureBuilt();
    if (current_ < 0) return 0.0f;
    return time_ / motions_[static_cast<size_t>(current_)].cycle;
}

bool Animator::Holds(const Cond& c) const {
    const Param& p = params_[static_cast<size_t>(c.param)];
    // Every type is compared as a float, with a bool or trigger as 1 or 0. If and IfNot ignore the
    // threshold; Greater and Less are strict, so an Int of 3 is not Greater than 3.
    float v = p.type == AnimatorParameterType::Float ? p.f
              : p.type == AnimatorParameterType::Int ? static_cast<float>(p.i)
                                                     : (p.b ? 1.0f : 0.0f);
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return v != 0.0f;
        case AnimatorConditionMode::IfNot:
            return v == 0.0f;
        case AnimatorConditionMode::Greater:
            return v > c.threshold;
        case AnimatorConditionMode::Less:
            return v < c.threshold;
        case AnimatorConditionMode::Equals:
            return v == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return v != c.threshold;
    }
    return false;
}

// Called only once all conditions hold, so a transition that was tried and refused leaves its
// triggers set for a later Step.
void Animator::Fire(const Trans& t) {
    for (auto& c : t.conds) {
        Param& p = params_[static_cast<size_t>(c.param)];
        if (p.type == AnimatorParameterType::Trigger) p.b = false;
    }
    // The old state and its clock are saved before being overwritten, because the blend goes on
    // playing that state. With a duration of 0, blendLeft_ is 0 and the switch is immediate.
    previous_ = current_;
    previousTime_ = time_;
    current_ = t.to;
    time_ = 0.0f;
    blendLength_ = t.duration;
    blendLeft_ = t.duration;
}

// Fires at most one transition per call. Within each pass the first match in list order wins.
bool Animator::TryTransitions() {
    // Any-state transitions first, then the current state's own.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Trans& t : trans_) {
            if (pass == 0 ? t.from != -1 : t.from != current_) continue;
            // Without this, an any-state transition on a bool that stays true would restart its
            // target on every Step. A transition that names its own state as the source is not
            // held back here.
            if (t.from == -1 && !t.toSelf && t.to == current_) continue;
            // exitTime is measured in cycles: 0.75 waits for three quarters of the first one. As
            // the count does not wrap, the test keeps passing from then on.
            if (t.exitTime > 0.0f && normalizedTime() < t.exitTime) continue;
            bool all = true;
            for (auto& c : t.conds) all = all && Holds(c);
            if (!all) continue;
            Fire(t);
            return true;
        }
    }
    return false;
}

void Animator::Step(float dt) {
    EnsureBuilt();
    if (current_ < 0) return;
    // Tested before the clock moves, so a state entered now already gets this step's dt.
    TryTransitions();
    // A negative speed counts as 0 and holds the pose still.
    const float k = std::max(0.0f, speed);
    time_ += dt * k * stateDefs_[static_cast<size_t>(current_)].speed;
    if (blendLeft_ > 0.0f) {
        // The blend runs down by plain dt: a speed of 2 doubles the motion but leaves the blend's
        // length in time unchanged.
        blendLeft_ = std::max(0.0f, blendLeft_ - dt);
        if (previous_ >= 0)
            previousTime_ += dt * k * stateDefs_[static_cast<size_t>(previous_)].speed;
    }
    ApplyFrame();
}

// Takes each part's current position and rotation as its rest pose, so it must run before the
// first frame is written. It runs once; parts added to the figure later are not picked up, and a
// part that is not found stays unbound.
void Animator::BindParts() {
    partsBound_ = true;
    for (int i = 0; i < kBodyPartCount; ++i) {
        const auto part = static_cast<BodyPart>(i);
        Transform* t = nullptr;
        // Breadth first, so the figure's own parts win over same-named things deeper down.
        std::vector<Transform*> queue(transform()->children().begin(),
                                      transform()->children().end());
        for (size_t q = 0; q < queue.size() && !t; ++q) {
            const std::string& n = queue[q]->gameObject()->name();
            const char* alt = Poses::PartAltName(part);
            if (n == Poses::PartName(part) || (alt && n == alt)) t = queue[q];
            // The queue grows while it is being walked, hence the loop by index: push_back could
            // invalidate iterators.
            for (Transform* c : queue[q]->children()) queue.push_back(c);
        }
        if (!t) continue;
        parts_[static_cast<size_t>(i)] = {t, ObjPtr<GameObject>(t->gameObject()),
                                          t->localPosition(), t->localRotation()};
    }
}

void Animator::ApplyFrame() {
    frame_ = motions_[static_cast<size_t>(current_)].At(time_);
    if (blendLeft_ > 0.0f && blendLength_ > 0.0f && previous_ >= 0) {
        const PoseFrame from = motions_[static_cast<size_t>(previous_)].At(previousTime_);
        frame_ = Poses::Blend(from, frame_, 1.0f - blendLeft_ / blendLength_);
    }
    if (!partsBound_) BindParts();
    for (int i = 0; i < kBodyPartCount; ++i) {
        Part& p = parts_[static_cast<size_t>(i)];
        if (!p.t || !p.go) continue;
        const PartPose& pp = frame_.parts[static_cast<size_t>(i)];
        p.t->setLocalRotation(p.restRot * Quat::Euler(pp.euler));
        p.t->setLocalPosition(p.restPos + pp.offset);
    }
}

}  // namespace sr
