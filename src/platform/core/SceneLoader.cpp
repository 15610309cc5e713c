#include "platform/core/SceneLoader.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/DeferredBuild.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace sr {

using nlohmann::json;

namespace {

// Prefab uses open inside one another in one build. A prefab that recurs in its own chain is
// refused by name, so this bounds long chains of different prefabs.
constexpr int kMaxPrefabDepth = 16;
// Object nesting (children and prefab roots) allowed in one tree.
constexpr int kMaxObjectDepth = 64;
// Instantiate calls running inside one another (a behaviour's Awake building a copy).
constexpr int kMaxInstantiateDepth = 16;
// Names of the templates this thread is instantiating now, outermost first; Instantiate pushes and
// pops them.
thread_local std::vector<std::string> gInstantiating;

// Text for an error message: a string is quoted in full, while other values are dumped and cut to
// 40 characters so that a large array cannot swamp the message.
std::string Describe(const json& j) {
    switch (j.type()) {
        case json::value_t::string:
            return "\"" + j.get<std::string>() + "\"";
        case json::value_t::null:
            return "null";
        default:
            return j.dump().substr(0, 40);
    }
}

// The first stand-in along a path that leads into one (the path itself found nothing).
GameObject* StandInOnPath(const LoadContext& ctx, GameObject* scope, const std::string& path) {
    // Tries each shorter prefix, outermost first: for "A/B/C" that is "A", then "A/B". Searching
    // from index 1 skips a leading slash, so "/A/B" tries "/A" and not an empty path.
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        if (GameObject* go = ResolveObjectPath(ctx, scope, path.substr(0, slash)))
            if (go->awaitingBuild()) return go;
    return nullptr;
}

}  // namespace

struct SceneLoader::Builder {
    World& world;
    Scene& scene;
    LoadContext ctx;
    std::vector<GameObject*>& created;
    std::shared_ptr<const json> doc;  // keeps the data alive for templates
    int prefabDepth = 0;
    int objectDepth = 0;
    int colliders = 0;
    std::vector<std::string> building = {};  // the prefabs being built, outermost first
    // A stand-in being built: the first object made is this one rather than a new one.
    GameObject* adopt = nullptr;

    // With null it falls back on the path Build noted last, which serves errors met before the
    // object exists.
    std::string Where(GameObject* go) const {
        return ctx.file + ": object \"" + (go ? go->path() : ctx.objectPath) + "\"";
    }

    // Touches only the keys that are present. That lets the same code read an object's own data,
    // the overrides on a prefab use and the one-key objects that ApplySet makes.
    std::string ReadTransformAndFlags(GameObject* go, const json& j) {
        LoadContext& c = ctx;
        if (auto it = j.find("name"); it != j.end()) {
            if (!it->is_string()) return "\"name\" must be a string";
            go->setName(it->get<std::string>());
        }
        if (auto it = j.find("tag"); it != j.end()) {
            if (!it->is_string()) return "\"tag\" must be a string";
            go->setTag(it->get<std::string>());
        }
        if (auto it = j.find("layer"); it != j.end()) {
            // An integer out of range, such as 32, and a fraction such as 3.5 both fail this test
            // and, not being strings, end in the error below.
            if (it->is_number_integer() && it->get<long long>() >= 0 && it->get<long long>() < 32) {
                go->setLayer(static_cast<int>(it->get<long long>()));
            } else if (it->is_string()) {
                int l = SceneLoader::LayerFromName(world, it->get<std::string>());
                if (l < 0) return "unknown layer \"" + it->get<std::string>() + "\"";
                go->setLayer(l);
            } else {
                return "\"layer\" must be 0 to 31 or a layer name";
            }
        }
        if (auto it = j.find("active"); it != j.end()) {
            if (!it->is_boolean()) return "\"active\" must be true or false";
            // Written straight to the field, since the object is still being built and activation
            // is a separate, later step.
            go->activeSelf_ = it->get<bool>();
        }
        Transform* t = go->transform();
        if (auto it = j.find("position"); it != j.end()) {
            Vector3 v;
            if (auto e = FieldCodec<Vector3>::Read(v, *it, c); !e.empty()) return "position: " + e;
            t->setLocalPosition(v);
        }
        if (auto it = j.find("rotation"); it != j.end()) {
            Quaternion q;
            if (auto e = FieldCodec<Quaternion>::Read(q, *it, c); !e.empty())
                return "rotation: " + e;
            t->setLocalRotation(q);
        }
        if (auto it = j.find("scale"); it != j.end()) {
            Vector3 v;
            if (auto e = FieldCodec<Vector3>::Read(v, *it, c); !e.empty()) return "scale: " + e;
            t->setLocalScale(v);
        }
        return {};
    }

