#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/time/Routine.h"

// The ad-break pacer: sets up mediation interstitials at start-up (the advertising wrapper must have
// started first) and offers the break panel, at once or after a five-second countdown of game time.
// Kept across scene loads; must exist exactly once.
class ADDelay : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<ADDelay>& r);

    // The first instance that started.
    static inline engine::Ref<ADDelay> ins;

    static constexpr float kCountdownSeconds = 5.0f;

    void OnStart() override;
    void OnDestroy() override;

    void ShowInter_WithDelay();
    void ShowBreakPanel();
    // The break panel's button; the panel hides itself (scene wiring).
    void ShowInter();

    bool CountdownRunning() const { return IsRunning(interDelay_cor); }

private:
    engine::Routine CountdownRoutine();

    engine::Ref<engine::SceneObject> adDelayTimerGO;
    engine::Ref<engine::SceneObject> adDelayPanel;
    engine::RoutineHandle interDelay_cor;
};
