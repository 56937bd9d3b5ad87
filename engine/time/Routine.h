#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, RealSeconds, Until, EndOfFrame, Child, Operation };
    Kind kind = Kind::None;
    double until = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    int64_t frame = 0;  // frame in which the wait began: nothing but end-of-frame resumes in it

    static RoutineWait Of(Kind kind, double until = 0.0, std::function<bool()> predicate = nullptr,
                          std::shared_ptr<AsyncOperation> operation = nullptr) {
        RoutineWait w;
        w.kind = kind;
        w.until = until;
        w.predicate = std::move(predicate);
        w.operation = std::move(operation);
        return w;
    }
};

struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds {
    float seconds;
};
struct WaitSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// The clocks routines read when they suspend; set by the engine each frame.
struct RoutineClock {
    static double now();
    static double realNow();
    static int64_t frame();
};

// A behaviour's routine: a C++20 coroutine resumed by the engine across frames. The body runs
// synchronously up to its first wait when started. Owning and move-only.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        Handle child;  // the routine this one awaits, if any
        std::exception_ptr error;
        // The body is on the stack; dropping the routine then only marks it abandoned, and the
        // resumer destroys the frame once the body has suspended.
        bool resuming = false;
        bool abandoned = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        auto await_transform(NextFrame) { return Suspend(RoutineWait::Of(RoutineWait::Kind::NextFrame)); }
        auto await_transform(EndOfFrame) { return Suspend(RoutineWait::Of(RoutineWait::Kind::EndOfFrame)); }
        auto await_transform(WaitSeconds w);
        auto await_transform(WaitSecondsRealtime w);
        auto await_transform(WaitUntil w) {
            return Suspend(RoutineWait::Of(RoutineWait::Kind::Until, 0.0, std::move(w.predicate)));
        }
        auto await_transform(WaitWhile w) {
            auto p = std::move(w.predicate);
            return Suspend(RoutineWait::Of(RoutineWait::Kind::Until, 0.0, [p] { return !p(); }));
        }
        auto await_transform(std::shared_ptr<AsyncOperation> op) {
            return Suspend(RoutineWait::Of(RoutineWait::Kind::Operation, 0.0, nullptr, std::move(op)));
        }
        struct ChildAwaiter;
        ChildAwaiter await_transform(Routine&& child);

        struct Suspender {
            promise_type* self;
            RoutineWait wait;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) noexcept {
                self->wait = std::move(wait);
                self->wait.frame = RoutineClock::frame();
            }
            void await_resume() const noexcept {}
        };
        Suspender Suspend(RoutineWait w) { return Suspender{this, std::move(w)}; }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Resumes the innermost routine whose wait is over, and its parents as they finish. Returns
    // false once the whole routine has finished or was dropped while it ran. `now` and `realNow`
    // are game and real time. A failure of any type comes out as a std::exception.
    bool Tick(double now, double realNow, bool endOfFrame);
    // Runs the body up to its first wait. Like Tick, it never touches this object after resuming,
    // so the body may move or drop it.
    void Begin(double now, double realNow);

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_ && handle_.promise().resuming) {
            handle_.promise().abandoned = true;  // e.g. the body destroyed its own owner
        } else if (handle_) {
            handle_.destroy();
        }
        handle_ = {};
    }
    Handle handle_;
};


inline auto Routine::promise_type::await_transform(WaitSeconds w) {
    return Suspend(RoutineWait::Of(RoutineWait::Kind::Seconds, RoutineClock::now() + w.seconds));
}
inline auto Routine::promise_type::await_transform(WaitSecondsRealtime w) {
    return Suspend(RoutineWait::Of(RoutineWait::Kind::RealSeconds, RoutineClock::realNow() + w.seconds));
}

struct Routine::promise_type::ChildAwaiter {
    promise_type* self;
    Routine child;
    bool await_ready() {
        child.Begin(RoutineClock::now(), RoutineClock::realNow());
        return child.done();
    }
    void await_suspend(Handle) noexcept {
        self->wait = RoutineWait::Of(RoutineWait::Kind::Child);
        self->wait.frame = RoutineClock::frame();
        self->child = child.handle();
    }
    void await_resume() {
        self->child = {};
        if (child.handle() && child.handle().promise().error) std::rethrow_exception(child.handle().promise().error);
    }
};

inline Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return ChildAwaiter{this, std::move(child)};
}

}  // namespace engine
