#pragma once
// The engine instance: owns every object of the loaded scenes, runs the frame loop and
// the lifecycle, and holds the subsystems, its settings, its prefab files and its
// scheduler of delayed calls and routines. The frame order is in FramePhase.h.
#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/GameSettings.h"
#include "platform/core/PrefabStore.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Scheduler.h"
#include "platform/core/WorldSystem.h"

namespace sr {

class SceneManager;

struct WorldOptions {
    std::string dataDir;  // "" = the default data folder
};

class World {
  public:
    explicit World(WorldOptions opts = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the game's static helpers (Find, Instantiate, Time) talk to.
    static World* current() { return current_; }
    static void setCurrent(World* w) { current_ = w; }

    const std::string& dataDir() const { return dataDir_; }
    // data/settings.json, read when the world was made.
    const GameSettings& settings() const { return settings_; }
    Scheduler& scheduler() { return scheduler_; }
    PrefabStore& prefabs() { return prefabs_; }
    SceneManager& sceneManager() { return *sceneManager_; }
    // The scene new objects go to: the active scene.
    Scene& activeScene() { return *activeScene_; }
    // Objects marked DontDestroyOnLoad live here.
    Scene& persistentScene() { return persistent_; }
    std::vector<Scene*> loadedScenes();

    // ---- objects ----
    GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr);
    // Destroys an object (with its children) or a component at the end of the frame.
    void Destroy(GameObject* go, float delay = 0.0f);
    void Destroy(Component* c);
    // At once, for loaders and tests; never from inside a behaviour's own hook.
    void DestroyImmediate(GameObject* go);
    void DontDestroyOnLoad(GameObject* go);
    GameObject* Find(const std::string& nameOrPath) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    // FindObjectsOfType's answer kept until structureVersion() moves: for what is looked
    // up every frame. Read it at once; a later change of the structure rebuilds it.
    template <class T>
    const std::vector<T*>& KeptObjectsOfType();
    // Every object of the loaded scenes, active or not, in hierarchy order.
    std::vector<GameObject*> AllObjects() const;
    // Goes up whenever an object is made, destroyed, re-parented, re-ordered, turned on or
    // off, or gains a component, or a behaviour is enabled or disabled: a cache of what
    // lies where may keep its answer while this stays the same.
    uint64_t structureVersion() const { return structureVersion_; }
    void NoteStructureChange() { ++structureVersion_; }

    // ---- frame ----
    // One frame of `dt` seconds of real time.
    void Step(float dt);
    // Tells every active behaviour that the game is closing.
    void NotifyApplicationQuit();

    // The Update pass alone, for measuring dispatch cost.
    void RunUpdatePassForBenchmark() { RunPass(kHookUpdate); }

    template <class T>
    T& system();
    template <class T>
    T* findSystem() const;

    // ---- used by Behaviour, GameObject and the scene loader (see Scheduler) ----
    void ScheduleInvoke(Behaviour* b, const std::string& method, float delay, float repeat) {
        scheduler_.ScheduleInvoke(b, method, delay, repeat);
    }
    void CancelInvoke(Behaviour* b, const std::string* method) {
        scheduler_.CancelInvoke(b, method);
    }
    bool IsInvoking(const Behaviour* b, const std::string* method) const {
        return scheduler_.IsInvoking(b, method);
    }
    RoutineId StartRoutine(Behaviour* owner, Routine r) {
        return scheduler_.StartRoutine(owner, std::move(r));
    }
    void StopRoutine(RoutineId id) { scheduler_.StopRoutine(id); }
    void StopRoutinesOf(const Behaviour* owner) { scheduler_.StopRoutinesOf(owner); }
    size_t pendingInvokeCount() const { return scheduler_.pendingInvokeCount(); }
    size_t runningRoutineCount() const { return scheduler_.runningRoutineCount(); }

    // Lifecycle plumbing.
    void OnComponentAttached(Component* c);
    void OnHierarchyActiveChanged(GameObject* root);
    void OnBehaviourEnabledChanged(Behaviour* b);
    // Runs Awake/OnEnable for a freshly built tree (scene or prefab instance).
    void ActivateBuiltTree(const std::vector<GameObject*>& objects);
    void AddRoot(Scene& s, GameObject* go);
    void RemoveRoot(GameObject* go);
    void UnloadScene(Scene& s);
    Scene* CreateScene(const std::string& name, int buildIndex, const std::string& path);
    void SetActiveScene(Scene* s) { activeScene_ = s; }
    // A prefab file under data/prefabs/, read once per world.
    PrefabRef LoadPrefab(const std::string& name, std::string& error) {
        return prefabs_.Load(name, error);
    }
    GameObject* CreateObjectIn(Scene& s, const std::string& name, Transform* parent);

  private:
    void RunPendingStarts();
    void RunPass(uint32_t bit);
    template <int K>
    void RunPassOf();
    void Sweep();
    void DestroyNow(std::vector<GameObject*>& objs, std::vector<Component*>& comps);
    void SetActiveAndEnabled(Behaviour* b, bool value);
    void AwakeAndEnable(GameObject* go);
    void CollectTree(GameObject* go, std::vector<GameObject*>& out) const;
    template <class T>
    static bool CollectActive(GameObject* go, std::vector<T*>& out, bool first);
    template <class T>
    void CollectActiveInScenes(std::vector<T*>& out, bool first) const;
    void CompactLists();
    void UnloadSceneObjects(Scene& s);
    std::vector<WorldSystem*> orderedSystems() const;