    std::string ReadFields(Component* comp, const TypeDesc& d, const json& j) {
        // Tells the context which component is being read and puts the earlier one back on each
        // way out, including the early returns and a thrown JSON error.
        struct Owner {
            LoadContext& c;
            Component* saved;
            Owner(LoadContext& ctx, Component* comp) : c(ctx), saved(ctx.component) {
                c.component = comp;
            }
            ~Owner() { c.component = saved; }
        } owner(ctx, comp);
        // nlohmann::json keeps object keys sorted, so fields are read in name order and not in
        // file order: "alpha" comes before "enabled" wherever it stands in the file. A field's
        // reader must not count on the file's order.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type") continue;
            if (key == "enabled") {
                // The cast gives null for a component that is not a Behaviour, so "enabled" is an
                // error there even with a boolean value.
                auto* b = ComponentCast<Behaviour>(comp);
                if (!it->is_boolean() || !b) return "\"enabled\" must be true or false";
                b->enabled_ = it->get<bool>();
                continue;
            }
            const FieldDesc* f = d.FindField(key);
            // An unknown key fails the build rather than being skipped, so a misspelt field name
            // shows up at load.
            if (!f) return "component " + d.name + ": unknown field \"" + key + "\"";
            if (auto e = f->read(*comp, *it, ctx); !e.empty())
                return "component " + d.name + ": field \"" + key + "\": " + e;
        }
        return {};
    }

    std::string AddComponents(GameObject* go, const json& list) {
        if (!list.is_array()) return "\"components\" must be an array";
        for (const json& cj : list) {
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
                return "a component needs a \"type\"";
            std::string type = cj["type"].get<std::string>();
            const TypeDesc* d = TypeRegistry::Get().Find(type);
            if (!d) return "unknown component type \"" + type + "\"";
            if (!d->create) return "component type \"" + type + "\" cannot be created";
            // Many colliders in one place make the physics' first steps slow out of all
            // proportion; far more than any level has is refused instead.
            if (type.size() >= 8 && type.compare(type.size() - 8, 8, "Collider") == 0 &&
                ++colliders > SceneLoader::kMaxColliders)
                return "more than " + std::to_string(SceneLoader::kMaxColliders) +
                       " colliders, the most one build may have";
            auto comp = TypeRegistry::Get().Create(*d);
            Component* raw = comp.get();
            go->AttachComponent(std::move(comp), raw->hookMask_);
            if (auto e = ReadFields(raw, *d, cj); !e.empty()) return e;
        }
        return {};
    }

    // Applies the entries in list order, so a later one overrides an earlier one on the same
    // field. One entry may set the active flag, one component field and several transform keys
    // together; a missing path or "." means the root.
    std::string ApplySet(GameObject* root, const json& list) {
        if (!list.is_array()) return "\"set\" must be an array";
        for (const json& s : list) {
            if (!s.is_object()) return "a \"set\" entry must be an object";
            // Checked up front because json::value with a string default throws on a value of
            // another type, which would lose this more exact message.
            for (const char* k : {"path", "component", "field"})
                if (s.contains(k) && !s[k].is_string())
                    return std::string("set: \"") + k + "\" must be a string, not " +
                           Describe(s[k]);
            std::string path = s.value("path", "");
            GameObject* target = root;
            if (!path.empty() && path != ".") {
                Transform* t = root->transform()->Find(path);
                if (!t) return "set: no object \"" + path + "\" in the prefab";
                target = t->gameObject();
            }
            if (s.contains("active")) {
                if (!s["active"].is_boolean()) return "set: \"active\" must be true or false";
                target->activeSelf_ = s["active"].get<bool>();
            }
            if (s.contains("component")) {
                std::string type = s.value("component", "");
                Component* c = FindComponentByTypeName(target, type);
                if (!c) return "set: \"" + target->name() + "\" has no component " + type;
                if (!s.contains("field") || !s.contains("value"))
                    return "set: needs \"field\" and \"value\"";
                // Wrapped as a one-key object so that ReadFields does the work: field "speed" with
                // value 3 becomes {"speed": 3}. Checks and messages are then the same as for a
                // component's own data.
                json one = json::object();
                one[s["field"].get<std::string>()] = s["value"];
                if (auto e = ReadFields(c, *c->typeDesc(), one); !e.empty()) return "set: " + e;
            }
            for (const char* k : {"position", "rotation", "scale", "name", "tag", "layer"})
                if (s.contains(k)) {
                    json one = json::object();
                    one[k] = s[k];
                    if (auto e = ReadTransformAndFlags(target, one); !e.empty()) return "set: " + e;
                }
        }
        return {};
    }

    // Builds one object (and its children) under `parent`.
    // A scope root is the root of a prefab: references inside it are relative to it.
    std::string Build(const json& j, Transform* parent, GameObject*& out, bool scopeRoot = false) {
        out = nullptr;
        if (!j.is_object()) return ctx.file + ": an object must be a JSON object";
        auto nit = j.find("name");
        std::string name = nit != j.end() && nit->is_string() ? nit->get<std::string>()
                                                              : std::string("GameObject");
        // Noted before the object exists, so that Where(nullptr) can name it if one of the checks
        // below fails.
        ctx.objectPath = parent ? parent->gameObject()->path() + "/" + name : name;
        if (nit != j.end() && !nit->is_string())
            return Where(nullptr) + ": \"name\" must be a string";
        // The outermost object is checked at depth 0, so 64 levels pass and the 65th is refused. A
        // prefab use takes two levels, one for the using object and one for the prefab's root.
        if (objectDepth >= kMaxObjectDepth)
            return Where(nullptr) + ": objects nested deeper than " +
                   std::to_string(kMaxObjectDepth) + " levels";
        ++objectDepth;
        auto dit = j.find("deferred");
        std::string e;
        if (dit != j.end() && !dit->is_boolean())
            e = Where(nullptr) + ": \"deferred\" must be true or false";
        else if (dit != j.end() && dit->get<bool>() && !adopt)
            e = BuildStandIn(j, parent, out, scopeRoot, name);
        else
            e = BuildObject(j, parent, out, scopeRoot, name);
        --objectDepth;
        return e;
    }

    std::string BuildObject(const json& j, Transform* parent, GameObject*& out, bool scopeRoot,
                            const std::string& name) {
        if (auto pit = j.find("prefab"); pit != j.end()) {
            if (!pit->is_string()) return Where(nullptr) + ": \"prefab\" must be a name";
            if (prefabDepth >= kMaxPrefabDepth) return Where(nullptr) + ": prefabs nested too deep";
            const std::string prefabName = pit->get<std::string>();
            // If A uses B and B uses A, the chain is [A, B] when A comes up again, and the build
            // stops there.
            if (std::find(building.begin(), building.end(), prefabName) != building.end())
                return Where(nullptr) + ": prefab \"" + prefabName + "\" contains itself";
            std::string err;
            PrefabRef p = world.LoadPrefab(prefabName, err);
            if (!p) return Where(nullptr) + ": " + err;
            GameObject* saveScope = ctx.scopeRoot;
            std::string saveFile = ctx.file;
            auto saveDoc = doc;
            ctx.file = "prefab " + p.name;
            // The document changes together with the data being walked, because each source_
            // shares ownership of `doc` while pointing at a node inside it.
            doc = p.data;
            ++prefabDepth;
            building.push_back(prefabName);
            GameObject* root = nullptr;
            std::string e = BuildInScope(*p.data, parent, root);
            building.pop_back();
            --prefabDepth;
            ctx.file = saveFile;
            doc = saveDoc;
            if (!e.empty()) {
                ctx.scopeRoot = saveScope;
                return Where(nullptr) + ": in " + e;
            }
            out = root;
            // Overrides are read with references relative to the instance.
            ctx.scopeRoot = root;
            // The order matters: "set" runs before this use's own components and children are
            // added, so it reaches only what the prefab brought.
            e = ReadTransformAndFlags(root, j);
            if (e.empty() && j.contains("set")) e = ApplySet(root, j["set"]);
            if (e.empty() && j.contains("components")) e = AddComponents(root, j["components"]);
            // The place is added before the children are built, since errors from BuildChildren
            // already carry their own.
            if (!e.empty()) e = Where(root) + ": " + e;
            if (e.empty() && j.contains("children")) e = BuildChildren(j["children"], root);
            ctx.scopeRoot = saveScope;
            if (!e.empty()) return e;
            // Replaces the source noted by the inner build, which was the prefab's own data, with
            // this use and its overrides. `doc` must be back to the outer document by now, because
            // j lies in that one.
            root->source_ = std::shared_ptr<const json>(doc, &j);
            return {};
        }

        GameObject* go =
            adopt ? std::exchange(adopt, nullptr) : world.CreateObjectIn(scene, name, parent);
        go->underConstruction_ = true;
        go->activeInHierarchy_ = false;
        // Recorded before any key is read, so that Abandon finds the object if its data turns out
        // bad.
        created.push_back(go);
        out = go;
        // Shares ownership of the whole document but points at this node, so the node stays valid
        // as long as the object holds it.
        go->source_ = std::shared_ptr<const json>(doc, &j);
        GameObject* saveScope = ctx.scopeRoot;
        if (scopeRoot) ctx.scopeRoot = go;
        std::string e = ReadTransformAndFlags(go, j);
        if (e.empty() && j.contains("components")) e = AddComponents(go, j["components"]);
        if (!e.empty()) e = Where(go) + ": " + e;
        if (e.empty() && j.contains("children")) e = BuildChildren(j["children"], go);
        ctx.scopeRoot = saveScope;
        return e;
    }

    // The stand-in of a deferred object: its own name, flags and place, and what it
    // takes to build the rest later. Its prefab file must be there, but is not read.
    std::string BuildStandIn(const json& j, Transform* parent, GameObject*& out, bool scopeRoot,
                             const std::string& name) {
        if (auto pit = j.find("prefab"); pit != j.end()) {
            if (!pit->is_string()) return Where(nullptr) + ": \"prefab\" must be a name";
            std::string err;
            if (!world.prefabs().Find(pit->get<std::string>(), err))
                return Where(nullptr) + ": " + err;
        }
        GameObject* go = world.CreateObjectIn(scene, name, parent);
        go->underConstruction_ = true;
        go->activeInHierarchy_ = false;
        created.push_back(go);
        out = go;
        go->source_ = std::shared_ptr<const json>(doc, &j);
        go->deferred_ = std::make_unique<DeferredBuild>();
        // The file, scope and root flag are kept so that the later build resolves references and
        // words its errors as it would have done here.
        go->deferred_->file = ctx.file;
        go->deferred_->scope = ctx.scopeRoot;
        go->deferred_->scopeRoot = scopeRoot;
        // Only the name, flags and place are read now. Mistakes in the components, "set" or
        // children come to light in BuildDeferred.
        if (auto e = ReadTransformAndFlags(go, j); !e.empty()) return Where(go) + ": " + e;
        return {};
    }

    std::string BuildInScope(const json& j, Transform* parent, GameObject*& out) {
        return Build(j, parent, out, true);
    }

    std::string BuildChildren(const json& list, GameObject* parent) {
        if (!list.is_array()) return Where(parent) + ": \"children\" must be an array";
        for (const json& cj : list) {
            GameObject* child = nullptr;
            if (auto e = Build(cj, parent->transform(), child); !e.empty()) return e;
        }
        return {};
    }

    // Runs once the whole tree exists, so a reference may point at an object that comes later in
    // the file. Binding goes before validation, so that ValidateLoaded sees the fields already
    // bound.
    std::string Finish() {
        for (RefFixup& r : ctx.refs)
            if (auto e = Bind(r); !e.empty()) return ctx.file + ": " + e;
        ctx.refs.clear();
        for (GameObject* go : created)
            for (auto& c : go->components())
                if (auto e = c->ValidateLoaded(); !e.empty()) return Where(go) + ": " + e;
        return {};
    }

    std::string Bind(RefFixup& r) {
        if (GameObject* go = ResolveObjectPath(ctx, r.scope, r.path)) return r.bind(go);
        GameObject* standIn = StandInOnPath(ctx, r.scope, r.path);
        if (!standIn) return "no object \"" + r.path + "\"";
        // Written into the field later: only a field that stays where it is can wait.
        if (r.inList || !r.owner)
            return "\"" + r.path + "\" lies inside \"" + standIn->path() +
                   "\", which is built only when asked for; a list cannot wait for it";
        // Carries its own owner, scope and file, because this Builder and its context are gone
        // when the reference is finally bound.
        standIn->deferred_->parked.push_back(
            {r.owner, r.scope, r.path, std::move(r.bind), ctx.file});
        return {};
    }

    void Abandon() {
        // Nothing was awake yet: delete without hooks.
        std::vector<GameObject*> roots;
        // Picks only the tops: objects with no parent, or with one that this build did not make,
        // such as the parent passed to Instantiate. They are gathered before anything is
        // destroyed, because the test reads the parents of the listed objects.
        for (GameObject* go : created)
            if (!go->transform()->parent() ||
                std::find(created.begin(), created.end(),
                          go->transform()->parent()->gameObject()) == created.end())
                roots.push_back(go);
        for (GameObject* r : roots) world.DestroyImmediate(r);
        created.clear();
    }
};

