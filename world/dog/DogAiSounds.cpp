/*
 * Plays and stops the chase sound on DogAiSoundsEvent, and switches the sound's object on and off
 * with KvGlobalTimeManagerEvent. Both subscriptions last from OnEnable to OnDisable, and without a
 * chasingSource both handlers do nothing.
 */
#include "world/dog/DogAiSounds.h"

#include "core/events/RegisterEvent.h"
#include "engine/object/SceneObject.h"
#include "framework/audio/KvAudioSource.h"

using Korvane::Tools::Events::RegisterEvent;

void DogAiSounds::Reflect(engine::TypeBuilder<DogAiSounds>& r) {
    r.Field("chasingSource", &DogAiSounds::chasingSource);
}

void DogAiSounds::OnEnable() {
    RegisterEvent::KvEventStartListening<DogAiSoundsEvent>(this);
    RegisterEvent::KvEventStartListening<KvGlobalTimeManagerEvent>(this);
}

void DogAiSounds::OnDisable() {
    RegisterEvent::KvEventStopListening<DogAiSoundsEvent>(this);
    RegisterEvent::KvEventStopListening<KvGlobalTimeManagerEvent>(this);
}

void DogAiSounds::OnKvEvent(DogAiSoundsEvent e) {
    if (!chasingSource) return;
    if (e.Event == DogAiSoundsEvents::PlayChasingSound) {
        // Checked first so that a repeated request does not call Play again on a sound already
        // running.
        if (!chasingSource->IsPlaying()) chasingSource->Play();
    } else if (e.Event == DogAiSoundsEvents::StopChasingSound) {
        if (chasingSource->IsPlaying()) chasingSource->Stop();
    }
}

void DogAiSounds::OnKvEvent(KvGlobalTimeManagerEvent e) {
    if (!chasingSource) return;
    // Only these two time events matter here; other kinds leave the object as it is.
    if (e.Event == GlobalTimeEvents::DoRealTime) chasingSource->gameObject()->SetActive(true);
    else if (e.Event == GlobalTimeEvents::StopTime) chasingSource->gameObject()->SetActive(false);
}

HC_REGISTER_TYPE(DogAiSounds, engine::Behaviour)
