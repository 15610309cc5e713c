#pragma once
// The registry of described types (platform/core/TypeInfo.h): built once at start-up
// from each folder's registration list, then asked for a type by name or C++ type, to
// build components from scene data and to find their fields and named methods.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/TypeInfo.h"

namespace sr {

class TypeRegistry {
  public:
    static TypeRegistry& Get();

    const TypeDesc* Find(const std::string& name) const;
    const TypeDesc* Find(std::type_index t) const;
    std::vector<const TypeDesc*> All() const;
    // The name a member function was registered under (its MethodKey), or null.
    const std::string* MethodName(const std::string& key) const;

    template <class T>
    bool Register(const std::string& name) {
        auto d = std::make_unique<TypeDesc>();
        d->name = name;
        d->type = typeid(T);
        d->hookMask = HookMaskOf<T>();
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            d->create = [] { return std::unique_ptr<Component>(new T()); };
        }
        TypeInfo<T> info(*d);
        if constexpr (requires(TypeInfo<T> & i) { T::Describe(i); }) T::Describe(info);
        return Add(std::move(d));
    }
    // Builds a registered component by name, with its hook mask and type set.
    std::unique_ptr<Component> Create(const TypeDesc& d) const;

    // Walks a type and its registered bases.
    template <class Fn>
    void ForEachInChain(const TypeDesc& d, Fn&& fn) const {
        fn(d);
        for (auto b : d.bases)
            if (auto* bd = Find(b)) ForEachInChain(*bd, fn);
    }

  private:
    bool Add(std::unique_ptr<TypeDesc> d);
    std::unordered_map<std::string, std::unique_ptr<TypeDesc>> byName_;
    std::unordered_map<std::type_index, const TypeDesc*> byType_;
    std::unordered_map<std::string, const std::string*> byMethodKey_;
};

}  // namespace sr
