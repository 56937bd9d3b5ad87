#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "world/weapons/GrannyTrapDetector.h"

namespace engine {
class AudioClip;
}

// The banana peel's sensor: she slips and falls, pushed forward and up; with the animation on she
// first plays her slip and falls a moment later.
class BananaPeelDetector : public GrannyTrapDetector {
public:
    static void Reflect(engine::TypeBuilder<BananaPeelDetector>& r);

    bool hasSlipped() const { return hasFired(); }

    bool useAnimation = false;
    float grannyForwardForce = 150.0f;
    float grannyUpForce = 50.0f;
    std::string grannySlipAnimTrigger = "Slip";
    float grannyRagdollDelay = 1.0f;
    engine::Ref<engine::AudioClip> grannySlipSound;
    float resetTimer = 5.0f;

    static constexpr int GrannyForceMultiplier = 4;

protected:
    void Fire(AiRagdollManager& granny, engine::Collider& entering) override;
};
