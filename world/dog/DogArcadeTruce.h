#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "progression/minigames/MiniGameEvent.h"

namespace engine {
class BoxCollider;
}
class DogChaseArea;

// Leaves the cat alone while it plays an arcade game: from a game's activation the chase zone on this
// object is off (a chasing dog goes back to its patrol); once the game is claimed or given up, the
// zone comes back once the cat has stayed outside it for a moment, so a target caught in the dog's
// corner does not end in a bite the moment the end panel closes.
class DogArcadeTruce : public engine::Behaviour,
                       public Korvane::Tools::Events::IKvEventListener<MiniGameEvent>,
                       public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<DogArcadeTruce>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnKvEvent(MiniGameEvent kvEventData) override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    bool InTruce() const { return _truce; }

private:
    bool CatInside() const;

    engine::Ref<engine::BoxCollider> _zone;
    engine::Ref<DogChaseArea> _area;
    bool _truce = false;
    bool _gameOver = false;
    float _outsideFor = 0.0f;
    static constexpr float kOutsideSeconds = 1.5f;
};
