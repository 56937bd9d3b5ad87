/*
 * Forwards the free tween functions to the current scheduler, looked up afresh on each call;
 * without one they return an empty handle, zero or false.
 */
#include "engine/tween/Tween.h"

namespace engine::Tween {

TweenSequence Sequence(Ref<Object> owner) {
    TweenScheduler* s = TweenScheduler::Current();
    return s ? s->Sequence(std::move(owner)) : TweenSequence{};
}

// With no scheduler the callback is dropped and never runs, so nothing essential should depend on
// it alone.
TweenHandle DelayedCall(Ref<Object> owner, float delay, std::function<void()> callback,
                        bool ignoreTimeScale) {
    TweenScheduler* s = TweenScheduler::Current();
    return s ? s->DelayedCall(std::move(owner), delay, std::move(callback), ignoreTimeScale) : TweenHandle{};
}

int Kill(const void* target, bool complete) {
    TweenScheduler* s = TweenScheduler::Current();
    return s ? s->Kill(target, complete) : 0;
}

int KillById(std::string_view id, bool complete) {
    TweenScheduler* s = TweenScheduler::Current();
    return s ? s->KillById(id, complete) : 0;
}

bool IsTweening(const void* target) {
    TweenScheduler* s = TweenScheduler::Current();
    return s && s->IsTweening(target);
}

}  // namespace engine::Tween
