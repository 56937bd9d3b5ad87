#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/tween/TweenScheduler.h"

// Free entry points on the engine's scheduler (TweenScheduler::Current()). With no scheduler they return
// inactive handles and do nothing.
//
// A helper for another component is a getter, a setter, the component as owner and as target:
//   Tween::To<float>(&image, [&image] { return image.fillAmount(); },
//                    [&image](float v) { image.SetFillAmount(v); }, 1.0f, duration).SetTarget(&image);
// Owned by the component, the lambdas never run once it is destroyed.
namespace engine::Tween {

template <TweenValueType T>
TweenHandle To(Ref<Object> owner, std::type_identity_t<std::function<T()>> getter,
               std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    TweenScheduler* s = TweenScheduler::Current();
    return s ? s->To<T>(std::move(owner), std::move(getter), std::move(setter), endValue, duration)
             : TweenHandle{};
}

TweenSequence Sequence(Ref<Object> owner);
// Real time by default (runs while the game is paused); game time with ignoreTimeScale false.
TweenHandle DelayedCall(Ref<Object> owner, float delay, std::function<void()> callback,
                        bool ignoreTimeScale = true);
int Kill(const void* target, bool complete = false);
int KillById(std::string_view id, bool complete = false);
bool IsTweening(const void* target);

}  // namespace engine::Tween
