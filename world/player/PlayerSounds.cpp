/*
 * Turns gameplay events into sound along two paths. Movement reports start and stop a walk source
 * held by this component, while interactions and the first sleep event send one-shot clips to the
 * sound manager. Time events switch the walk source's object off and on without touching the
 * one-shots. The animator found at start decides whether the cat has a surface under its feet.
 */
#include "world/player/PlayerSounds.h"

#include <cmath>

#include "core/events/RegisterEvent.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "framework/audio/KvAudioSource.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "services/game/ClipsContainer.h"

using Korvane::Tools::Events::RegisterEvent;

void PlayerSounds::Reflect(engine::TypeBuilder<PlayerSounds>& r) {
    r.Field("walkSource", &PlayerSounds::walkSource);
}

void PlayerSounds::OnEnable() {
    RegisterEvent::KvEventStartListening<PlayerMovementEvent>(this);
    RegisterEvent::KvEventStartListening<PlayerInteractionsEvent>(this);
    RegisterEvent::KvEventStartListening<PlayerSleepEvent>(this);
    RegisterEvent::KvEventStartListening<KvGlobalTimeManagerEvent>(this);
}

void PlayerSounds::OnDisable() {
    RegisterEvent::KvEventStopListening<PlayerMovementEvent>(this);
    RegisterEvent::KvEventStopListening<PlayerInteractionsEvent>(this);
    RegisterEvent::KvEventStopListening<PlayerSleepEvent>(this);
    RegisterEvent::KvEventStopListening<KvGlobalTimeManagerEvent>(this);
}

void PlayerSounds::OnStart() {
    // Searches the parents too, so this component can sit on a child of the animated object.
    _animator = GetComponentInParent<engine::Animator>();
}

void PlayerSounds::OnKvEvent(PlayerMovementEvent kvEventData) {
    if (kvEventData.Event == PlayerMovementEvents::UpdateMovement) {
        UpdateWalk(kvEventData);
    } else if (kvEventData.Event == PlayerMovementEvents::SetControllable) {
        // Runs whether control is being given or taken; the next UpdateMovement report starts the
        // walk sound again if the cat is still walking.
        StopWalk();
    }
}

void PlayerSounds::OnKvEvent(PlayerInteractionsEvent kvEventData) {
    switch (kvEventData.Event) {
        case PlayerInteractionsEvents::Attack:
            KvSoundManagerEvent::PlayOneShot(ClipsContainer::CatAttack());
            break;
        case PlayerInteractionsEvents::PickStart:
            KvSoundManagerEvent::PlayOneShot(ClipsContainer::CarPick());
            break;
        case PlayerInteractionsEvents::Drop:
            KvSoundManagerEvent::PlayOneShot(ClipsContainer::CatDrop());
            break;
        case PlayerInteractionsEvents::Throw:
            KvSoundManagerEvent::PlayOneShot(ClipsContainer::CatThrow());
            break;
        default:
            break;
    }
}

void PlayerSounds::OnKvEvent(PlayerSleepEvent /*kvEventData*/) {
    // The flag is not reset here, so later sleep events stay silent for the life of this
    // component.
    if (_hasSlept) return;
    _hasSlept = true;
    KvSoundManagerEvent::PlayOneShot(ClipsContainer::CatSpeak());
}

// The walk loop is silenced with the rest of the game while time stands still.
void PlayerSounds::OnKvEvent(KvGlobalTimeManagerEvent kvEventData) {
    if (kvEventData.Event == GlobalTimeEvents::StopTime) {
        ShowWalkSource(false);
    } else if (kvEventData.Event == GlobalTimeEvents::DoRealTime) {
        ShowWalkSource(true);
    }
}

void PlayerSounds::UpdateWalk(const PlayerMovementEvent& movement) {
    // Length of the two-axis input, so a diagonal counts as a whole: 0.08 on both axes gives about
    // 0.113 and walks, while 0.06 on both gives about 0.085 and stops.
    const float input =
        std::sqrt(movement.Horizontal * movement.Horizontal + movement.Vertical * movement.Vertical);
    if (!OnGroundOrWall(movement) || input < kWalkInput) {
        StopWalk();
    } else {
        PlayWalk();
    }
}

// The animator knows both the ground and the wall; a cat without one goes by the record's ground.
bool PlayerSounds::OnGroundOrWall(const PlayerMovementEvent& movement) {
    if (!_animator) return movement.IsGrounded;
    // Either flag is enough: climbing keeps the walk sound going although the cat is off the
    // ground.
    return _animator->GetBool("IsGrounded") || _animator->GetBool("IsClimbing");
}

void PlayerSounds::PlayWalk() {
    // Movement reports repeat while the cat walks; without the IsPlaying check each one would call
    // Play again on a sound already running.
    if (walkSource && !walkSource->IsPlaying()) walkSource->Play();
}

void PlayerSounds::StopWalk() {
    if (walkSource && walkSource->IsPlaying()) walkSource->Stop();
}

void PlayerSounds::ShowWalkSource(bool show) {
    // Switches the whole object, not just playback, so walk requests arriving while time is
    // stopped do not bring it back into the scene.
    if (walkSource) walkSource->gameObject()->SetActive(show);
}

HC_REGISTER_TYPE(PlayerSounds, engine::Behaviour)