// The objects are returned inactive; unlike Instantiate and BuildDeferred, this does not call
// ActivateBuiltTree, so the caller has to. Pass `created` empty, because on an error Abandon
// destroys whatever is in it.
std::string SceneLoader::BuildScene(World& w, Scene& scene, std::shared_ptr<const json> doc,
                                    const std::string& file, std::vector<GameObject*>& created) {
    auto shared = std::move(doc);
    if (!shared) return file + ": no scene document";
    Builder b{w, scene, LoadContext{}, created, shared};
    b.ctx.world = &w;
    b.ctx.scene = &scene;
    b.ctx.file = file;
    if (!shared->is_object()) return file + ": a scene must be a JSON object";
    auto it = shared->find("objects");
    if (it == shared->end() || !it->is_array())
        return file + ": a scene needs an \"objects\" array";
    std::string e;
    try {
        for (const json& oj : *it) {
            GameObject* go = nullptr;
            if (e = b.Build(oj, nullptr, go); !e.empty()) break;
        }
        if (e.empty()) e = b.Finish();
    } catch (const json::exception& x) {
        // Every shape the loader knows is checked before it is read; this is the net
        // under a shape it does not know yet.
        e = b.Where(nullptr) + ": " + x.what();
    }
    if (!e.empty()) b.Abandon();
    return e;
}

