#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

// Runs tweens, sequences and delayed calls. The engine's TweenModule steps one in the tween phase; tests
// step their own with explicit times. Every tween has an owner: once the owner is destroyed the tween is
// dropped without running any callback or touching its target.
class TweenScheduler {
public:
    TweenScheduler();
    ~TweenScheduler();
    TweenScheduler(const TweenScheduler&) = delete;
    TweenScheduler& operator=(const TweenScheduler&) = delete;

    // Advances game-time tweens by `dt` and real-time ones by `unscaledDt`.
    void Update(float dt, float unscaledDt);

    // Drives a value from what `getter` returns when the tween starts to `endValue`.
    template <TweenValueType T>
    TweenHandle To(Ref<Object> owner, std::type_identity_t<std::function<T()>> getter,
                   std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        return Start(std::move(owner), detail::MakeValueTrack(std::move(getter), std::move(setter), endValue),
                     duration);
    }
    // Shakes a vector back and forth around its start, fading to it.
    TweenHandle Punch(Ref<Object> owner, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                      Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    // Jolts a vector randomly around its start within `strength`.
    TweenHandle Shake(Ref<Object> owner, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                      float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                      bool fadeOut = true);
    // Moves a position to `endValue` in `numJumps` hops of height `jumpPower`.
    TweenHandle Jump(Ref<Object> owner, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     Vector3 endValue, float jumpPower, int numJumps, float duration);
    // Any track (for helpers with their own value shape).
    TweenHandle Start(Ref<Object> owner, std::unique_ptr<detail::TweenTrack> track, float duration);

    TweenSequence Sequence(Ref<Object> owner);
    // Calls `callback` after `delay` seconds: real time by default, game time with ignoreTimeScale false.
    TweenHandle DelayedCall(Ref<Object> owner, float delay, std::function<void()> callback,
                            bool ignoreTimeScale = true);

    // Kill every tween whose target (or id) matches; returns how many.
    int Kill(const void* target, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    // Live top-level tweens and sequences.
    int ActiveCount() const;

    // The ease of tweens that set none (OutQuad unless changed).
    void SetDefaultEase(Ease ease);
    Ease defaultEase() const;
    // Where failures inside callbacks go (default: the engine's log, as errors).
    void SetErrorReporter(std::function<void(const char*)> reporter);

    // The scheduler the free helpers in Tween.h use: the engine's, or one a test installed.
    static TweenScheduler* Current();
    class ScopedCurrent {
    public:
        explicit ScopedCurrent(TweenScheduler& s);
        ~ScopedCurrent();
        ScopedCurrent(const ScopedCurrent&) = delete;
        ScopedCurrent& operator=(const ScopedCurrent&) = delete;

    private:
        TweenScheduler* previous_;
    };

private:
    TweenHandle MakeHandle(uint32_t index, uint32_t generation) const;
    std::shared_ptr<detail::TweenCore> core_;
    uint32_t shakeSeed_ = 0x2545f491u;
};

}  // namespace engine
