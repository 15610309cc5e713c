#pragma once
// How a type describes itself: every component type names its scene-data fields and its
// methods callable by name, once, from a static Describe():
//
//   void Blinker::Describe(TypeInfo<Blinker>& t) {
//       t.field("period", &Blinker::period).method("Toggle", &Blinker::Toggle);
//   }
//
// and is listed in its folder's registration list (src/gameplay/GameplayTypes.cpp for
// src/gameplay/, ...), which RegisterGame() walks once at start-up. No type registers
// itself from a static initialiser, so the list is the whole of what scene data can name.
//
// Plain records describe themselves the same way with RecordInfo<R>. A .cpp that
// defines a Describe() includes this file; the registry of described types
// (platform/core/TypeRegistry.h) is for the few that register, look up or build them.
// The JSON parser stays out of this header: field readers reach scene data through the
// out-of-line helpers of namespace fieldread.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/CallArg.h"
#include "platform/core/Component.h"
#include "platform/core/EnumTable.h"
#include "platform/core/Hooks.h"
#include "platform/core/MethodKey.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "platform/math/Math.h"

namespace sr {

class GameObject;
class Scene;
class World;
using json = nlohmann::json;

// A reference read from scene data, bound once every object is in place.
struct RefFixup {
    GameObject* scope = nullptr;  // the prefab instance it was read in, if any
    std::string path;
    // Sets the field to the object found; an error, or "".
    std::function<std::string(GameObject*)> bind;
    Component* owner = nullptr;  // whose field it is (null outside a component)
    bool inList = false;         // an element of a list, which its owner may resize
};

// State of one scene or prefab load, handed to the field readers.
struct LoadContext {
    World* world = nullptr;
    Scene* scene = nullptr;
    std::string file;                 // named in every error
    std::string objectPath;           // the object being read
    GameObject* scopeRoot = nullptr;  // root of the prefab instance being read, if any
    Component* component = nullptr;   // the component whose fields are being read
    int listDepth = 0;                // lists the value being read sits in
    // References, bound when every object is in place.
    std::vector<RefFixup> refs;

    void AddRef(std::string path, std::function<std::string(GameObject*)> bind) {
        refs.push_back({scopeRoot, std::move(path), std::move(bind), component, listDepth > 0});
    }
};

// Looks an object up by path: first inside the prefab instance `scope`, then among the
// scene's roots. "." is the scope root itself.
GameObject* ResolveObjectPath(const LoadContext& ctx, GameObject* scope, const std::string& path);
// The component of `go` whose registered type (or a base) is named `typeName`.
Component* FindComponentByTypeName(GameObject* go, const std::string& typeName);
// Looks a prefab up by name under data/prefabs/, cached per world.
PrefabRef LoadPrefabRef(World* world, const std::string& name, std::string& error);
PrefabRef TemplateFromObject(GameObject* go);

template <class T, class Enable = void>
struct FieldCodec;  // static std::string Read(T& out, const json& j, LoadContext& ctx)

template <class R>
class RecordInfo {
  public:
    using Reader = std::function<std::string(R&, const json&, LoadContext&)>;
    template <class F>
    RecordInfo& field(const std::string& name, F R::*member) {
        readers_.emplace_back(name, [member](R& r, const json& j, LoadContext& c) {
            return FieldCodec<F>::Read(r.*member, j, c);
        });
        return *this;
    }
    const std::vector<std::pair<std::string, Reader>>& readers() const { return readers_; }

  private:
    std::vector<std::pair<std::string, Reader>> readers_;
};

template <class R>
concept DescribedRecord = requires(RecordInfo<R>& info) {
    R::Describe(info);
};

struct FieldDesc {
    std::string name;
    std::function<std::string(Component&, const json&, LoadContext&)> read;
};

struct MethodDesc {
    std::string name;
    std::string pointerKey;  // MethodKey of the member function registered
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const CallArg&)> call;
    // For a method taking a name (a button handler): the names it acts on; empty when
    // any string will do. Scene data binding another name fails to load.
    std::vector<std::string> accepts;

    // "" when `converted` (already of kind `arg`) may be passed, else why not.
    std::string CheckAccepted(const CallArg& converted) const;
};

struct TypeDesc {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<std::type_index> bases;
    std::function<std::unique_ptr<Component>()> create;  // null for abstract types
    uint32_t hookMask = 0;
    std::vector<FieldDesc> fields;
    std::vector<MethodDesc> methods;

    const FieldDesc* FindField(const std::string& n) const;
    const MethodDesc* FindMethod(const std::string& n) const;
    // The method registered from this member pointer (MethodKey), here or in a base.
    const MethodDesc* FindMethodByKey(const std::string& key) const;
    bool IsA(const std::string& typeName) const;
};

// Converts a call argument to what the method takes; false when it cannot.
bool ConvertArg(const CallArg& in, ArgKind want, CallArg& out);

template <class T>
class TypeInfo {
  public:
    explicit TypeInfo(TypeDesc& d) : d_(d) {}

