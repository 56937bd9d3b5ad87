#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenValue.h"

namespace engine {

namespace detail {
class TweenCore;
}

class TweenScheduler;
class TweenSequence;

// Weak reference to one tween, sequence or delayed call. Reads inactive once the tween is killed, completes
// or its scheduler is gone; every operation on an inactive handle does nothing.
class TweenBase {
public:
    bool IsActive() const;
    // Active, not paused and not yet complete.
    bool IsPlaying() const;
    // Stops the tween; with `complete` it first jumps to its end, firing its completion callbacks.
    // Tweens nested in a sequence are controlled through the sequence.
    void Kill(bool complete = false);
    // Jumps to the end (callbacks fire in order) and ends; endless loops cannot complete.
    void Complete();
    // Length of one loop (or of all loops), without the delay; 0 for an inactive handle.
    float Duration(bool includeLoops = true) const;
    // Time played since the delay ended.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

    bool operator==(const TweenBase& o) const { return SameAs(o); }

protected:
    friend class TweenScheduler;
    friend class TweenSequence;
    TweenBase() = default;
    TweenBase(std::weak_ptr<detail::TweenCore> core, uint32_t index, uint32_t generation)
        : core_(std::move(core)), index_(index), generation_(generation) {}

    void SetEaseImpl(Ease e, float overshoot, float period);
    void SetDelayImpl(float seconds);
    void SetLoopsImpl(int loops, LoopType type);
    void SetFlagImpl(int which, bool value);
    void SetIdImpl(std::string id);
    void SetTargetImpl(const void* target);
    void SetCallbackImpl(int which, std::function<void()> fn);
    void SetPlayingImpl(bool playing);
    bool SameAs(const TweenBase& o) const;

    std::weak_ptr<detail::TweenCore> core_;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// Chainable options shared by tweens and sequences. Options set after the tween started are ignored where
// they could no longer apply (delay, speed base).
template <class Self>
class TweenOptions : public TweenBase {
public:
    Self& SetEase(Ease ease) {
        return Do([&] { SetEaseImpl(ease, kDefaultOvershoot, 0.0f); });
    }
    // `overshoot`: Back overshoot, Elastic amplitude or Flash count.
    Self& SetEase(Ease ease, float overshoot) {
        return Do([&] { SetEaseImpl(ease, overshoot, 0.0f); });
    }
    Self& SetEase(Ease ease, float amplitude, float period) {
        return Do([&] { SetEaseImpl(ease, amplitude, period); });
    }
    Self& SetDelay(float seconds) {
        return Do([&] { SetDelayImpl(seconds); });
    }
    // -1 loops without end; 0 counts as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Do([&] { SetLoopsImpl(loops, type); });
    }
    // The end value is an offset from the start value captured when the tween starts.
    Self& SetRelative(bool relative = true) {
        return Do([&] { SetFlagImpl(0, relative); });
    }
    // The duration is a speed (units, or degrees, per second); the length follows from the distance.
    Self& SetSpeedBased(bool speedBased = true) {
        return Do([&] { SetFlagImpl(1, speedBased); });
    }
    // True: real time, running while the time scale is 0.
    Self& SetUpdate(bool ignoreTimeScale) {
        return Do([&] { SetFlagImpl(2, ignoreTimeScale); });
    }
    Self& SetId(std::string id) {
        return Do([&] { SetIdImpl(std::move(id)); });
    }
    Self& SetId(int id) {
        return Do([&] { SetIdImpl(std::to_string(id)); });
    }
    // The identity that kill-by-target matches; the transform helpers set their transform.
    Self& SetTarget(const void* target) {
        return Do([&] { SetTargetImpl(target); });
    }
    // After the delay, once.
    Self& OnStart(std::function<void()> fn) {
        return Do([&] { SetCallbackImpl(0, std::move(fn)); });
    }
    // After each value write.
    Self& OnUpdate(std::function<void()> fn) {
        return Do([&] { SetCallbackImpl(1, std::move(fn)); });
    }
    // At the end of every loop.
    Self& OnStepComplete(std::function<void()> fn) {
        return Do([&] { SetCallbackImpl(2, std::move(fn)); });
    }
    Self& OnComplete(std::function<void()> fn) {
        return Do([&] { SetCallbackImpl(3, std::move(fn)); });
    }
    // When the tween ends for any reason but its owner's destruction.
    Self& OnKill(std::function<void()> fn) {
        return Do([&] { SetCallbackImpl(4, std::move(fn)); });
    }
    Self& Pause() {
        return Do([&] { SetPlayingImpl(false); });
    }
    Self& Play() {
        return Do([&] { SetPlayingImpl(true); });
    }

protected:
    using TweenBase::TweenBase;
    template <class F>
    Self& Do(F&& f) {
        f();
        return static_cast<Self&>(*this);
    }
};

// A tween of one value.
class TweenHandle : public TweenOptions<TweenHandle> {
public:
    TweenHandle() = default;
    TweenHandle(const TweenSequence& sequence);  // NOLINT: a sequence is a tween

    // Runs from the end value to the current one, writing the end value (or current + end) now.
    TweenHandle& From(bool isRelative = false);
    // Runs from `value` (or current + value) instead of the value read at start; a wrong type is ignored.
    template <TweenValueType T>
    TweenHandle& From(T value, bool setImmediately = true, bool isRelative = false) {
        return FromValue(TweenValue(value), setImmediately, isRelative);
    }
    // New absolute end value; the tween replays its current run from the start towards it (keeping its
    // duration). `snapStartValue` rereads the start from the current value.
    TweenHandle& ChangeEndValue(const TweenValue& value, bool snapStartValue = false);
    TweenHandle& ChangeEndValue(const TweenValue& value, float newDuration, bool snapStartValue);

private:
    friend class TweenScheduler;
    friend class TweenSequence;
    using TweenOptions::TweenOptions;
    TweenHandle& FromValue(const TweenValue& value, bool setImmediately, bool isRelative);
};

// A timeline of tweens, intervals and callbacks. Built before it first runs; tweens added to it are
// controlled through it from then on and follow its clock (their own loops without end, speed base and
// real-time flag do not apply). A yoyo loop plays the children back without firing their callbacks.
class TweenSequence : public TweenOptions<TweenSequence> {
public:
    TweenSequence() = default;

    TweenSequence& Append(const TweenBase& tween);
    // At the start of the last appended, inserted or prepended tween.
    TweenSequence& Join(const TweenBase& tween);
    TweenSequence& Insert(float atPosition, const TweenBase& tween);
    TweenSequence& Prepend(const TweenBase& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& PrependInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float atPosition, std::function<void()> callback);

private:
    friend class TweenScheduler;
    friend class TweenHandle;
    using TweenOptions::TweenOptions;
    bool AddChild(const TweenBase& tween, int where, float at);
};

}  // namespace engine
