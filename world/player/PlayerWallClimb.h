#pragma once

#include <string>

#include "core/events/IKvEventListener.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/player/PlayerMovementEvent.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

// Climbing on the movement report: with a climbable surface just ahead of the cat's lower body,
// forward input lifts it, no input lets it slide down slowly and Jump kicks it away backwards.
class PlayerWallClimb : public engine::Behaviour,
                        public Korvane::Tools::Events::IKvEventListener<PlayerMovementEvent> {
public:
    static void Reflect(engine::TypeBuilder<PlayerWallClimb>& r);

    // Id of the state machine's bool "IsClimbing".
    static const int IsClimbing;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void OnKvEvent(PlayerMovementEvent kvEventData) override;

private:
    void ClimbStep(float vertical);
    void SetClimbing(bool climbing);
    void SetVerticalVelocity(float vy);

    int climbCheckMask = 0;
    engine::Vector3 rayOriginOffset{0.0f, -0.5f, 0.0f};
    float wallCheckDistance = 0.7f;
    float forwardInputThreshold = 0.2f;
    float climbSpeed = 3.0f;
    float slideDownSpeed = 1.0f;
    std::string jumpButton = "Jump";
    float climbJumpForce = 10.0f;
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<engine::Animator> _animator;
};
