/*
 * Decides on each movement report whether the body climbs, slides, kicks off or is left to normal
 * physics. A forward ray looks for a climbable surface, and the outcome is written straight to the
 * rigid body's velocity and gravity switch and to the animator's climbing flag. OnStart must have
 * found the rigid body before any step has an effect.
 */
#include "world/player/PlayerWallClimb.h"

#include "core/events/RegisterEvent.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

using engine::Vector3;
using Korvane::Tools::Events::RegisterEvent;

// Hashed once so that SetBool need not look the name up by string; the text has to match the
// animator's parameter.
const int PlayerWallClimb::IsClimbing = engine::Animator::StringToHash("IsClimbing");

void PlayerWallClimb::Reflect(engine::TypeBuilder<PlayerWallClimb>& r) {
    r.Field("climbCheckMask", &PlayerWallClimb::climbCheckMask)
        .Field("rayOriginOffset", &PlayerWallClimb::rayOriginOffset)
        .Field("wallCheckDistance", &PlayerWallClimb::wallCheckDistance)
        .Field("forwardInputThreshold", &PlayerWallClimb::forwardInputThreshold)
        .Field("climbSpeed", &PlayerWallClimb::climbSpeed)
        .Field("slideDownSpeed", &PlayerWallClimb::slideDownSpeed)
        .Field("jumpButton", &PlayerWallClimb::jumpButton)
        .Field("climbJumpForce", &PlayerWallClimb::climbJumpForce);
}

void PlayerWallClimb::OnEnable() {
    RegisterEvent::KvEventStartListening<PlayerMovementEvent>(this);
}

void PlayerWallClimb::OnDisable() {
    RegisterEvent::KvEventStopListening<PlayerMovementEvent>(this);
}

void PlayerWallClimb::OnStart() {
    _rb = GetComponent<engine::RigidBody>();
    _animator = GetComponent<engine::Animator>();
}

void PlayerWallClimb::OnKvEvent(PlayerMovementEvent kvEventData) {
    if (kvEventData.Event == PlayerMovementEvents::UpdateMovement) ClimbStep(kvEventData.Vertical);
}

// A per-frame decision with no memory beyond the gravity switch and the animation flag.
void PlayerWallClimb::ClimbStep(float vertical) {
    if (!_rb) return;
    const engine::Transform* body = transform();
    // The offset is added in world axes and does not turn with the body; the default starts the
    // ray half a unit below the position.
    const Vector3 origin = body->position() + rayOriginOffset;
    if (!engine::Physics::Raycast(origin, body->forward(), wallCheckDistance, climbCheckMask)) {
        // Undoes the gravity switch from earlier steps, so a cat that leaves the wall falls
        // normally.
        _rb->SetUseGravity(true);
        SetClimbing(false);
        return;
    }
    // Tested before gravity is switched off; the early return leaves gravity and the flag alone
    // until a later step finds no wall.
    if (engine::Input::GetButtonDown(jumpButton)) {
        // Drops any climb or slide speed first, so the backward kick does not inherit it.
        SetVerticalVelocity(0.0f);
        _rb->AddForce(-body->forward() * climbJumpForce, engine::ForceMode::Impulse);
        return;
    }
    _rb->SetUseGravity(false);
    if (vertical > forwardInputThreshold) {
        // Scales with the input: at the default speed of 3, an input of 0.5 climbs at 1.5, while
        // 0.2 does not pass the default threshold and slides.
        SetVerticalVelocity(climbSpeed * vertical);
        SetClimbing(true);
    } else {
        SetVerticalVelocity(-slideDownSpeed);
    }
}

void PlayerWallClimb::SetClimbing(bool climbing) {
    if (_animator) _animator->SetBool(IsClimbing, climbing);
}

void PlayerWallClimb::SetVerticalVelocity(float vy) {
    // Keeps x and z, so sideways motion survives the change.
    const Vector3 v = _rb->velocity();
    _rb->SetVelocity({v.x, vy, v.z});
}

HC_REGISTER_TYPE(PlayerWallClimb, engine::Behaviour)
