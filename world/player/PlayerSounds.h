/*
 * Declares the listener that maps four kinds of event to the cat's sounds. The movement overload
 * feeds UpdateWalk, which chooses between PlayWalk and StopWalk; the other overloads need no
 * movement data.
 */
#pragma once

#include "core/events/IKvEventListener.h"
#include "core/time/KvGlobalTimeManagerEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/player/PlayerInteractionsEvent.h"
#include "world/player/PlayerMovementEvent.h"
#include "world/player/PlayerSleepEvent.h"

namespace engine {
class Animator;
}
class KvAudioSource;

// The cat's own sounds: the walk loop while it moves on the ground or a wall, and one-shots for the
// slap, the pick-up, the drop, the throw and falling asleep.
class PlayerSounds : public engine::Behaviour,
                     public Korvane::Tools::Events::IKvEventListener<PlayerMovementEvent>,
                     public Korvane::Tools::Events::IKvEventListener<PlayerInteractionsEvent>,
                     public Korvane::Tools::Events::IKvEventListener<PlayerSleepEvent>,
                     public Korvane::Tools::Events::IKvEventListener<KvGlobalTimeManagerEvent> {
public:
    static void Reflect(engine::TypeBuilder<PlayerSounds>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void OnKvEvent(PlayerMovementEvent kvEventData) override;
    void OnKvEvent(PlayerInteractionsEvent kvEventData) override;
    void OnKvEvent(PlayerSleepEvent kvEventData) override;
    void OnKvEvent(KvGlobalTimeManagerEvent kvEventData) override;

    // Optional: with no source set, walking is silent and the one-shots still play.
    engine::Ref<KvAudioSource> walkSource;

private:
    // Smallest input length that counts as walking; the test is a strict less-than, so an input of
    // exactly this length still plays.
    static constexpr float kWalkInput = 0.1f;

    void UpdateWalk(const PlayerMovementEvent& movement);
    bool OnGroundOrWall(const PlayerMovementEvent& movement);
    void PlayWalk();
    void StopWalk();
    void ShowWalkSource(bool show);

    // Looked up in OnStart; while it is empty, OnGroundOrWall falls back to the movement record.
    engine::Ref<engine::Animator> _animator;
    // Becomes true on the first sleep event, limiting that sound to one play.
    bool _hasSlept = false;
};
