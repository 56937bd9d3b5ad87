#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class AiAgent;

// Turns the granny's head to the cat while she looks at it or swings at it, fading in and out.
class HumanIK : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<HumanIK>& r);

    void OnStart() override;
    void OnUpdate() override;
    void OnIKPass(int layer) override;

    // One step of the look weight towards 1 or 0.
    void SmoothlyLearpTheCurrentLookWeight(bool IsFront);
    float SmoothWeightLerp(float current, bool isLooking, float speed) const;
    void SetLookTarget(engine::Transform* target);

    engine::Ref<::AiAgent> AiAgent;
    bool ikActive = false;
    engine::Ref<engine::Transform> lookObj;
    float currentLookWeight = 0.0f;
    float lookSpeed = 2.0f;
    float loseSightDelay = 0.5f;
    float loseSightTimer = 0.0f;

private:
    void Resolve();
    bool SeesPlayer() const;
};
