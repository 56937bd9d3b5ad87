#include "engine/time/Routine.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Diagnostics.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/time/Time.h"

namespace engine {

double RoutineClock::now() { return Time::timeAsDouble(); }
double RoutineClock::realNow() { return Time::realtimeSinceStartupAsDouble(); }
int64_t RoutineClock::frame() { return Time::frameCount(); }

namespace {

bool WaitOver(const RoutineWait& w, double now, double realNow, bool endOfFrame) {
    using K = RoutineWait::Kind;
    if (w.kind != K::EndOfFrame && w.kind != K::None && w.frame >= RoutineClock::frame()) return false;
    switch (w.kind) {
        case K::None: return true;
        case K::NextFrame: return !endOfFrame;
        case K::EndOfFrame: return endOfFrame;
        case K::Seconds: return !endOfFrame && now >= w.until;
        case K::RealSeconds: return !endOfFrame && realNow >= w.until;
        case K::Until: return !endOfFrame && w.predicate && w.predicate();
        case K::Operation: return !endOfFrame && (!w.operation || w.operation->isDone());
        case K::Child: return false;
    }
    return true;
}

constexpr const char* kNotStandard = "a failure that is not a std::exception";

// Callers catch std::exception; anything else thrown in a body is turned into one here.
[[noreturn]] void ThrowAsStandard(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception&) {
        throw;
    } catch (...) {
    }
    throw std::runtime_error(kNotStandard);
}

std::string Describe(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return x.what();
    } catch (...) {
    }
    return kNotStandard;
}

void Rethrow(Routine::Handle h) {
    if (h.promise().error) ThrowAsStandard(std::exchange(h.promise().error, nullptr));
}

// Holds the frame while its body runs. A routine dropped meanwhile (its owner destroyed from inside
// the body) is destroyed here once the body has suspended; its failure, if any, is only logged, as
// nobody is left to hear it.
class ResumeGuard {
public:
    explicit ResumeGuard(Routine::Handle h) : h_(h) { h_.promise().resuming = true; }
    ~ResumeGuard() {
        h_.promise().resuming = false;
        if (!abandoned()) return;
        if (h_.promise().error)
            ReportError("a routine failed after its owner was destroyed: " + Describe(h_.promise().error));
        h_.destroy();
    }
    ResumeGuard(const ResumeGuard&) = delete;
    ResumeGuard& operator=(const ResumeGuard&) = delete;
    bool abandoned() const { return h_.promise().abandoned; }

private:
    Routine::Handle h_;
};

}  // namespace

void Routine::Begin(double, double) {
    const Handle h = handle_;
    if (!h || h.done()) return;
    ResumeGuard guard(h);
    h.resume();
    if (!guard.abandoned()) Rethrow(h);
}

bool Routine::Tick(double now, double realNow, bool endOfFrame) {
    // The body may start routines on its owner, which can move this object: work on a copy of
    // the handle and never touch `this` after resuming.
    const Handle root = handle_;
    if (!root || root.done()) return false;
    // Walk down to the innermost awaited routine.
    Handle leaf = root;
    while (leaf.promise().child && !leaf.promise().child.done()) leaf = leaf.promise().child;
    if (leaf.promise().wait.kind == RoutineWait::Kind::Child) {
        // Its child finished without being resumed from here (it finished in Begin): resume the waiter.
        leaf.promise().wait = {};
    }
    bool over = false;
    try {
        over = WaitOver(leaf.promise().wait, now, realNow, endOfFrame);
    } catch (...) {
        ThrowAsStandard(std::current_exception());  // a throwing predicate
    }
    if (!over) return true;
    leaf.promise().wait = {};
    ResumeGuard guard(root);
    leaf.resume();
    // A finished child hands control straight back to its parent, in the same frame.
    while (leaf.done() && leaf != root && !guard.abandoned()) {
        Rethrow(leaf);
        Handle parent = root;
        while (parent.promise().child != leaf) parent = parent.promise().child;
        parent.promise().wait = {};
        parent.resume();
        leaf = parent;
    }
    if (guard.abandoned()) return false;
    Rethrow(leaf);
    return !root.done();
}

}  // namespace engine
