/*
 * Plays the granny's spoken lines on a self-renewing timer and switches her whisper on request.
 * One delayed call is pending at a time: PlayLine speaks and then schedules the next, so killing
 * that call ends the chain until something schedules again. Sound requests, the sleep event and
 * the global time events all act on this one handle.
 */
#include "world/granny/GrannySounds.h"

#include "core/events/RegisterEvent.h"
#include "engine/math/Random.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/audio/KvAudioSource.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "world/granny/GrannyClips.h"

using Korvane::Tools::Events::RegisterEvent;

void GrannySounds::Reflect(engine::TypeBuilder<GrannySounds>& r) {
    r.Field("whisperSource", &GrannySounds::whisperSource)
        .Field("dialogueTimeRange", &GrannySounds::dialogueTimeRange);
}

void GrannySounds::OnEnable() {
    RegisterEvent::KvEventStartListening<GrannySoundsEvent>(this);
    RegisterEvent::KvEventStartListening<PlayerSleepEvent>(this);
    RegisterEvent::KvEventStartListening<KvGlobalTimeManagerEvent>(this);
}

void GrannySounds::OnStart() {
    ScheduleNextLine();
}

void GrannySounds::OnDisable() {
    RegisterEvent::KvEventStopListening<GrannySoundsEvent>(this);
    RegisterEvent::KvEventStopListening<PlayerSleepEvent>(this);
    RegisterEvent::KvEventStopListening<KvGlobalTimeManagerEvent>(this);
    // The pending call captures this object, so it is killed when the component is disabled.
    StopDialogue();
}

void GrannySounds::StopDialogue() {
    _tween.Kill();
}

void GrannySounds::ScheduleNextLine() {
    // Each bound falls back on its own: a range holding only 5 gives low 5 and high 20.
    const int low = dialogueTimeRange.size() > 0 ? dialogueTimeRange[0] : 3;
    const int high = dialogueTimeRange.size() > 1 ? dialogueTimeRange[1] : 20;
    const int delay = engine::Random::Range(low, high);
    // Without this kill, a resume while a line is still pending would leave two chains of lines
    // running side by side.
    _tween.Kill();
    _tween = engine::Tween::DelayedCall(this, static_cast<float>(delay), [this] { PlayLine(); });
}

void GrannySounds::PlayLine() {
    KvSoundManagerEvent::PlayOneShotRandom(GrannyClips::Dialogues());
    ScheduleNextLine();
}

void GrannySounds::OnKvEvent(GrannySoundsEvent kvEventData) {
    switch (kvEventData.Event) {
        case GrannySoundsEvents::StartWhispering:
            // Repeated start requests leave a whisper that is already playing alone instead of
            // restarting it.
            if (whisperSource && !whisperSource->IsPlaying()) whisperSource->Play();
            break;
        case GrannySoundsEvents::StopWhispering:
            if (whisperSource && whisperSource->IsPlaying()) whisperSource->Stop();
            break;
        case GrannySoundsEvents::StopDialogues:
            StopDialogue();
            break;
        case GrannySoundsEvents::ResumeDialogues:
            // Resuming draws a fresh delay; the remainder of the interrupted one is not kept.
            ScheduleNextLine();
            break;
    }
}

void GrannySounds::OnKvEvent(PlayerSleepEvent /*kvEventData*/) {
    StopDialogue();
}

void GrannySounds::OnKvEvent(KvGlobalTimeManagerEvent kvEventData) {
    if (kvEventData.Event == GlobalTimeEvents::StopTime) {
        // The whole source object is switched off, whether or not it was whispering, and the
        // real-time branch switches it back on.
        if (whisperSource) whisperSource->gameObject()->SetActive(false);
        StopDialogue();
    } else if (kvEventData.Event == GlobalTimeEvents::DoRealTime) {
        if (whisperSource) whisperSource->gameObject()->SetActive(true);
        ScheduleNextLine();
    }
}

HC_REGISTER_TYPE(GrannySounds, engine::Behaviour)
