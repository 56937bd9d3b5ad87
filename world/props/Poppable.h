#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/props/IAttackable.h"

namespace engine {
class Template;
}

// A balloon: any hit bursts it, leaving its pop effect behind. It does not come back by itself.
class Poppable : public engine::Behaviour, public IAttackable {
public:
    static void Reflect(engine::TypeBuilder<Poppable>& r);

    void OnAttack(engine::Vector3 direction, float force) override;

    engine::Ref<engine::Template> popEffect;
    float popEffectSize = 1.0f;
};
