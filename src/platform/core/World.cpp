#include "platform/core/World.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "platform/core/DataFile.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"

namespace sr {

namespace {
constexpr int kMaxFixedStepsPerFrame = 10;
constexpr int kListUpdate = 0, kListFixed = 1, kListLate = 2;

// An installed game finds its data at the same place relative to its binary wherever
// the package put both (bin/../share/schoolrun); a build tree uses the source's data/.
std::string DefaultDataDir() {
    if (const char* env = std::getenv("SCHOOLRUN_DATA"); env && *env) return env;
#ifdef SR_INSTALLED_DATA_DIR
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path installed = exe.parent_path() / SR_INSTALLED_DATA_DIR;
    // The error from read_symlink is tested first, because this call reuses ec. Without build.json
    // at that place the folder does not count as installed data and the compiled-in path is used.
    if (!ec && std::filesystem::is_regular_file(installed / "build.json", ec))
        return installed.lexically_normal().string();
#endif
    return SR_DATA_DIR;
}
}  // namespace

// Members are initialised in the order they are declared, and settings_ and prefabs_ are both
// built from dataDir_, so it has to stay declared ahead of them.
World::World(WorldOptions opts)
    : dataDir_(opts.dataDir.empty() ? DefaultDataDir() : opts.dataDir),
      settings_(GameSettings::Load(dataDir_)),
      prefabs_(dataDir_) {
    Time::Reset();
    persistent_.name_ = "DontDestroyOnLoad";
    persistent_.loaded_ = true;
    activeScene_ = CreateScene("Untitled", -1, "");
    sceneManager_ = std::make_unique<SceneManager>(*this);
    // The first world built becomes the current one; a later one takes over only while it steps.
    if (!current_) current_ = this;
}

size_t World::NextSystemSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

World::~World() {
    for (auto& s : scenes_) UnloadSceneObjects(*s);
    UnloadSceneObjects(persistent_);
    systems_.clear();
    bySlot_.clear();
    if (current_ == this) current_ = nullptr;
}

Scene* World::CreateScene(const std::string& name, int buildIndex, const std::string& path) {
    auto s = std::make_unique<Scene>();
    s->name_ = name;
    s->buildIndex_ = buildIndex;
    s->path_ = path;
    s->loaded_ = true;
    scenes_.push_back(std::move(s));
    // Each scene has its own allocation, so this pointer stays good when scenes_ grows, until
    // UnloadScene removes the scene.
    return scenes_.back().get();
}

std::vector<Scene*> World::loadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    out.push_back(&persistent_);
    return out;
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateObjectIn(Scene& s, const std::string& name, Transform* parent) {
    NoteStructureChange();
    auto owned = std::unique_ptr<GameObject>(new GameObject(this, name));
    GameObject* go = owned.get();
    objects_.emplace(go, std::move(owned));
    if (parent) {
        // A child takes its scene from the parent, not from s. It also inherits
        // underConstruction_, so components added below a half-built tree hold back their hooks
        // until ActivateBuiltTree.
        go->transform_.parent_ = parent;
        parent->children_.push_back(&go->transform_);
        go->scene_ = parent->gameObject()->scene_;
        go->activeInHierarchy_ = go->activeSelf_ && parent->gameObject()->activeInHierarchy_;
        go->underConstruction_ = parent->gameObject()->underConstruction_;
    } else {
        AddRoot(s, go);
        go->activeInHierarchy_ = go->activeSelf_;
    }
    return go;
}

GameObject* World::CreateGameObject(const std::string& name, Transform* parent) {
    return CreateObjectIn(parent ? *parent->gameObject()->scene() : *activeScene_, name, parent);
}

void World::AddRoot(Scene& s, GameObject* go) {
    go->scene_ = &s;
    s.roots_.push_back(go);
}

void World::RemoveRoot(GameObject* go) {
    if (!go->scene_) return;
    auto& r = go->scene_->roots_;
    r.erase(std::remove(r.begin(), r.end(), go), r.end());
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // The whole tree moves, even when go is deep inside it. The scene is stored on each object, so
    // after the root changes lists every descendant has to be updated too.
    GameObject* root = go->transform()->root()->gameObject();
    if (root->scene_ == &persistent_) return;
    RemoveRoot(root);
    AddRoot(persistent_, root);
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* g : tree) g->scene_ = &persistent_;
    NoteStructureChange();  // the hierarchy order changed
}