bool SceneLoader::BuildDeferred(GameObject* standIn) {
    if (!standIn) return false;
    // No deferred data means an ordinary object or one that is built already, so there is nothing
    // to do.
    if (!standIn->deferred_) return true;
    World& w = *standIn->world();
    Scene& scene = *standIn->scene();
    // Taken off the object before building, so a second call for it during the build returns true
    // at the check above and does not start again.
    const std::unique_ptr<DeferredBuild> d = std::move(standIn->deferred_);
    // Held here: building the object points its source at its own data.
    const std::shared_ptr<const json> data = standIn->source_;
    const bool activeSelf = standIn->activeSelf_;
    const ObjPtr<GameObject> keep(standIn);
    std::vector<GameObject*> created;
    Builder b{w, scene, LoadContext{}, created, data};
    b.ctx.world = &w;
    b.ctx.scene = &scene;
    b.ctx.file = d->file;
    b.ctx.scopeRoot = d->scope.get();
    b.adopt = standIn;
    Transform* parent = standIn->transform()->parent();
    GameObject* root = nullptr;
    std::string e;
    try {
        e = b.Build(*data, parent, root, d->scopeRoot);
        if (e.empty() && root != standIn) e = b.Where(nullptr) + ": not built in its place";
        if (e.empty()) e = b.Finish();
    } catch (const json::exception& x) {
        e = b.Where(nullptr) + ": " + x.what();
    }
    if (!e.empty()) {
        // Logged before Abandon, while the object is still there to give its path.
        Log::Error("{} could not be built: {}", keep ? keep->path() : d->file, e);
        b.Abandon();
        if (keep) w.DestroyImmediate(keep.get());
        return false;
    }
    standIn->activeSelf_ = activeSelf;
    // A fresh context with no scope of its own, as the waiting references each bring theirs.
    LoadContext c;
    c.world = &w;
    c.scene = &scene;
    // From here on a failed reference is logged and skipped: the object stays built and the answer
    // is still true.
    for (ParkedRef& p : d->parked) {
        if (!p.owner) continue;  // its owner went before this was built
        GameObject* go = ResolveObjectPath(c, p.scope.get(), p.path);
        if (!go) {
            if (GameObject* inner = StandInOnPath(c, p.scope.get(), p.path)) {
                inner->deferred_->parked.push_back(std::move(p));
                continue;
            }
            Log::Error("{}: no object \"{}\"", p.file, p.path);
            continue;
        }
        if (auto err = p.bind(go); !err.empty()) Log::Error("{}: {}", p.file, err);
    }
    // Comes last, so that behaviours wake with their own references and the ones that waited for
    // this object already bound.
    w.ActivateBuiltTree(created);
    return true;
}

