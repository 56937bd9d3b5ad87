#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/dog/DogAiAnimatorEvent.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

// The dog's mouth: a trigger live only between the bite clip's start and end events while the dog
// attacks. The first time it touches the cat, the cat is knocked out; after that it ignores the cat.
class DogAttacker : public engine::Behaviour,
                    public Korvane::Tools::Events::IKvEventListener<DogAiAnimatorEvent> {
public:
    static void Reflect(engine::TypeBuilder<DogAttacker>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnKvEvent(DogAiAnimatorEvent kvEventData) override;

    bool HasAttacked() const { return _hasAttacked; }
    bool MouthOpen() const;

private:
    void Resolve();

    engine::Ref<engine::Animator> _dogAnimator;
    engine::Ref<engine::Collider> _collider;
    bool _hasAttacked = false;
    bool _resolved = false;
};
