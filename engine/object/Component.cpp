/*
 * Answers a component's queries through its owning object, with null, false or an empty tag when
 * it has no owner, and turns changes of the enabled flag into enable and disable hooks.
 */
#include "engine/core/Engine.h"
#include "engine/object/SceneObject.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before creation, or on an inactive object, only the flag changes; Attach checks it again
    // once OnCreate has run.
    if (!owner_ || !owner_->activeInHierarchy() || !created_) return;
    Engine& engine = Engine::Current();
    if (value && !enableHooked_) {
        engine.EnableHook(this);
    } else if (!value && enableHooked_) {
        engine.DisableHook(this);
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

const std::string& Component::tag() const {
    static const std::string none;
    return owner_ ? owner_->tag() : none;
}

bool Component::CompareTag(std::string_view t) const { return owner_ && owner_->CompareTag(t); }

}  // namespace engine
