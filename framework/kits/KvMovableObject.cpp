#include "framework/kits/KvMovableObject.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/time/Time.h"

void KvMovableObject::Reflect(engine::TypeBuilder<KvMovableObject>& r) {
    r.Field("lerp", &KvMovableObject::lerp).Field("lerpSpeed", &KvMovableObject::lerpSpeed);
}

void KvMovableObject::OnUpdate() {
    if (targetedMovement) Step(targetPos);
}

void KvMovableObject::Move(engine::Vector3 pos) {
    targetedMovement = false;
    Step(pos);
}

void KvMovableObject::Move(engine::Vector3 pos, bool moveTillReach) {
    if (!moveTillReach || !lerp) {
        Move(pos);
        return;
    }
    targetPos = pos;
    targetedMovement = true;
}

// x and z come from the world position and are written as local: the two agree for an object
// without a parent, which is where this is meant to sit.
void KvMovableObject::Step(engine::Vector3 toward) {
    engine::Transform* t = _transform ? _transform.get() : transform();
    const float f = std::clamp(lerpSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    const engine::Vector3 world = t->position();
    const engine::Vector3 local = t->localPosition();
    t->SetLocalPosition({world.x + (toward.x - world.x) * f, local.y, world.z + (toward.z - world.z) * f});
}

void KvMovableObject::MovePos(engine::Vector3 pos) {
    engine::Transform* t = _transform ? _transform.get() : transform();
    t->SetLocalPosition(pos);
}

HC_REGISTER_TYPE(KvMovableObject, engine::Behaviour)
