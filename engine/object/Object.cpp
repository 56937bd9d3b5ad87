/*
 * Gives objects increasing ids and a control block whose target is cleared on destruction.
 */
#include "engine/object/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : id_(g_nextId++), control_(std::make_shared<ObjectControl>()) { control_->target = this; }

Object::~Object() { control_->target = nullptr; }

}  // namespace engine
