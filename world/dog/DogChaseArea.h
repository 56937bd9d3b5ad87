#pragma once

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Collider;
}

// The dog's chase zone (a trigger volume): the cat inside is chased, the cat leaving sends the dog
// back to its patrol.
class DogChaseArea : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<DogChaseArea>& r);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool IsChasing() const { return _isChasing; }
    // Sends a chasing dog back to its patrol and forgets the cat was inside (the zone is being switched
    // off).
    void StandDown();

private:
    bool _isChasing = false;
};
