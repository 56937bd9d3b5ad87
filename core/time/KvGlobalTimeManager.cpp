/*
 * Turns time requests heard on the event bus into writes of the engine's time scale and fixed
 * step. It listens from enable to disable, and a request that takes effect ends in SetTime, which
 * writes both values together so that neither is left over from the previous mode. Timed changes
 * go through Invoke by method name, so the names registered in Reflect must match the strings used
 * here.
 */
#include "core/time/KvGlobalTimeManager.h"

#include "core/events/RegisterEvent.h"
#include "core/time/KvTimeStops.h"
#include "engine/time/Time.h"

using Korvane::Tools::Events::RegisterEvent;

void KvGlobalTimeManager::Reflect(engine::TypeBuilder<KvGlobalTimeManager>& r) {
    r.Field("fastFactor", &KvGlobalTimeManager::fastFactor);
    r.Field("slowDownFactor", &KvGlobalTimeManager::slowDownFactor);
    // Targets of delayed invocation by name (note the lower-case t of "DoRealtime").
    r.Method("DoRealtime", static_cast<void (KvGlobalTimeManager::*)()>(&KvGlobalTimeManager::DoRealtime));
    r.Method("StopTime", static_cast<void (KvGlobalTimeManager::*)()>(&KvGlobalTimeManager::StopTime));
}

void KvGlobalTimeManager::OnEnable() {
    RegisterEvent::KvEventStartListening<KvGlobalTimeManagerEvent>(this);
}

void KvGlobalTimeManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvGlobalTimeManagerEvent>(this);
}

void KvGlobalTimeManager::OnStart() {
    SetTime(1.0f, kFixedStep);
}

void KvGlobalTimeManager::OnKvEvent(KvGlobalTimeManagerEvent kvEventData) {
    switch (kvEventData.Event) {
        case GlobalTimeEvents::DoRealTime:
            // The raising function has already released one hold: with two holders the first
            // release leaves one and time stays stopped, and the second resumes it.
            if (!StillStopped()) DoRealtime();
            break;
        case GlobalTimeEvents::StopTime:
            StopTime();
            break;
        case GlobalTimeEvents::DoFastMotion:
            if (kvEventData.NormalizeAfter > 0) {
                DoFastMotion(kvEventData.NormalizeAfter);
            } else {
                DoFastMotion();
            }
            break;
        case GlobalTimeEvents::DoSlowMotion:
            if (kvEventData.NormalizeAfter > 0) {
                DoSlowMotion(kvEventData.NormalizeAfter, kvEventData.StopTimeAfter);
            } else {
                DoSlowMotion(kvEventData.StopTimeAfter);
            }
            break;
    }
}

// Another stopper still holds time (the pause panel over the rare-item offer, say).
bool KvGlobalTimeManager::StillStopped() {
    const KvTimeStops* stops = KvTimeStops::Get();
    return stops && stops->Held();
}

void KvGlobalTimeManager::DoRealtime() {
    // A stop still pending from slow motion would otherwise freeze time again after the return to
    // normal.
    CancelInvoke("StopTime");
    SetTime(1.0f, kFixedStep);
}

// Stopping keeps the normal fixed step; only slow motion scales it.
void KvGlobalTimeManager::StopTime() {
    SetTime(0.0f, kFixedStep);
}

void KvGlobalTimeManager::DoFastMotion() {
    SetTime(fastFactor, kFixedStep);
}

void KvGlobalTimeManager::DoFastMotion(float normalizeAfter) {
    DoFastMotion();
    // The delay runs in game time, so at the default factor 2 a value of 3 passes in 1.5 real
    // seconds.
    Invoke("DoRealtime", normalizeAfter);
}

// The fixed step shrinks with the scale so physics stays smooth in slow motion.
void KvGlobalTimeManager::DoSlowMotion(float stopTimeAfter) {
    // With the default factor 0.05 the step becomes 0.001, which keeps 50 physics steps per real
    // second, as at normal speed.
    SetTime(slowDownFactor, kFixedStep * slowDownFactor);
    if (stopTimeAfter > 0) Invoke("StopTime", stopTimeAfter);
}

void KvGlobalTimeManager::DoSlowMotion(float normalizeAfter, float stopTimeAfter) {
    // Both delays may be pending at once; when the return to real time comes first, DoRealtime
    // cancels the stop.
    DoSlowMotion(stopTimeAfter);
    Invoke("DoRealtime", normalizeAfter);
}

void KvGlobalTimeManager::SetTime(float scale, float fixedStep) {
    engine::Time::SetTimeScale(scale);
    engine::Time::SetFixedDeltaTime(fixedStep);
}

HC_REGISTER_TYPE(KvGlobalTimeManager, engine::Behaviour)
