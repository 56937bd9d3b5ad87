#pragma once

#include <string>

#include "core/events/IKvEventListener.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/player/PlayerMovementEvent.h"

namespace engine {
class RigidBody;
class Transform;
}  // namespace engine

// The cat's rigid-body controller: joystick input becomes walking, jumping and slope-aware pushes.
// Reports its state every frame on PlayerMovementEvent and takes speed, teleport and control
// requests from it. Its presence on an object (or a parent) is what marks the player.
class PlayerMovement : public engine::Behaviour,
                       public Korvane::Tools::Events::IKvEventListener<PlayerMovementEvent> {
public:
    static void Reflect(engine::TypeBuilder<PlayerMovement>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    void OnKvEvent(PlayerMovementEvent kvEventData) override;

    // `v` without its component along `normal`; `v` itself when the normal is (nearly) zero.
    static engine::Vector3 ProjectOnPlane(engine::Vector3 v, engine::Vector3 normal);
    // Whether `moveDirection` climbs the plane whose normal is `slopeNormal`.
    static bool IsUphill(engine::Vector3 moveDirection, engine::Vector3 slopeNormal);

private:
    static constexpr float MovementMultiplier = 0.3f;

    bool CheckGround() const;
    void ReadInput(float dt);
    void UpdateSpeed(float dt);
    void TryJump();
    bool OnSlope();
    void Push(engine::Vector3 delta);

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float axisLerpSpeed = 1.5f;
    float walkSpeed = 4.0f;
    float acceleration = 0.2f;
    float airMultiplier = 0.4f;
    float maxSlopeAngle = 45.0f;
    float slopeCheckBoxSize = 0.3f;
    engine::Ref<engine::RigidBody> _rb;
    float _horizontalMovement = 0.0f;
    float _verticalMovement = 0.0f;
    float _oldSpeed = 0.0f;
    float _moveSpeed = 6.0f;
    engine::Vector3 _moveDirection;
    engine::Vector3 _slopeMoveDirection;
    engine::RaycastHit _slopeHit;
    bool _canControl = true;
    std::string sprintButton = "Sprint";
    float sprintSpeed = 6.0f;
    std::string jumpButton = "Jump";
    float jumpForce = 5.0f;
    float groundDrag = 6.0f;
    float airDrag = 2.0f;
    engine::Ref<engine::Transform> groundCheck;
    int groundMask = 0;
    float groundCheckBoxSize = 0.2f;
    bool _isGrounded = false;
    bool _wasGrounded = true;
};
