/*
 * Dips the camera on landing and brings it back, as two chained tweens of the local height. The
 * rest height is read once at start, and both tweens aim at heights derived from it, so repeated
 * landings cannot make the camera drift.
 */
#include "world/player/PlayerCameraJump.h"

#include "core/events/RegisterEvent.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"

using Korvane::Tools::Events::RegisterEvent;

void PlayerCameraJump::Reflect(engine::TypeBuilder<PlayerCameraJump>& r) {
    r.Field("bounceAmount", &PlayerCameraJump::bounceAmount)
        .Field("bounceDuration", &PlayerCameraJump::bounceDuration)
        .Field("camMoveDownEase", &PlayerCameraJump::camMoveDownEase)
        .Field("camMoveUpEase", &PlayerCameraJump::camMoveUpEase);
}

void PlayerCameraJump::OnEnable() {
    RegisterEvent::KvEventStartListening<PlayerMovementEvent>(this);
}

void PlayerCameraJump::OnDisable() {
    RegisterEvent::KvEventStopListening<PlayerMovementEvent>(this);
}

void PlayerCameraJump::OnStart() {
    // Has to be read before the first bounce, while the camera is still at rest.
    _startCamHeight = transform()->localPosition().y;
}

void PlayerCameraJump::OnKvEvent(PlayerMovementEvent kvEventData) {
    if (kvEventData.Event == PlayerMovementEvents::JumpEnd) Bounce();
}

// Restarts from wherever the camera stands, so a quick second landing still ends at rest height.
void PlayerCameraJump::Bounce() {
    engine::Transform* cam = transform();
    engine::Tween::Kill(cam);
    const float half = bounceDuration * 0.5f;
    // The second tween starts later, when this component may already be gone; the callback checks
    // the reference before using it.
    engine::Ref<PlayerCameraJump> self(this);
    // With a rest height of 1.6 and the default settings, the camera drops to 1.5 in 0.05 s and
    // returns in another 0.05 s.
    engine::Tween::DOLocalMoveY(*cam, _startCamHeight - bounceAmount, half)
        .SetEase(camMoveDownEase)
        .OnComplete([self, half] {
            if (!self) return;
            engine::Tween::DOLocalMoveY(*self->transform(), self->_startCamHeight, half)
                .SetEase(self->camMoveUpEase);
        });
}

HC_REGISTER_TYPE(PlayerCameraJump, engine::Behaviour)
