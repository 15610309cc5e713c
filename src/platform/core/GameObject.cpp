#include "platform/core/GameObject.h"

#include "platform/core/DeferredBuild.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace sr {

GameObject::GameObject(World* w, std::string name) : world_(w), name_(std::move(name)) {}

// Defined here because destroying deferred_ needs the full DeferredBuild type, which the header
// only declares.
GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    // Setting the same value again returns early, so the world hears about real changes only.
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    if (world_) world_->OnHierarchyActiveChanged(this);
}

std::string GameObject::path() const {
    std::string p = name_;
    // Walks from the object up to its root, so each parent's name goes in front.
    for (const Transform* t = transform_.parent(); t; t = t->parent())
        p = t->gameObject()->name() + "/" + p;
    return p;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, uint32_t hookMask) {
    c->gameObject_ = this;
    c->hookMask_ = hookMask;
    const Component& component = *c;  // typeid of the object itself, not of a call on c
    if (!c->type_) c->type_ = TypeRegistry::Get().Find(typeid(component));
    if (!c->classIndex_) c->classIndex_ = detail::ComponentClassIndex(typeid(component));
    Component* raw = c.get();
    components_.push_back(std::move(c));
    if (world_) world_->OnComponentAttached(raw);
}

Component* GameObject::AddComponent(const std::string& typeName) {
    const TypeDesc* d = TypeRegistry::Get().Find(typeName);
    if (!d || !d->create) {
        Log::Error("AddComponent: unknown component type \"{}\" on \"{}\"", typeName, name_);
        return nullptr;
    }
    auto c = TypeRegistry::Get().Create(*d);
    Component* raw = c.get();
    // The concrete type is not known here at compile time, so the mask comes from the created
    // component instead of HookMaskOf.
    uint32_t mask = raw->hookMask_;
    AttachComponent(std::move(c), mask);
    return raw;
}

Component* GameObject::GetComponent(const std::string& typeName) const {
    for (auto& c : components_)
        if (!c->destroyRequested() && c->typeDesc() && c->typeDesc()->IsA(typeName)) return c.get();
    return nullptr;
}

// Gathers this object's receivers first, then each child's subtree in turn. Whether an object is
// active is not looked at; a component whose destruction was requested is left out.
void GameObject::CollectMessageTargets(const std::string& method, std::vector<Behaviour*>& out,
                                       bool recurse) const {
    for (auto& c : components_) {
        auto* b = ComponentCast<Behaviour>(c.get());
        if (b && !b->destroyRequested() && b->HasMethod(method)) out.push_back(b);
    }
    if (recurse)
        for (Transform* ch : transform_.children())
            ch->gameObject()->CollectMessageTargets(method, out, true);
}

namespace {
void Deliver(const char* what, const std::string& objectName, const std::string& method,
             const CallArg& arg, const std::vector<Behaviour*>& targets) {
    if (targets.empty()) {
        Log::Error("{} {} has no receiver on \"{}\"", what, method, objectName);
        return;
    }
    // A receiver may destroy another one: hold them by safe references.
    std::vector<ObjPtr<Behaviour>> safe(targets.begin(), targets.end());
    // Each reference is tested just before its own call, so a receiver destroyed by an earlier one
    // is skipped. Behaviours added during delivery are not in the list and get no call.
    for (auto& b : safe)
        if (b) b->CallMethod(method, arg);
}
}  // namespace

void GameObject::SendMessage(const std::string& method, const CallArg& arg) {
    std::vector<Behaviour*> targets;
    CollectMessageTargets(method, targets, false);
    Deliver("SendMessage", name_, method, arg, targets);
}

void GameObject::BroadcastMessage(const std::string& method, const CallArg& arg) {
    std::vector<Behaviour*> targets;
    CollectMessageTargets(method, targets, true);
    Deliver("BroadcastMessage", name_, method, arg, targets);
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    return World::current() ? World::current()->Find(nameOrPath) : nullptr;
}
GameObject* GameObject::FindWithTag(const std::string& tag) {
    return World::current() ? World::current()->FindWithTag(tag) : nullptr;
}
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    return World::current() ? World::current()->FindGameObjectsWithTag(tag)
                            : std::vector<GameObject*>{};
}

}  // namespace sr
