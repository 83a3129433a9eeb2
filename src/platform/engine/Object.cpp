/*
 * Gives each object, copies included, a fresh id from one atomic counter.
 */
#include "platform/engine/Object.hpp"

#include <atomic>

namespace platform {

namespace {
std::atomic<uint64_t> nextObjectId{1};
}

Object::Object() : id_(nextObjectId++) {}
Object::Object(const Object&) : id_(nextObjectId++) {}

}  // namespace platform