GameObject* SceneLoader::Instantiate(World& w, const PrefabRef& prefab, Transform* parent,
                                     const Vector3* pos, const Quaternion* rot) {
    if (!prefab) {
        Log::Error("Instantiate: the template is missing");
        return nullptr;
    }
    std::string readError;
    // The prefab's file may be read only at this point, so a bad one can still fail here although
    // the reference itself is valid.
    std::shared_ptr<const json> data = prefab.Data(readError);
    if (!data) {
        Log::Error("Instantiate failed: prefab {}: {}", prefab.name, readError);
        return nullptr;
    }
    // A template whose behaviours build a copy of it while it is being built would
    // never end: refused at the first repeat.
    if (std::find(gInstantiating.begin(), gInstantiating.end(), prefab.name) !=
            gInstantiating.end() ||
        gInstantiating.size() >= static_cast<size_t>(kMaxInstantiateDepth)) {
        Log::Error("Instantiate: \"{}\" is built again while it is being built; not built",
                   prefab.name);
        return nullptr;
    }
    // Lives until the function returns and so covers ActivateBuiltTree too, where a behaviour's
    // Awake may call Instantiate again.
    struct Nesting {
        explicit Nesting(const std::string& n) { gInstantiating.push_back(n); }
        ~Nesting() { gInstantiating.pop_back(); }
    } nesting(prefab.name);
    // A copy under a parent belongs to the parent's scene; without one it goes to the active
    // scene.
    Scene& scene = parent ? *parent->gameObject()->scene() : w.activeScene();
    std::vector<GameObject*> created;
    Builder b{w, scene, LoadContext{}, created, data};
    b.ctx.world = &w;
    b.ctx.scene = &scene;
    b.ctx.file = "prefab " + prefab.name;
    GameObject* root = nullptr;
    std::string e;
    try {
        // Data that is itself a prefab use goes through plain Build, whose prefab branch makes the
        // instance root the scope. Other data needs BuildInScope for that. Either way references
        // are looked up from the copy's root first.
        e = data->is_object() && data->contains("prefab") ? b.Build(*data, parent, root)
                                                          : b.BuildInScope(*data, parent, root);
        if (e.empty()) e = b.Finish();
    } catch (const json::exception& x) {
        e = b.Where(nullptr) + ": " + x.what();
    }
    if (!e.empty()) {
        Log::Error("Instantiate failed: {}", e);
        b.Abandon();
        return nullptr;
    }
    // Replaces the place given in the data, and does so before activation so that behaviours wake
    // where the caller wanted them.
    if (pos) root->transform()->setPosition(*pos);
    if (rot) root->transform()->setRotation(*rot);
    w.ActivateBuiltTree(created);
    return root;
}

// Names come from the world's settings; ReadTransformAndFlags takes a negative result as an
// unknown layer.
int SceneLoader::LayerFromName(World& w, const std::string& name) {
    return w.settings().LayerFromName(name);
}

}  // namespace sr
