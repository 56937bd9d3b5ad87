#pragma once

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

// The sensor on every collider of the granny's body: a live prop hitting it hard enough knocks her
// down. Weapons and traps also take it as the sign that they touched her.
class AiItemsHitDetection : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<AiItemsHitDetection>& r);

    void OnCollisionEnter(const engine::Collision& collision) override;

    static constexpr float kKnockDownImpulse = 7.0f;
};
