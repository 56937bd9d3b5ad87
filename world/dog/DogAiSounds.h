/*
 * Declares a component that listens to two event types at once, chase sound requests and global
 * time changes, and applies both to one audio source.
 */
#pragma once

#include "core/events/IKvEventListener.h"
#include "core/time/KvGlobalTimeManagerEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/dog/DogAiSoundsEvent.h"

class KvAudioSource;

// The dog's looping chase sound; its object is off while game time is stopped.
class DogAiSounds : public engine::Behaviour,
                    public Korvane::Tools::Events::IKvEventListener<DogAiSoundsEvent>,
                    public Korvane::Tools::Events::IKvEventListener<KvGlobalTimeManagerEvent> {
public:
    static void Reflect(engine::TypeBuilder<DogAiSounds>& r);

    void OnEnable() override;
    void OnDisable() override;
    // The two overloads differ only in the record type, which decides whether playback or the
    // object's active state changes.
    void OnKvEvent(DogAiSoundsEvent kvEventData) override;
    void OnKvEvent(KvGlobalTimeManagerEvent kvEventData) override;

    engine::Ref<KvAudioSource> chasingSource;
};
