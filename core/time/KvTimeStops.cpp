#include "core/time/KvTimeStops.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

KvTimeStops* KvTimeStops::Get() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    engine::Engine& current = engine::Engine::Current();
    return current.HasModule<KvTimeStops>() ? &current.Module<KvTimeStops>() : nullptr;
}

// Runs after the old scenes went and before the new one wakes, so stops the new scene asks for count.
void KvTimeStops::OnSceneActivated(engine::Scene& /*scene*/) {
    holds_ = 0;
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(0.02f);
}

HC_ENGINE_MODULE(KvTimeStops, 500)