    template <class F, class C>
    requires std::is_base_of_v<C, T> TypeInfo& field(const std::string& name, F C::*member) {
        d_.fields.push_back({name, [member](Component& c, const json& j, LoadContext& ctx) {
                                 return FieldCodec<F>::Read(static_cast<T&>(c).*member, j, ctx);
                             }});
        return *this;
    }
    // Fields and methods of a registered base type are found through it.
    template <class B>
    TypeInfo& base() {
        static_assert(std::is_base_of_v<B, T>);
        d_.bases.emplace_back(typeid(B));
        return *this;
    }
    template <class C>
    requires std::is_base_of_v<C, T> TypeInfo& method(const std::string& name, void (C::*fn)()) {
        return add(name, MethodKey(fn), ArgKind::None, [fn](T& t, const CallArg&) { (t.*fn)(); });
    }
    template <class C>
    requires std::is_base_of_v<C, T> TypeInfo& method(const std::string& name,
                                                      void (C::*fn)(std::string)) {
        return add(name, MethodKey(fn), ArgKind::String,
                   [fn](T& t, const CallArg& a) { (t.*fn)(std::get<std::string>(a)); });
    }
    template <class C>
    requires std::is_base_of_v<C, T> TypeInfo& method(const std::string& name,
                                                      void (C::*fn)(const std::string&)) {
        return add(name, MethodKey(fn), ArgKind::String,
                   [fn](T& t, const CallArg& a) { (t.*fn)(std::get<std::string>(a)); });
    }
    // A handler of named presses: `accepts` lists every name it acts on, so a binding
    // with a misspelt name fails at load instead of falling through at the press.
    template <class C>
    requires std::is_base_of_v<C, T> TypeInfo& method(const std::string& name,
                                                      void (C::*fn)(std::string),
                                                      std::vector<std::string> accepts) {
        method(name, fn);
        d_.methods.back().accepts = std::move(accepts);
        return *this;
    }
    template <class C>
    requires std::is_base_of_v<C, T> TypeInfo& method(const std::string& name,
                                                      void (C::*fn)(const std::string&),
                                                      std::vector<std::string> accepts) {
        method(name, fn);
        d_.methods.back().accepts = std::move(accepts);
        return *this;
    }
    template <class C>
    requires std::is_base_of_v<C, T> TypeInfo& method(const std::string& name, void (C::*fn)(int)) {
        return add(name, MethodKey(fn), ArgKind::Int,
                   [fn](T& t, const CallArg& a) { (t.*fn)(std::get<int>(a)); });
    }
    template <class C>
    requires std::is_base_of_v<C, T> TypeInfo& method(const std::string& name,
                                                      void (C::*fn)(float)) {
        return add(name, MethodKey(fn), ArgKind::Float,
                   [fn](T& t, const CallArg& a) { (t.*fn)(std::get<float>(a)); });
    }
    template <class C>
    requires std::is_base_of_v<C, T> TypeInfo& method(const std::string& name,
                                                      void (C::*fn)(bool)) {
        return add(name, MethodKey(fn), ArgKind::Bool,
                   [fn](T& t, const CallArg& a) { (t.*fn)(std::get<bool>(a)); });
    }

  private:
    template <class Fn>
    TypeInfo& add(const std::string& name, std::string key, ArgKind k, Fn fn) {
        d_.methods.push_back({name,
                              std::move(key),
                              k,
                              [fn](Component& c, const CallArg& a) { fn(static_cast<T&>(c), a); },
                              {}});
        return *this;
    }
    TypeDesc& d_;
};

// ---- field codecs ----

std::string JsonTypeError(const char* want, const json& j);

// Readers of one scene-data value; each returns "" or why the value does not fit.
namespace fieldread {
std::string Bool(bool& out, const json& j);
// A whole number in [lo, hi], given back modulo 2^64 so that one reader serves every
// integer type: a value past the field's range is refused rather than cut to another.
std::string Whole(unsigned long long& bits, long long lo, unsigned long long hi, const json& j);
std::string Number(double& out, double maxMagnitude, const json& j);
std::string String(std::string& out, const json& j);
std::string Enum(int& out, const EnumTable& t, const json& j);
// The length of a list, or why the value is none.
std::string ListSize(size_t& n, const json& j);
const json& ListItem(const json& j, size_t i);
// Calls `each` on an object's members in order, stopping at the first error.
std::string Members(const json& j,
                    const std::function<std::string(const std::string&, const json&)>& each);
bool IsNull(const json& j);
}  // namespace fieldread

