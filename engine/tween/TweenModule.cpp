/*
 * Forwards each tween phase's scaled and unscaled time to the scheduler the module owns.
 */
#include "engine/tween/TweenModule.h"

namespace engine {

TweenModule::TweenModule() : current_(scheduler_) {}

TweenModule::~TweenModule() = default;

void TweenModule::OnTweenPhase(float dt, float unscaledDt) {
    scheduler_.Update(dt, unscaledDt);
}

HC_ENGINE_MODULE(TweenModule, 100)

}  // namespace engine
