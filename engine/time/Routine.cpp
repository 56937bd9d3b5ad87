#include "engine/time/Routine.h"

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

void Rethrow(Routine::Handle h) {
    if (h.promise().error) {
        auto e = h.promise().error;
        h.promise().error = nullptr;
        std::rethrow_exception(e);
    }
}

}  // namespace

void Routine::Begin(double, double) {
    if (!handle_ || handle_.done()) return;
    handle_.resume();
    Rethrow(handle_);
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
    if (!WaitOver(leaf.promise().wait, now, realNow, endOfFrame)) return true;
    leaf.promise().wait = {};
    leaf.resume();
    // A finished child hands control straight back to its parent, in the same frame.
    while (leaf.done() && leaf != root) {
        Rethrow(leaf);
        Handle parent = root;
        while (parent.promise().child != leaf) parent = parent.promise().child;
        parent.promise().wait = {};
        parent.resume();
        leaf = parent;
    }
    Rethrow(leaf);
    return !root.done();
}

}  // namespace engine
