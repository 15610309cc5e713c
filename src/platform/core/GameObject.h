#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Hooks.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "platform/core/Transform.h"

namespace sr {

class Scene;
class World;
struct DeferredBuild;

class GameObject : public Object {
  public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Scene* scene() const { return scene_; }
    World* world() const { return world_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs Awake (the first time) and OnEnable on every behaviour that
    // becomes active; deactivating runs OnDisable and stops their routines.
    void SetActive(bool value);

    // A stand-in for an object its scene builds only when asked
    // (SceneLoader::BuildDeferred): no components or children yet.
    bool awaitingBuild() const { return deferred_ != nullptr; }

    // The path of names from the scene root, "Parent/Child".
    std::string path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // Adds a component of a registered type by name; null (and one logged error) if unknown.
    Component* AddComponent(const std::string& typeName);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // A component whose registered type (or one of its bases) has this name.
    Component* GetComponent(const std::string& typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named method on every behaviour of this object that registers it.
    // No receiver is one logged error.
    void SendMessage(const std::string& method, const CallArg& arg = {});
    void BroadcastMessage(const std::string& method, const CallArg& arg = {});
    // The method named by member pointer (platform/core/MethodKey.h).
    template <class C, class... A>
    requires std::is_base_of_v<Behaviour, C>
    void SendMessage(void (C::*fn)(A...), const CallArg& arg = {}) {
        if (const std::string* n = RegisteredMethodName(MethodKey(fn), "SendMessage"))
            SendMessage(*n, arg);
    }

    // Static helpers over the current world (active objects only).
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static GameObject* FindGameObjectWithTag(const std::string& tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  private:
    friend class World;
    friend class Transform;
    GameObject(World* w, std::string name);
    void AttachComponent(std::unique_ptr<Component> c, uint32_t hookMask);
    void CollectMessageTargets(const std::string& method, std::vector<Behaviour*>& out,
                               bool recurse) const;

    World* world_;
    Scene* scene_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool underConstruction_ = false;  // scene loading: hooks wait until the scene is built
    Transform transform_{this};
    std::vector<std::unique_ptr<Component>> components_;
    // The scene or prefab data this object was built from (a template for copies).
    std::shared_ptr<const nlohmann::json> source_;
    std::unique_ptr<DeferredBuild> deferred_;  // set while this is a stand-in
    friend class SceneLoader;
    friend PrefabRef TemplateFromObject(GameObject* go);
};

// ---- templates ----

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c), HookMaskOf<T>());
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (!c->destroyRequested())
            if (auto* p = ComponentCast<T>(c.get())) return p;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->destroyRequested())
            if (auto* p = ComponentCast<T>(c.get())) out.push_back(p);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* p = GetComponent<T>()) return p;
    for (Transform* ch : transform_.children())
        if (auto* p = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return p;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* p : GetComponents<T>()) out.push_back(p);
    for (Transform* ch : transform_.children()) {
        auto sub = ch->gameObject()->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (auto* p = t->gameObject()->GetComponent<T>()) return p;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace sr
