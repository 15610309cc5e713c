#include "platform/core/TypeRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace sr {

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry r;
    return r;
}

bool TypeRegistry::Add(std::unique_ptr<TypeDesc> d) {
    const TypeDesc* raw = d.get();
    if (byName_.count(d->name)) {
        Log::Error("Component type \"{}\" registered twice", d->name);
        return false;
    }
    byType_[d->type] = raw;
    // A method several types register (through a shared base) keeps its first name.
    for (const MethodDesc& m : raw->methods) byMethodKey_.emplace(m.pointerKey, &m.name);
    byName_[d->name] = std::move(d);
    return true;
}

const TypeDesc* TypeRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeDesc* TypeRegistry::Find(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeDesc*> TypeRegistry::All() const {
    std::vector<const TypeDesc*> v;
    for (auto& [n, d] : byName_) v.push_back(d.get());
    return v;
}

std::unique_ptr<Component> TypeRegistry::Create(const TypeDesc& d) const {
    auto c = d.create();
    // The component keeps a pointer to the description, so d must outlive it; a temporary copy
    // would leave it dangling.
    c->type_ = &d;
    c->hookMask_ = d.hookMask;
    return c;
}

// Returns an empty string when the argument is fine. No accepts list means no restriction; with
// one, the argument must be a string found in it, so a number is refused too.
std::string MethodDesc::CheckAccepted(const CallArg& converted) const {
    if (accepts.empty()) return {};
    const auto* s = std::get_if<std::string>(&converted);
    if (s && std::find(accepts.begin(), accepts.end(), *s) != accepts.end()) return {};
    std::string list;
    // Builds a quoted list: "Idle" and "Run" come out as "Idle", "Run".
    for (const auto& a : accepts) list += (list.empty() ? "\"" : ", \"") + a + "\"";
    return "\"" + name + "\" takes no name " + DescribeArg(converted) + " (it takes " + list + ")";
}

// A type's own fields hide those of its bases. Bases are searched depth first in their listed
// order, and a base name that is not registered is skipped. The pointer returned points into the
// fields list, so it lasts only while that list is unchanged.
const FieldDesc* TypeDesc::FindField(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    for (auto b : bases)
        if (auto* bd = TypeRegistry::Get().Find(b))
            if (auto* f = bd->FindField(n)) return f;
    return nullptr;
}

// Same search order as FindField: own methods first, then each base in depth.
const MethodDesc* TypeDesc::FindMethod(const std::string& n) const {
    for (auto& m : methods)
        if (m.name == n) return &m;
    for (auto b : bases)
        if (auto* bd = TypeRegistry::Get().Find(b))
            if (auto* m = bd->FindMethod(n)) return m;
    return nullptr;
}

const MethodDesc* TypeDesc::FindMethodByKey(const std::string& key) const {
    for (auto& m : methods)
        if (m.pointerKey == key) return &m;
    for (auto b : bases)
        if (auto* bd = TypeRegistry::Get().Find(b))
            if (auto* m = bd->FindMethodByKey(key)) return m;
    return nullptr;
}

const std::string* TypeRegistry::MethodName(const std::string& key) const {
    auto it = byMethodKey_.find(key);
    return it == byMethodKey_.end() ? nullptr : it->second;
}

const std::string* RegisteredMethodName(const std::string& key, const char* caller) {
    if (const std::string* n = TypeRegistry::Get().MethodName(key)) return n;
    Log::Error(
        "{}: the method named by pointer is registered by no type (list it in its "
        "type's Describe)",
        caller);
    return nullptr;
}

// A base counts only through its registered description, so an unregistered base name gives false
// even when it equals typeName.
bool TypeDesc::IsA(const std::string& typeName) const {
    if (name == typeName) return true;
    for (auto b : bases)
        if (auto* bd = TypeRegistry::Get().Find(b))
            if (bd->IsA(typeName)) return true;
    return false;
}

// Converts by the wanted kind and leaves out untouched when it returns false. Strings are neither
// parsed nor produced from numbers, and a bool converts to int but not to float.
bool ConvertArg(const CallArg& in, ArgKind want, CallArg& out) {
    switch (want) {
        case ArgKind::None:
            out = std::monostate{};
            return true;
        case ArgKind::String:
            if (auto* s = std::get_if<std::string>(&in)) {
                out = *s;
                return true;
            }
            return false;
        case ArgKind::Int:
            if (auto* i = std::get_if<int>(&in))
                out = *i;
            else if (auto* f = std::get_if<float>(&in))
                out = static_cast<int>(*f);
            else if (auto* b = std::get_if<bool>(&in))
                out = *b ? 1 : 0;
            else
                return false;
            return true;
        case ArgKind::Float:
            if (auto* f = std::get_if<float>(&in))
                out = *f;
            else if (auto* i = std::get_if<int>(&in))
                out = static_cast<float>(*i);
            else
                return false;
            return true;
        case ArgKind::Bool:
            if (auto* b = std::get_if<bool>(&in))
                out = *b;
            else if (auto* i = std::get_if<int>(&in))
                out = *i != 0;
            else
                return false;
            return true;
    }
    return false;
}

namespace {
// The first name picks a root and Transform::Find follows the rest. When the rest is not found,
// later roots of the same name are tried, so with two roots "A", "A/B" can be found under the
// second.
GameObject* FindInRoots(const std::vector<GameObject*>& roots, const std::string& path) {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (GameObject* r : roots) {
        if (r->name() != first) continue;
        if (slash == std::string::npos) return r;
        if (Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}
}  // namespace

// Looks below scope first, then among the roots of the context's scene, then in the other loaded
// scenes, and returns the first match. A leading slash skips scope: "/A/B" starts at a root "A".
// An empty path gives null, and "." is scope itself.
GameObject* ResolveObjectPath(const LoadContext& ctx, GameObject* scope, const std::string& p) {
    if (p.empty()) return nullptr;
    bool absolute = p.front() == '/';
    std::string path = absolute ? p.substr(1) : p;
    if (!absolute && scope) {
        if (path == ".") return scope;
        if (Transform* t = scope->transform()->Find(path)) return t->gameObject();
    }
    if (ctx.scene)
        if (GameObject* go = FindInRoots(ctx.scene->GetRootGameObjects(), path)) return go;
    if (ctx.world)
        for (Scene* s : ctx.world->loadedScenes())
            if (s != ctx.scene)
                if (GameObject* go = FindInRoots(s->GetRootGameObjects(), path)) return go;
    return nullptr;
}

Component* FindComponentByTypeName(GameObject* go, const std::string& typeName) {
    return go ? go->GetComponent(typeName) : nullptr;
}

PrefabRef LoadPrefabRef(World* world, const std::string& name, std::string& error) {
    if (!world) {
        error = "no world to load prefabs from";
        return {};
    }
    return world->LoadPrefab(name, error);
}

PrefabRef TemplateFromObject(GameObject* go) {
    // Only an object that carries a source can serve as a template; otherwise, or for null, the
    // reference is empty.
    if (!go || !go->source_) return {};
    return PrefabRef{go->path(), go->source_};
}

}  // namespace sr
