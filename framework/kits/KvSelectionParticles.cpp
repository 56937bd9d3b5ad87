/*
 * Plays each set particle system in whichever list it is handed. Both lists are reflected, so
 * selection and deselection can have different effects.
 */
#include "framework/kits/KvSelectionParticles.h"

void KvSelectionParticles::Reflect(engine::TypeBuilder<KvSelectionParticles>& r) {
    r.Field("selectionParticles", &KvSelectionParticles::selectionParticles)
        .Field("deselectionParticles", &KvSelectionParticles::deselectionParticles);
}

void KvSelectionParticles::PlayAll(const std::vector<engine::Ref<engine::ParticleSystem>>& effects) {
    for (const auto& effect : effects) {
        if (effect) effect->Play();
    }
}

HC_REGISTER_TYPE(KvSelectionParticles, KvSelectionBase)
