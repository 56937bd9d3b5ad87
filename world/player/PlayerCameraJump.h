/*
 * Declares the landing bob, which is set off by the JumpEnd movement record and tuned by the
 * reflected fields.
 */
#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "world/player/PlayerMovementEvent.h"

// A short downward bob of its object's local height when the cat lands.
class PlayerCameraJump : public engine::Behaviour,
                         public Korvane::Tools::Events::IKvEventListener<PlayerMovementEvent> {
public:
    static void Reflect(engine::TypeBuilder<PlayerCameraJump>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void OnKvEvent(PlayerMovementEvent kvEventData) override;

private:
    void Bounce();

    // Depth of the dip below the rest height, in local units.
    float bounceAmount = 0.1f;
    // Seconds for the whole bob, split evenly between the way down and the way up.
    float bounceDuration = 0.1f;
    engine::Ease camMoveDownEase = engine::Ease::OutQuad;
    engine::Ease camMoveUpEase = engine::Ease::OutBounce;
    // Local height the bob returns to, taken in OnStart.
    float _startCamHeight = 0.0f;
};
