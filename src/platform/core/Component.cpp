#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& t) const { return gameObject_->CompareTag(t); }
std::string Component::typeName() const { return type_ ? type_->name : typeid(*this).name(); }

}  // namespace sr
