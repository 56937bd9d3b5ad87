/*
 * Plays the hoop's effect and sound when a collider that leads to a BasketBall enters the trigger
 * while the ball is above the check point.
 */
#include "world/props/BasketBallHoop.h"

#include "core/utilities/KvUtilities.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "world/props/BasketBall.h"

void BasketBallHoop::Reflect(engine::TypeBuilder<BasketBallHoop>& r) {
    r.Field("checkBallAbovePoint", &BasketBallHoop::checkBallAbovePoint)
        .Field("shotEffect", &BasketBallHoop::shotEffect)
        .Field("shotEffectContainer", &BasketBallHoop::shotEffectContainer)
        .Field("shotSound", &BasketBallHoop::shotSound);
}

void BasketBallHoop::OnTriggerEnter(engine::Collider& other) {
    BasketBall* ball = KvUtilities::TryGetComponent<BasketBall>(other.transform());
    // A ball coming up from below is still under the point and gets no effect. An unset point
    // rejects every ball too, because IsAboveHoop returns false for null.
    if (!ball || !ball->IsAboveHoop(checkBallAbovePoint.get())) return;
    KvUtilities::PlayEffect(shotEffect.get(), _shotEffect, shotEffectContainer.get());
    KvSoundManagerEvent::PlayOneShot(shotSound.get());
}

HC_REGISTER_TYPE(BasketBallHoop, engine::Behaviour)
