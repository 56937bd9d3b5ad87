/*
 * Drives the cat's body in two stages. While control is on, OnUpdate refreshes the ground state
 * first, because drag, sprinting, jumping and landing depend on it, then eases input and speed and
 * leaves a move direction for OnPhysicsStep to push with. The slope normal travels the other way:
 * OnSlope stores it during a physics step and a later OnUpdate projects the direction onto it.
 * Records received in OnKvEvent change walk speed, position or control.
 */
#include "world/player/PlayerMovement.h"

#include "core/events/RegisterEvent.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"

using engine::Vector3;
using Korvane::Tools::Events::RegisterEvent;

namespace {

Vector3 Unit(Vector3 v) {
    return v.normalized();
}

}  // namespace

void PlayerMovement::Reflect(engine::TypeBuilder<PlayerMovement>& r) {
    r.Field("horizontalAxis", &PlayerMovement::horizontalAxis)
        .Field("verticalAxis", &PlayerMovement::verticalAxis)
        .Field("axisLerpSpeed", &PlayerMovement::axisLerpSpeed)
        .Field("walkSpeed", &PlayerMovement::walkSpeed)
        .Field("acceleration", &PlayerMovement::acceleration)
        .Field("airMultiplier", &PlayerMovement::airMultiplier)
        .Field("maxSlopeAngle", &PlayerMovement::maxSlopeAngle)
        .Field("slopeCheckBoxSize", &PlayerMovement::slopeCheckBoxSize)
        .Field("sprintButton", &PlayerMovement::sprintButton)
        .Field("sprintSpeed", &PlayerMovement::sprintSpeed)
        .Field("jumpButton", &PlayerMovement::jumpButton)
        .Field("jumpForce", &PlayerMovement::jumpForce)
        .Field("groundDrag", &PlayerMovement::groundDrag)
        .Field("airDrag", &PlayerMovement::airDrag)
        .Field("groundCheck", &PlayerMovement::groundCheck)
        .Field("groundMask", &PlayerMovement::groundMask)
        .Field("groundCheckBoxSize", &PlayerMovement::groundCheckBoxSize);
}

void PlayerMovement::OnEnable() {
    RegisterEvent::KvEventStartListening<PlayerMovementEvent>(this);
}

void PlayerMovement::OnDisable() {
    RegisterEvent::KvEventStopListening<PlayerMovementEvent>(this);
}

void PlayerMovement::OnStart() {
    _rb = GetComponent<engine::RigidBody>();
    // Saved before SetSpeed records start overwriting walkSpeed; until this line has run, a
    // request for normal speed would set it to 0.
    _oldSpeed = walkSpeed;
}

void PlayerMovement::OnUpdate() {
    // Without control no UpdateMovement record goes out either, and the smoothed input and
    // _wasGrounded keep their last values.
    if (!_canControl) return;
    const float dt = engine::Time::deltaTime();
    _isGrounded = CheckGround();
    ReadInput(dt);
    const engine::Transform* body = transform();
    _moveDirection = body->forward() * _verticalMovement + body->right() * _horizontalMovement;
    if (_rb) _rb->SetDrag(_isGrounded ? groundDrag : airDrag);
    UpdateSpeed(dt);
    TryJump();
    // Counts every change from air to ground, so stepping off a ledge also ends in JumpEnd.
    // _wasGrounded starts true, so a cat that begins on the floor reports no landing.
    if (!_wasGrounded && _isGrounded) PlayerMovementEvent::JumpEnd();
    _wasGrounded = _isGrounded;
    _slopeMoveDirection = ProjectOnPlane(_moveDirection, _slopeHit.normal);
    PlayerMovementEvent::UpdateMovement(_horizontalMovement, _verticalMovement, _isGrounded);
}

void PlayerMovement::OnPhysicsStep() {
    if (!_canControl || !_rb) return;
    // At a settled speed of 4 this is 4 * 0.3 = 1.2 for full forward input; the default air
    // multiplier cuts it to 0.48 off the ground.
    const float push = _moveSpeed * MovementMultiplier;
    if (!_isGrounded) {
        Push(_moveDirection * push * airMultiplier);
        return;
    }
    // Without input the cat stops at once instead of sliding; falling is left alone.
    if (_moveDirection.sqrMagnitude() < 0.01f) {
        // The test above compares a squared length, so a direction shorter than 0.1 counts as no
        // input.
        const Vector3 v = _rb->velocity();
        _rb->SetVelocity({0.0f, v.y, 0.0f});
    }
    if (!OnSlope()) {
        Push(_moveDirection * push);
        return;
    }
    // Climbing doubles the push, from 1.2 to 2.4 at a speed of 4; moving down or straight across
    // the slope keeps 1.2.
    const float uphill = IsUphill(_slopeMoveDirection, _slopeHit.normal) ? 2.0f : 1.0f;
    Push(_slopeMoveDirection * push * uphill);
}

