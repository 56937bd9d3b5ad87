#pragma once

#include "engine/core/EngineModule.h"
#include "engine/tween/TweenScheduler.h"

namespace engine {

// Steps the engine's tweens and delayed calls in the tween phase of every frame.
class TweenModule : public EngineModule {
public:
    TweenModule();
    ~TweenModule() override;

    void OnTweenPhase(float dt, float unscaledDt) override;
    TweenScheduler& scheduler() { return scheduler_; }

private:
    TweenScheduler scheduler_;
    TweenScheduler::ScopedCurrent current_;
};

}  // namespace engine