template <>
struct FieldCodec<bool> {
    static std::string Read(bool& out, const json& j, LoadContext&) {
        return fieldread::Bool(out, j);
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::string Read(T& out, const json& j, LoadContext&) {
        unsigned long long bits = 0;
        auto err =
            fieldread::Whole(bits, static_cast<long long>(std::numeric_limits<T>::min()),
                             static_cast<unsigned long long>(std::numeric_limits<T>::max()), j);
        if (err.empty()) out = static_cast<T>(bits);
        return err;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static std::string Read(T& out, const json& j, LoadContext&) {
        double d = 0;
        auto err = fieldread::Number(d, static_cast<double>(std::numeric_limits<T>::max()), j);
        if (err.empty()) out = static_cast<T>(d);
        return err;
    }
};

template <>
struct FieldCodec<std::string> {
    static std::string Read(std::string& out, const json& j, LoadContext&) {
        return fieldread::String(out, j);
    }
};

template <NamedEnum E>
struct FieldCodec<E> {
    static std::string Read(E& out, const json& j, LoadContext&) {
        int v = 0;
        auto err = fieldread::Enum(v, EnumTableFor<E>(), j);
        if (err.empty()) out = static_cast<E>(v);
        return err;
    }
};

std::string ReadFloats(const json& j, float* out, int n, const char* what);

template <>
struct FieldCodec<Vector2> {
    static std::string Read(Vector2& v, const json& j, LoadContext&) {
        return ReadFloats(j, &v.x, 2, "[x, y]");
    }
};
template <>
struct FieldCodec<Vector3> {
    static std::string Read(Vector3& v, const json& j, LoadContext&) {
        return ReadFloats(j, &v.x, 3, "[x, y, z]");
    }
};
template <>
struct FieldCodec<Vector4> {
    static std::string Read(Vector4& v, const json& j, LoadContext&) {
        return ReadFloats(j, &v.x, 4, "[x, y, z, w]");
    }
};
// Rotations are written as Euler degrees [x, y, z].
template <>
struct FieldCodec<Quaternion> {
    static std::string Read(Quaternion& q, const json& j, LoadContext&) {
        Vector3 e;
        auto err = ReadFloats(j, &e.x, 3, "Euler degrees [x, y, z]");
        if (err.empty()) q = Quat::Euler(e);
        return err;
    }
};
// Colours are [r, g, b], [r, g, b, a] (0 to 1) or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static std::string Read(Color& c, const json& j, LoadContext&);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static std::string Read(std::vector<T>& out, const json& j, LoadContext& ctx) {
        size_t n = 0;
        if (auto err = fieldread::ListSize(n, j); !err.empty()) return err;
        out.clear();
        out.resize(n);  // sized first: references fill elements in place later
        for (size_t i = 0; i < n; ++i) {
            ++ctx.listDepth;
            auto err = FieldCodec<T>::Read(out[i], fieldread::ListItem(j, i), ctx);
            --ctx.listDepth;
            if (!err.empty()) {
                // Appended, not concatenated: GCC 12 at -O3 warns falsely on the latter.
                std::string msg = "[";
                msg.append(std::to_string(i)).append("]: ").append(err);
                return msg;
            }
        }
        return {};
    }
};

template <DescribedRecord R>
struct FieldCodec<R> {
    static const RecordInfo<R>& Info() {
        static const RecordInfo<R> info = [] {
            RecordInfo<R> i;
            R::Describe(i);
            return i;
        }();
        return info;
    }
    static std::string Read(R& out, const json& j, LoadContext& ctx) {
        const auto& readers = Info().readers();
        return fieldread::Members(j, [&](const std::string& key, const json& value) {
            for (auto& [n, reader] : readers) {
                if (n != key) continue;
                auto err = reader(out, value, ctx);
                return err.empty() ? err : "." + n + ": " + err;
            }
            return "unknown field \"" + key + "\"";
        });
    }
};

std::string ReadObjectRef(const json& j, LoadContext& ctx, std::string& path, std::string& comp);

template <>
struct FieldCodec<ObjPtr<GameObject>> {
    static std::string Read(ObjPtr<GameObject>& out, const json& j, LoadContext& ctx);
};

// A reference to a component: {"ref": "Path", "component": "Type"}; without
// "component" the field's own type is looked for on that object.
template <class T>
requires std::is_base_of_v<Component, T>
struct FieldCodec<ObjPtr<T>> {
    static std::string Read(ObjPtr<T>& out, const json& j, LoadContext& ctx) {
        out.reset();
        if (fieldread::IsNull(j)) return {};
        std::string path, comp;
        auto err = ReadObjectRef(j, ctx, path, comp);
        if (!err.empty()) return err;
        ObjPtr<T>* target = &out;
        ctx.AddRef(path, [target, path, comp](GameObject* go) -> std::string {
            Component* found = comp.empty() ? nullptr : FindComponentByTypeName(go, comp);
            T* typed = found ? dynamic_cast<T*>(found) : FindTyped(go);
            if (!typed) return "object \"" + path + "\" has no such component";
            *target = typed;
            return {};
        });
        return {};
    }
    static T* FindTyped(GameObject* go);
};

template <>
struct FieldCodec<PrefabRef> {
    static std::string Read(PrefabRef& out, const json& j, LoadContext& ctx);
};

}  // namespace sr

// Game types are listed in their folder's registration list; this stops the old
// self-registration with a message saying so.
#define SR_REGISTER_COMPONENT(T) \
    static_assert(sizeof(T) == 0, #T ": add it to its folder's registration list instead");

#include "platform/core/GameObject.h"

template <class T>
requires std::is_base_of_v<sr::Component, T> T* sr::FieldCodec<sr::ObjPtr<T>>::FindTyped(
    GameObject* go) {
    return go->GetComponent<T>();
}
