#include "platform/core/Component.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace sr {

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& t) const { return gameObject_->CompareTag(t); }
namespace detail {
uint32_t ComponentClassIndex(const std::type_info& t) {
    // Never destroyed, so objects made or torn down during exit still find their number.
    static auto& m = *new std::mutex();
    static auto& index = *new std::unordered_map<std::type_index, uint32_t>();
    std::lock_guard<std::mutex> lock(m);
    // The size is read before the insertion, so the first class gets 1, the next 2, and 0 stays
    // free; a known class keeps its number.
    auto [it, added] = index.emplace(t, static_cast<uint32_t>(index.size() + 1));
    return it->second;
}
}  // namespace detail

std::string Component::typeName() const { return type_ ? type_->name : typeid(*this).name(); }

}  // namespace sr
