/*
 * Switches the dog between chase and patrol as the cat enters and leaves the trigger. _isChasing
 * keeps each change to a single state switch and is shared with StandDown, which ends a chase from
 * outside.
 */
#include "world/dog/DogChaseArea.h"

#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "world/dog/DogStates.h"
#include "world/dog/DogStatesManagerEvent.h"
#include "world/player/PlayerMovement.h"

namespace {
bool IsCat(engine::Collider& other) {
    engine::RigidBody* body = other.attachedRigidbody();
    // Identified through the rigid body, so a collider attached to the cat's body counts even
    // without a PlayerMovement beside it.
    return body && body->gameObject()->GetComponent<PlayerMovement>();
}
}  // namespace

void DogChaseArea::Reflect(engine::TypeBuilder<DogChaseArea>& /*r*/) {}

void DogChaseArea::OnTriggerEnter(engine::Collider& other) {
    if (_isChasing || !IsCat(other)) return;
    DogStatesManagerEvent::SwitchState<DogChaseState>();
    _isChasing = true;
}

void DogChaseArea::OnTriggerExit(engine::Collider& other) {
    if (!_isChasing || !IsCat(other)) return;
    DogStatesManagerEvent::SwitchState<DogPatrolState>();
    _isChasing = false;
}

void DogChaseArea::StandDown() {
    // A dog that is not chasing keeps its current state, so an idle one is not pushed into patrol.
    if (!_isChasing) return;
    DogStatesManagerEvent::SwitchState<DogPatrolState>();
    _isChasing = false;
}

HC_REGISTER_TYPE(DogChaseArea, engine::Behaviour)
