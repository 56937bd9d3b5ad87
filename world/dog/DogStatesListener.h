/*
 * Declares the bus listener that links the dog's animator events to its state manager.
 */
#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/dog/DogAiAnimatorEvent.h"

class DogStatesManager;

// Re-checks the attack distance at the end of each bite.
class DogStatesListener : public engine::Behaviour,
                          public Korvane::Tools::Events::IKvEventListener<DogAiAnimatorEvent> {
public:
    static void Reflect(engine::TypeBuilder<DogStatesListener>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(DogAiAnimatorEvent kvEventData) override;

private:
    // Filled in OnStart or by an AttackEnd event that finds it empty; without a manager on the
    // object it stays null.
    engine::Ref<DogStatesManager> _stateManager;
};