void World::CollectTree(GameObject* go, std::vector<GameObject*>& out) const {
    // Parents come before their children. Activation relies on this, since a child's
    // activeInHierarchy_ is worked out from its parent's, which must already be up to date.
    out.push_back(go);
    for (Transform* c : go->transform_.children_) CollectTree(c->gameObject(), out);
}

std::vector<GameObject*> World::AllObjects() const {
    std::vector<GameObject*> out;
    for (auto& s : scenes_)
        for (GameObject* r : s->roots_) CollectTree(r, out);
    for (GameObject* r : persistent_.roots_) CollectTree(r, out);
    return out;
}

namespace {
bool MatchesPath(GameObject* go, const std::vector<std::string>& parts, bool absolute) {
    Transform* t = go->transform();
    // Compares from the last part upwards. For "Level/Door" the object must be named Door and its
    // parent Level; "/Level/Door" also requires that Level has no parent.
    for (size_t i = parts.size(); i-- > 0;) {
        if (!t || t->gameObject()->name() != parts[i]) return false;
        t = t->parent();
    }
    return !absolute || t == nullptr;
}
}  // namespace

GameObject* World::Find(const std::string& nameOrPath) const {
    if (nameOrPath.find('/') == std::string::npos) {
        for (GameObject* go : AllObjects())
            if (go->activeInHierarchy_ && !go->destroyRequested_ && go->name_ == nameOrPath)
                return go;
        return nullptr;
    }
    bool absolute = nameOrPath.front() == '/';
    std::vector<std::string> parts;
    // Skipping the leading slash avoids an empty first part: "/A/B" gives A and B. A trailing
    // slash does leave an empty last part, so "A/" matches only an object with an empty name below
    // A.
    size_t start = absolute ? 1 : 0;
    while (start <= nameOrPath.size()) {
        size_t slash = nameOrPath.find('/', start);
        parts.push_back(nameOrPath.substr(
            start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    for (GameObject* go : AllObjects())
        if (go->activeInHierarchy_ && !go->destroyRequested_ && MatchesPath(go, parts, absolute))
            return go;
    return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    for (GameObject* go : AllObjects())
        if (go->activeInHierarchy_ && !go->destroyRequested_ && go->tag_ == tag) return go;
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (GameObject* go : AllObjects())
        if (go->activeInHierarchy_ && !go->destroyRequested_ && go->tag_ == tag) out.push_back(go);
    return out;
}

// ---------------------------------------------------------------- lifecycle

void World::OnComponentAttached(Component* c) {
    NoteStructureChange();
    GameObject* go = c->gameObject_;
    // Objects still being built get their hooks from ActivateBuiltTree, and inactive ones from
    // OnHierarchyActiveChanged once they become active.
    if (go->underConstruction_ || !go->activeInHierarchy_) return;
    if (auto* b = ComponentCast<Behaviour>(c)) {
        if (!b->awoken_) {
            b->awoken_ = true;
            b->Awake();
        }
        // Tested afresh because Awake may have disabled the behaviour, deactivated its object, or
        // already caused it to be enabled.
        if (b->enabled_ && go->activeInHierarchy_ && !b->activeAndEnabled_)
            SetActiveAndEnabled(b, true);
    }
}

void World::SetActiveAndEnabled(Behaviour* b, bool value) {
    if (b->activeAndEnabled_ == value) return;
    b->activeAndEnabled_ = value;
    listsDirty_ = true;
    if (value) {
        if (!b->listed_) {
            b->listed_ = true;
            if (b->hookMask_ & kHookUpdate) lists_[kListUpdate].push_back(b);
            if (b->hookMask_ & kHookFixedUpdate) lists_[kListFixed].push_back(b);
            if (b->hookMask_ & kHookLateUpdate) lists_[kListLate].push_back(b);
        }
        if (!b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            pendingStart_.push_back(b);
        }
        b->OnEnable();
    } else {
        b->OnDisable();
    }
}

// Takes each component through Awake and OnEnable before moving to the next, so an OnEnable here
// can run while a later component of the same object has not yet had its Awake.
void World::AwakeAndEnable(GameObject* go) {
    // Index loop: Awake may add components.
    for (size_t i = 0; i < go->components_.size(); ++i) {
        auto* b = ComponentCast<Behaviour>(go->components_[i].get());
        if (!b || b->destroyRequested_) continue;
        if (!b->awoken_) {
            // Set before the call, so that Awake changing its own enabled state does not lead
            // OnBehaviourEnabledChanged to call Awake a second time.
            b->awoken_ = true;
            b->Awake();
        }
        if (b->enabled_ && go->activeInHierarchy_ && !b->activeAndEnabled_)
            SetActiveAndEnabled(b, true);
    }
}

void World::ActivateBuiltTree(const std::vector<GameObject*>& objects) {
    NoteStructureChange();
    // All flags are settled before any hook runs, so an Awake that looks around the tree sees its
    // final state. The objects must be given parents first, since each reads its parent's flag.
    for (GameObject* go : objects) {
        go->underConstruction_ = false;
        Transform* p = go->transform_.parent_;
        go->activeInHierarchy_ = go->activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    }
    // A hook may destroy objects further down the list, so they are held by ObjPtr and tested
    // again when their turn comes.
    std::vector<ObjPtr<GameObject>> safe(objects.begin(), objects.end());
    for (auto& go : safe)
        if (go && go->activeInHierarchy_ && !go->destroyRequested_) AwakeAndEnable(go.get());
}

void World::OnHierarchyActiveChanged(GameObject* root) {
    NoteStructureChange();
    if (root->underConstruction_) return;
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    std::vector<GameObject*> changed;
    for (GameObject* go : tree) {
        Transform* p = go->transform_.parent_;
        bool now = go->activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
        // Only objects whose effective state flips get hooks. If a child was already switched off
        // itself, deactivating its parent changes nothing for it and it gets no second OnDisable.
        if (now != go->activeInHierarchy_) {
            go->activeInHierarchy_ = now;
            changed.push_back(go);
        }
    }
    std::vector<ObjPtr<GameObject>> safe(changed.begin(), changed.end());
    for (auto& go : safe) {
        if (!go) continue;
        if (go->activeInHierarchy_) {
            AwakeAndEnable(go.get());
        } else {
            for (size_t i = 0; i < go->components_.size(); ++i) {
                auto* b = ComponentCast<Behaviour>(go->components_[i].get());
                if (!b) continue;
                // Deactivating the object stops routines even of behaviours that were already
                // disabled. Disabling a single behaviour through OnBehaviourEnabledChanged makes
                // no such call.
                StopRoutinesOf(b);
                if (b->activeAndEnabled_) SetActiveAndEnabled(b, false);
            }
        }
    }
}

void World::OnBehaviourEnabledChanged(Behaviour* b) {
    NoteStructureChange();
    GameObject* go = b->gameObject_;
    if (go->underConstruction_ || !go->activeInHierarchy_ || b->destroyRequested_) return;
    if (b->enabled_ && !b->activeAndEnabled_) {
        // Reached when an earlier component's Awake enables this one during the same activation.
        // It is awoken early here, and AwakeAndEnable then finds awoken_ set and does not repeat
        // it.
        if (!b->awoken_) {
            b->awoken_ = true;
            b->Awake();
        }
        SetActiveAndEnabled(b, true);
    } else if (!b->enabled_ && b->activeAndEnabled_) {
        SetActiveAndEnabled(b, false);
    }
}

// ---------------------------------------------------------------- destruction

void World::Destroy(GameObject* go, float delay) {
    if (!go) return;
    if (delay > 0.0f) {
        // Holds the due time, not the remaining delay: a delay of 2 asked for at time 10 is due at
        // 12, and the first Sweep at or after that moves it to the queue. A zero or negative delay
        // is queued directly.
        delayedDestroys_.emplace_back(Time::timeAsDouble() + delay, go);
        return;
    }
    if (!go->destroyRequested_) toDestroy_.emplace_back(go);
}

void World::Destroy(Component* c) {
    if (!c) return;
    componentsToDestroy_.emplace_back(c);
}

void World::DestroyImmediate(GameObject* go) {
    if (!go) return;
    std::vector<GameObject*> objs{go};
    std::vector<Component*> none;
    // Bypasses the queue: the object is freed when this returns, so the caller's pointer must not
    // be used afterwards.
    DestroyNow(objs, none);
}

void World::DestroyNow(std::vector<GameObject*>& roots, std::vector<Component*>& comps) {
    NoteStructureChange();
    listsDirty_ = true;
    // Hierarchy order for the hooks, each object once even when a root is inside another.
    std::vector<GameObject*> ordered;
    std::unordered_set<GameObject*> seen;
    for (GameObject* r : roots) {
        if (seen.count(r) || !objects_.count(r)) continue;
        size_t from = ordered.size();
        CollectTree(r, ordered);
        for (size_t i = from; i < ordered.size(); ++i) seen.insert(ordered[i]);
    }
    // Everything going is marked before any hook runs, so each OnDestroy sees the whole
    // teardown (a live instance further down the tree already reads as gone).
    for (GameObject* go : ordered) {
        go->destroyRequested_ = true;
        for (auto& c : go->components_) c->destroyRequested_ = true;
    }
    for (Component* c : comps) c->destroyRequested_ = true;

    auto finish = [this](Behaviour* b) {
        StopRoutinesOf(b);
        CancelInvoke(b, nullptr);
        if (b->activeAndEnabled_) SetActiveAndEnabled(b, false);
        if (b->awoken_) b->OnDestroy();
    };
    for (GameObject* go : ordered)
        for (size_t i = 0; i < go->components_.size(); ++i) {
            go->components_[i]->destroyRequested_ = true;  // one an OnDestroy just added
            if (auto* b = ComponentCast<Behaviour>(go->components_[i].get())) finish(b);
        }
    for (Component* c : comps)
        if (auto* b = ComponentCast<Behaviour>(c)) finish(b);

    CompactLists();

    for (Component* c : comps) {
        GameObject* go = c->gameObject_;
        if (go->destroyRequested_) continue;  // goes with its object
        auto& v = go->components_;
        v.erase(std::remove_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }), v.end());
    }
    std::unordered_set<Scene*> scenesTouched;
    for (GameObject* r : roots) {
        if (!objects_.count(r)) continue;
        Transform* p = r->transform_.parent_;
        if (p && !p->gameObject()->destroyRequested_) {
            auto& ch = p->children_;
            ch.erase(std::remove(ch.begin(), ch.end(), &r->transform_), ch.end());
        } else if (!p && r->scene_) {
            scenesTouched.insert(r->scene_);
        }
    }
    for (Scene* s : scenesTouched)
        std::erase_if(s->roots_, [](GameObject* g) { return g->destroyRequested_; });
    for (GameObject* go : ordered) objects_.erase(go);
    // Again now they are gone: an OnDestroy above may have filled a cache keyed on the
    // version with objects that no longer exist.
    NoteStructureChange();
}

void World::CompactLists() {
    listsDirty_ = true;
    for (auto& l : lists_) std::erase_if(l, [](Behaviour* b) { return b->destroyRequested_; });
    std::erase_if(pendingStart_, [](Behaviour* b) { return b->destroyRequested_; });
}

void World::Sweep() {
    double now = Time::timeAsDouble();
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (!it->second) {
            it = delayedDestroys_.erase(it);
        } else if (it->first <= now) {
            toDestroy_.push_back(it->second);
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    // OnDestroy may ask for more destruction: go round until nothing is left.
    for (int round = 0; round < 8 && (!toDestroy_.empty() || !componentsToDestroy_.empty());
         ++round) {
        // Eight rounds at most: requests still left after that stay queued for the next Sweep, so
        // hooks that keep asking for destruction cannot hang the frame.
        std::vector<GameObject*> objs;
        std::vector<Component*> comps;
        for (auto& p : toDestroy_)
            if (p && !p->destroyRequested_) objs.push_back(p.get());
        for (auto& p : componentsToDestroy_)
            if (p && !p->destroyRequested_) comps.push_back(p.get());
        // Emptied before the hooks run, because they add to these same queues; clearing afterwards
        // would lose their requests.
        toDestroy_.clear();
        componentsToDestroy_.clear();
        DestroyNow(objs, comps);
    }
}

void World::UnloadSceneObjects(Scene& s) {
    for (WorldSystem* sys : orderedSystems()) sys->OnSceneUnloading(s);
    // A copy, since DestroyNow removes entries from the scene's own root list.
    std::vector<GameObject*> roots = s.roots_;
    std::vector<Component*> none;
    DestroyNow(roots, none);
    s.roots_.clear();
}

void World::UnloadScene(Scene& s) {
    UnloadSceneObjects(s);
    s.loaded_ = false;
    if (activeScene_ == &s) activeScene_ = nullptr;
    // This frees the scene, so s must not be used below. A replacement active scene is picked at
    // once, as CreateGameObject without a parent dereferences activeScene_.
    std::erase_if(scenes_, [&s](auto& p) { return p.get() == &s; });
    if (!activeScene_)
        activeScene_ = scenes_.empty() ? CreateScene("Untitled", -1, "") : scenes_.front().get();
    NoteStructureChange();
}

// ---------------------------------------------------------------- frame

// A copy: a system may bring in another one while the frame steps them.
std::vector<WorldSystem*> World::orderedSystems() const { return systemOrder_; }

void World::RunPendingStarts() {
    for (int round = 0; round < 4 && !pendingStart_.empty(); ++round) {
        std::vector<Behaviour*> batch;
        batch.swap(pendingStart_);
        std::vector<ObjPtr<Behaviour>> safe(batch.begin(), batch.end());
        for (auto& b : safe) {
            if (!b) continue;
            b->startQueued_ = false;
            if (b->started_ || b->destroyRequested_ || !b->activeAndEnabled_) continue;
            b->started_ = true;
            listsDirty_ = true;
            b->Start();
        }
    }
}

void World::RebuildReadyLists() {
    listsDirty_ = false;
    for (int k = 0; k < 3; ++k) {
        ReadyList& r = ready_[k];
        r.items.clear();
        r.at.clear();
        const auto& list = lists_[k];
        for (size_t i = 0; i < list.size(); ++i) {
            Behaviour* b = list[i];
            if (b->activeAndEnabled_ && b->started_ && !b->destroyRequested_) {
                r.items.push_back(b);
                r.at.push_back(static_cast<uint32_t>(i));
            }
        }
    }
}

namespace {
template <int K>
void RunHook(Behaviour* b) {
    if constexpr (K == kListUpdate)
        b->Update();
    else if constexpr (K == kListFixed)
        b->FixedUpdate();
    else
        b->LateUpdate();
}
}  // namespace

template <int K>
void World::RunPassOf() {
    if (listsDirty_) RebuildReadyLists();
    auto& list = lists_[K];
    const size_t listed = list.size();  // those listed during the pass wait for the next
    // Only this function rebuilds the dense lists, so the hooks cannot move them.
    const ReadyList& r = ready_[K];
    Behaviour* const* items = r.items.data();
    const size_t n = r.items.size();
    size_t i = 0;
    for (; i < n; ++i) {
        RunHook<K>(items[i]);
        if (listsDirty_) break;
    }
    if (i >= n) return;
    // A hook changed who runs: the rest of the pass asks each listed behaviour at its
    // turn, so one turned off by an earlier hook is skipped and one turned on runs.
    for (size_t j = r.at[i] + 1; j < listed; ++j) {
        Behaviour* b = list[j];
        if (b->activeAndEnabled_ && b->started_ && !b->destroyRequested_) RunHook<K>(b);
    }
}

void World::RunPass(uint32_t bit) {
    if (bit == kHookUpdate)
        RunPassOf<kListUpdate>();
    else if (bit == kHookFixedUpdate)
        RunPassOf<kListFixed>();
    else
        RunPassOf<kListLate>();
}

void World::Step(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    World* previous = current_;
    current_ = this;
    ++Time::frameCount_;
    Time::unscaledDeltaTime_ = dt;
    // With a time scale of 0 the accumulator gains nothing, yet the Update and LateUpdate passes
    // still run.
    Time::frameDeltaTime_ = dt * Time::timeScale_;
    Time::deltaTime_ = Time::frameDeltaTime_;
    Time::unscaledTime_ += dt;
    auto systems = orderedSystems();
    for (WorldSystem* s : systems) s->OnFrameStart();

    RunPendingStarts();
    fixedAccumulator_ += Time::frameDeltaTime_;
    int steps = 0;
    const double fixed = Time::fixedDeltaTime_;
    // Runs whole fixed steps out of the saved time. With a step of 0.02, 0.01 carried over and a
    // frame of 0.035, two steps run and 0.005 is kept. The small tolerance lets a sum that falls
    // short only by rounding count as a full step.
    while (fixedAccumulator_ + 1e-7 >= fixed && steps < kMaxFixedStepsPerFrame) {
        Time::inFixedStep_ = true;
        Time::deltaTime_ = Time::fixedDeltaTime_;
        // During a fixed step the time reads as the end of that step; fixedTime_ itself moves on
        // only after the systems have had OnFixedStep.
        Time::time_ = Time::fixedTime_ + fixed;
        RunPass(kHookFixedUpdate);
        for (WorldSystem* s : systems) s->OnFixedStep();
        Time::fixedTime_ += fixed;
        fixedAccumulator_ -= fixed;
        ++steps;
        Time::inFixedStep_ = false;
        // Lets behaviours enabled in this step have their Start in time for the next one.
        RunPendingStarts();
    }
    // Drops the backlog after a long frame. With a step of 0.02 and a frame of 1 second, ten steps
    // use 0.2 and the remaining 0.8 is cut to 0.02, so game time advances by 0.22.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, fixed);
    Time::deltaTime_ = Time::frameDeltaTime_;
    Time::time_ = Time::fixedTime_ + fixedAccumulator_;

    RunPendingStarts();
    RunPass(kHookUpdate);
    scheduler_.RunRoutines();
    scheduler_.RunInvokes();
    for (WorldSystem* s : systems) s->OnAfterInvokes();
    RunPass(kHookLateUpdate);
    // Queued destruction waits until every pass is over, and pending scene work follows it. The
    // systems are then fetched anew, so one added during the frame already gets its OnFrameEnd.
    Sweep();
    sceneManager_->ProcessPending();
    for (WorldSystem* s : orderedSystems()) s->OnFrameEnd();
    current_ = previous ? previous : this;
}

void World::NotifyApplicationQuit() {
    for (GameObject* go : AllObjects())
        for (auto& c : go->components_)
            if (auto* b = ComponentCast<Behaviour>(c.get()); b && b->activeAndEnabled_)
                b->OnApplicationQuit();
}

// ---------------------------------------------------------------- statics

GameObject* Instantiate(const PrefabRef& prefab, Transform* parent) {
    // The free functions have no world of their own and use the current one, which is the stepping
    // world when called from a hook during Step. Without one they return null or do nothing.
    World* w = World::current();
    if (!w) return nullptr;
    return SceneLoader::Instantiate(*w, prefab, parent, nullptr, nullptr);
}

GameObject* Instantiate(const PrefabRef& prefab, const Vector3& pos, const Quaternion& rot,
                        Transform* parent) {
    World* w = World::current();
    if (!w) return nullptr;
    return SceneLoader::Instantiate(*w, prefab, parent, &pos, &rot);
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    PrefabRef t = TemplateFromObject(original);
    if (!t) {
        Log::Error("Instantiate: \"{}\" was not built from data and cannot be copied",
                   original->name());
        return nullptr;
    }
    return Instantiate(t, parent);
}

void Destroy(GameObject* go, float delay) {
    if (World::current()) World::current()->Destroy(go, delay);
}
void Destroy(Component* c) {
    if (World::current()) World::current()->Destroy(c);
}
void DontDestroyOnLoad(GameObject* go) {
    if (World::current()) World::current()->DontDestroyOnLoad(go);
}

}  // namespace sr
