/*
 * Gives each object a unique id and nulls its shared anchor when it is destroyed.
 */
#include "platform/core/Object.h"

#include <atomic>

namespace sr {

namespace {
std::atomic<uint64_t> gNextId{1};
}

Object::Object() : id_(gNextId++), anchor_(std::make_shared<ObjectAnchor>()) {
    anchor_->object = this;
}

Object::~Object() { anchor_->object = nullptr; }

}  // namespace sr