    static inline World* current_ = nullptr;

    std::string dataDir_;
    GameSettings settings_;
    PrefabStore prefabs_;
    // Before the objects: destroying them stops their routines and calls.
    Scheduler scheduler_;
    std::unique_ptr<SceneManager> sceneManager_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene persistent_;
    Scene* activeScene_ = nullptr;
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;

    // Per pass (Update, FixedUpdate, LateUpdate): every behaviour ever enabled that
    // overrides the hook, in the order it was first enabled, and the dense list of those
    // that would run now (enabled, started, not going) with their places in the first.
    // A pass over the dense list reads nothing of a behaviour but its function table.
    std::vector<Behaviour*> lists_[3];
    struct ReadyList {
        std::vector<Behaviour*> items;
        std::vector<uint32_t> at;  // the place of each in lists_
    };
    ReadyList ready_[3];
    std::vector<Behaviour*> pendingStart_;
    // Something that decides who runs changed: the dense lists are rebuilt before the
    // next pass, and a pass under way checks each behaviour from here on.
    bool listsDirty_ = true;
    void RebuildReadyLists();

    std::vector<std::pair<double, ObjPtr<GameObject>>> delayedDestroys_;
    std::vector<ObjPtr<GameObject>> toDestroy_;
    std::vector<ObjPtr<Component>> componentsToDestroy_;

    double fixedAccumulator_ = 0;
    uint64_t structureVersion_ = 0;
    struct KeptList {
        virtual ~KeptList() = default;
        uint64_t version = ~0ull;
    };
    template <class T>
    struct KeptListOf : KeptList {
        std::vector<T*> items;
    };
    std::unordered_map<std::type_index, std::unique_ptr<KeptList>> kept_;
    std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
    std::vector<WorldSystem*> systemOrder_;
    // A small number per system type, the same in every world, so system<T>() (called
    // many times a frame) indexes a list instead of hashing the type's name.
    static size_t NextSystemSlot();
    template <class T>
    static size_t SystemSlot() {
        static const size_t slot = NextSystemSlot();
        return slot;
    }
    std::vector<WorldSystem*> bySlot_;
};

// ---- static helpers that act on the current world ----
GameObject* Instantiate(const PrefabRef& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const PrefabRef& prefab, const Vector3& pos, const Quaternion& rot,
                        Transform* parent = nullptr);
// Copies a scene object from the data it was built from.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
void Destroy(GameObject* go, float delay = 0.0f);
void Destroy(Component* c);
void DontDestroyOnLoad(GameObject* go);

template <class T>
T& World::system() {
    const size_t slot = SystemSlot<T>();
    if (slot < bySlot_.size() && bySlot_[slot]) return static_cast<T&>(*bySlot_[slot]);
    auto s = std::make_unique<T>();
    T* raw = s.get();
    raw->world_ = this;
    systems_.emplace(typeid(T), std::move(s));
    if (bySlot_.size() <= slot) bySlot_.resize(slot + 1, nullptr);
    bySlot_[slot] = raw;
    // Kept in step order here so the frame loop never sorts.
    auto at =
        std::upper_bound(systemOrder_.begin(), systemOrder_.end(), raw,
                         [](WorldSystem* a, WorldSystem* b) { return a->phase() < b->phase(); });
    systemOrder_.insert(at, raw);
    return *raw;
}

template <class T>
T* World::findSystem() const {
    const size_t slot = SystemSlot<T>();
    return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot]) : nullptr;
}

template <class T>
bool World::CollectActive(GameObject* go, std::vector<T*>& out, bool first) {
    // Below an inactive object nothing is active: the whole branch is skipped.
    if (!go->activeInHierarchy_) return false;
    for (auto& c : go->components_)
        if (!c->destroyRequested())
            if (auto* p = ComponentCast<T>(c.get())) {
                out.push_back(p);
                if (first) return true;
            }
    for (Transform* ch : go->transform_.children_)
        if (CollectActive(ch->gameObject(), out, first) && first) return true;
    return false;
}

template <class T>
void World::CollectActiveInScenes(std::vector<T*>& out, bool first) const {
    for (auto& s : scenes_)
        for (GameObject* r : s->roots_)
            if (CollectActive(r, out, first) && first) return;
    for (GameObject* r : persistent_.roots_)
        if (CollectActive(r, out, first) && first) return;
}

template <class T>
T* World::FindObjectOfType() const {
    std::vector<T*> out;
    CollectActiveInScenes(out, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
const std::vector<T*>& World::KeptObjectsOfType() {
    std::unique_ptr<KeptList>& slot = kept_[typeid(T)];
    if (!slot) slot = std::make_unique<KeptListOf<T>>();
    auto& kept = static_cast<KeptListOf<T>&>(*slot);
    if (kept.version != structureVersion_) {
        kept.items = FindObjectsOfType<T>();
        kept.version = structureVersion_;
    }
    return kept.items;
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
    std::vector<T*> out;
    CollectActiveInScenes(out, false);
    return out;
}

}  // namespace sr
