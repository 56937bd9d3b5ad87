#pragma once

#include <vector>

#include "core/events/IKvEventListener.h"
#include "core/time/KvGlobalTimeManagerEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"
#include "world/granny/GrannySoundsEvent.h"
#include "world/player/PlayerSleepEvent.h"

class KvAudioSource;

// The granny's voice: lines at random real-time intervals, a whisper while she stares at the cat,
// silence while she is down, while game time is stopped and once the cat is knocked out.
class GrannySounds : public engine::Behaviour,
                     public Korvane::Tools::Events::IKvEventListener<GrannySoundsEvent>,
                     public Korvane::Tools::Events::IKvEventListener<PlayerSleepEvent>,
                     public Korvane::Tools::Events::IKvEventListener<KvGlobalTimeManagerEvent> {
public:
    static void Reflect(engine::TypeBuilder<GrannySounds>& r);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnKvEvent(GrannySoundsEvent kvEventData) override;
    void OnKvEvent(PlayerSleepEvent kvEventData) override;
    void OnKvEvent(KvGlobalTimeManagerEvent kvEventData) override;

    // Kills the pending line.
    void StopDialogue();

    engine::Ref<KvAudioSource> whisperSource;
    // The pause before the next line is drawn from [first, second) whole seconds.
    std::vector<int> dialogueTimeRange{3, 20};
    engine::TweenHandle _tween;

private:
    void ScheduleNextLine();
    void PlayLine();
};
