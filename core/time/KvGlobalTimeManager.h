#pragma once

#include "core/events/IKvEventListener.h"
#include "core/time/KvGlobalTimeManagerEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

// The one writer of the global time scale and fixed physics step; everything else asks it through
// KvGlobalTimeManagerEvent. Each scene that holds one starts in real time.
class KvGlobalTimeManager : public engine::Behaviour,
                            public Korvane::Tools::Events::IKvEventListener<KvGlobalTimeManagerEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvGlobalTimeManager>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void OnKvEvent(KvGlobalTimeManagerEvent kvEventData) override;

private:
    static constexpr float kFixedStep = 0.02f;

    void DoRealtime();
    void StopTime();
    void DoFastMotion();
    void DoFastMotion(float normalizeAfter);
    void DoSlowMotion(float stopTimeAfter);
    void DoSlowMotion(float normalizeAfter, float stopTimeAfter);
    static void SetTime(float scale, float fixedStep);
    static bool StillStopped();

    float fastFactor = 2.0f;
    float slowDownFactor = 0.05f;
};
