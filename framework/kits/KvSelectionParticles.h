/*
 * Gives selection and deselection a particle list each and sends both through one static helper
 * that takes the list as its argument. Neither call stops the systems that the other one started.
 */
#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "framework/kits/KvSelectionBase.h"

// Bursts of particles on selection and on deselection.
class KvSelectionParticles : public KvSelectionBase {
public:
    static void Reflect(engine::TypeBuilder<KvSelectionParticles>& r);

    void Select() override { PlayAll(selectionParticles); }
    void Deselect() override { PlayAll(deselectionParticles); }

    std::vector<engine::Ref<engine::ParticleSystem>> selectionParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> deselectionParticles;

private:
    static void PlayAll(const std::vector<engine::Ref<engine::ParticleSystem>>& effects);
};
