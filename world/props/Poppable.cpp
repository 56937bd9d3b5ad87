/*
 * Pops on any hit, whatever its direction or force. The object is hidden, an effect is spawned
 * where it stood and the pop sound plays. With no effect set, the hiding and the sound still
 * happen.
 */
#include "world/props/Poppable.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Objects.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "services/game/ClipsContainer.h"

void Poppable::Reflect(engine::TypeBuilder<Poppable>& r) {
    r.Field("popEffect", &Poppable::popEffect).Field("popEffectSize", &Poppable::popEffectSize);
}

void Poppable::OnAttack(engine::Vector3 /*direction*/, float /*force*/) {
    const engine::Vector3 at = transform()->position();
    gameObject()->SetActive(false);
    if (popEffect) {
        if (engine::SceneObject* fx =
                engine::Instantiate(popEffect.get(), at, engine::Quaternion::identity())) {
            // Replaces the scale the effect came with: a size of 2 gives (2, 2, 2).
            fx->transform()->SetLocalScale(engine::Vector3::one() * popEffectSize);
            if (auto* particles = fx->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
        }
    }
    KvSoundManagerEvent::PlayOneShot(ClipsContainer::BalloonPop());
}

HC_REGISTER_TYPE(Poppable, engine::Behaviour)