void PlayerMovement::OnKvEvent(PlayerMovementEvent kvEventData) {
    switch (kvEventData.Event) {
        case PlayerMovementEvents::SetSpeed:
            // Replaces walkSpeed itself, so _oldSpeed is the way back: with the defaults it goes
            // from 4 to 6 and returns to 4.
            walkSpeed = kvEventData.SetSprintSpeed ? sprintSpeed : _oldSpeed;
            break;
        case PlayerMovementEvents::SetNewPosition:
            if (_rb) _rb->SetPosition(kvEventData.NewPosition);
            break;
        case PlayerMovementEvents::SetControllable:
            _canControl = kvEventData.CanControl;
            if (_rb) _rb->SetFreezeRotation(!kvEventData.CanControl);
            break;
        default:
            break;
    }
}

Vector3 PlayerMovement::ProjectOnPlane(Vector3 v, Vector3 normal) {
    const float nn = Vector3::Dot(normal, normal);
    if (nn < engine::Mathf::Epsilon) return v;
    // Dividing by the squared length lets the normal have any length. For v (1, 0, 0) and normal
    // (1, 1, 0), the factor is 1 / 2 and the result (0.5, -0.5, 0) lies in the plane.
    return v - normal * (Vector3::Dot(v, normal) / nn);
}

bool PlayerMovement::IsUphill(Vector3 moveDirection, Vector3 slopeNormal) {
    // Down projected onto the slope gives its steepest descent. Normal (-1, 1, 0) gives a descent
    // towards -x and -y, so a move along +x has a positive dot product with the opposite direction
    // and counts as uphill.
    const Vector3 downhill = Unit(ProjectOnPlane(Vector3::down(), slopeNormal));
    return Vector3::Dot(Unit(moveDirection), -downhill) > 0.0f;
}

bool PlayerMovement::CheckGround() const {
    // With no check point the cat counts as airborne: it cannot jump or sprint and gets air drag.
    if (!groundCheck) return false;
    const Vector3 half{groundCheckBoxSize, 0.1f, groundCheckBoxSize};
    return engine::Physics::CheckBox(groundCheck->position(), half, engine::Quaternion::identity(),
                                     groundMask);
}

void PlayerMovement::ReadInput(float dt) {
    // The clamp keeps a long frame from overshooting the input. At 1.5 and a 0.02 s frame, 3% of
    // the gap closes; a 1 s frame would give 1.5 but is held to 1.
    const float t = engine::Mathf::Clamp01(axisLerpSpeed * dt);
    _horizontalMovement += (engine::Input::GetAxis(horizontalAxis) - _horizontalMovement) * t;
    _verticalMovement += (engine::Input::GetAxis(verticalAxis) - _verticalMovement) * t;
}

// Sprinting lasts while the button is held on the ground; the speed eases there, so a single
// frame of it would never show.
void PlayerMovement::UpdateSpeed(float dt) {
    const bool sprint = engine::Input::GetButton(sprintButton) && _isGrounded;
    const float target = sprint ? sprintSpeed : walkSpeed;
    // With acceleration 0.2 and a 0.02 s frame, 0.4% of the gap closes: going from 4 towards 6
    // adds 0.008.
    _moveSpeed += (target - _moveSpeed) * engine::Mathf::Clamp01(acceleration * dt);
}

void PlayerMovement::TryJump() {
    if (!_rb || !_isGrounded || !engine::Input::GetButtonDown(jumpButton)) return;
    const Vector3 v = _rb->velocity();
    // Clearing the vertical speed first makes the jump start the same whether the body was sinking
    // or rising at the press.
    _rb->SetVelocity({v.x, 0.0f, v.z});
    _rb->AddForce(Vector3::up() * jumpForce, engine::ForceMode::Impulse);
    PlayerMovementEvent::JumpStart();
}

bool PlayerMovement::OnSlope() {
    if (!groundCheck) return false;
    const Vector3 half{slopeCheckBoxSize, 0.1f, slopeCheckBoxSize};
    // Abs turns the check point's offset into a cast length, so a local height of -0.5 gives 0.5.
    const float distance = engine::Mathf::Abs(groundCheck->localPosition().y);
    engine::RaycastHit hit;
    if (!engine::Physics::BoxCast(transform()->position(), half, Vector3::down(), hit,
                                  engine::Quaternion::identity(), distance, groundMask)) {
        return false;
    }
    const float angle = Vector3::Angle(Vector3::up(), hit.normal);
    // Flat ground and slopes beyond the limit both take the plain push and leave _slopeHit
    // unchanged; with the default limit, 30 degrees passes and 50 does not.
    if (angle <= 0.0f || angle > maxSlopeAngle) return false;
    _slopeHit = hit;
    return true;
}

void PlayerMovement::Push(Vector3 delta) {
    _rb->AddForce(delta, engine::ForceMode::VelocityChange);
}

HC_REGISTER_TYPE(PlayerMovement, engine::Behaviour)
