#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "progression/minigames/MiniGameEvent.h"

namespace engine {
class Collider;
}

// The arcade cabinet: the cat walking into it opens the selection panel. Quiet while a game runs,
// re-armed when the game is claimed or given up.
class ArcadeMachine : public engine::Behaviour,
                      public Korvane::Tools::Events::IKvEventListener<MiniGameEvent>,
                      public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnKvEvent(MiniGameEvent kvEventData) override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

private:
    void Arm(bool on);

    engine::Ref<engine::Collider> _collider;
};
