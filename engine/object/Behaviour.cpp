/*
 * Runs the routines a Behaviour owns and passes its delayed method calls on to the engine. A
 * started routine runs at once up to its first wait, and TickRoutines carries it on from there.
 * Stopping a routine only marks it; Prune erases marked and finished entries once ticking_ is back
 * to 0. Routine bodies may start or stop routines or destroy their owner, so members are reached
 * only after checking that the owner survived.
 */
#include "engine/object/Behaviour.h"

#include <algorithm>

#include "engine/core/Diagnostics.h"
#include "engine/core/Engine.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {
// Shared by all Behaviours, so an id is never reused between objects.
uint64_t g_nextRoutine = 1;
}

Behaviour::~Behaviour() = default;

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!routine.valid()) return {};
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        ReportWarning("routine not started: '" + (gameObject() ? gameObject()->name() : std::string("?")) +
                      "' is inactive");
        return {};
    }
    uint64_t id = g_nextRoutine++;
    routines_.push_back({id, std::move(routine)});
    Engine::Current().RegisterRoutineOwner(this);
    // The body runs now, up to its first wait; the entry may move while it runs, so find it by id.
    Ref<Behaviour> self(this);
    // A count rather than a flag, because a body may start another routine on the same object.
    // Only the outermost call brings it back to 0 and lets Prune erase.
    ++ticking_;
    try {
        routines_.back().routine.Begin(Time::timeAsDouble(), Time::realtimeSinceStartupAsDouble());
    } catch (const std::exception& e) {
        ReportError("routine of '" + gameObject()->name() + "' failed: " + e.what());
        StopRoutine({id});
    }
    // The body destroyed its owner, so not even ticking_ may be touched any more.
    if (!self) return {};
    --ticking_;
    Prune();
    // A routine that finished or failed during its first run yields an empty handle.
    return IsRunning({id}) ? RoutineHandle{id} : RoutineHandle{};
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    for (auto& r : routines_) {
        if (r.id == handle.id) r.stopped = true;
    }
    Prune();
}

void Behaviour::StopAllRoutines() {
    for (auto& r : routines_) r.stopped = true;
    Prune();
}

bool Behaviour::IsRunning(RoutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const Running& r) { return r.id == handle.id && !r.stopped && !r.routine.done(); });
}

void Behaviour::Prune() {
    // A routine cannot be destroyed while its own body is on the stack.
    if (ticking_) return;
    std::erase_if(routines_, [](const Running& r) { return r.stopped || r.routine.done(); });
}

// Returns whether any routines are left to tick; a destroyed owner also gives false.
bool Behaviour::TickRoutines(bool endOfFrame) {
    Ref<Behaviour> self(this);
    const double now = Time::timeAsDouble();
    const double realNow = Time::realtimeSinceStartupAsDouble();
    ++ticking_;
    // Goes by index and rereads the size, since a body may start routines and reallocate the
    // vector. Those are appended and reached in this same pass. Nothing is erased while ticking_
    // is raised, so i keeps naming the same entry.
    for (size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].stopped) continue;
        uint64_t id = routines_[i].id;
        try {
            const bool more = routines_[i].routine.Tick(now, realNow, endOfFrame);
            if (!self) return false;  // the routine destroyed its owner
            // Marked only, and erased by Prune after the loop.
            if (!more) routines_[i].stopped = true;
        } catch (const std::exception& e) {
            ReportError("routine of '" + gameObject()->name() + "' failed: " + e.what());
            if (!self) return false;
            for (auto& r : routines_) {
                if (r.id == id) r.stopped = true;
            }
        }
        if (!self) return false;
    }
    --ticking_;
    Prune();
    return !routines_.empty();
}

void Behaviour::Invoke(std::string_view method, float seconds) {
    Engine::Current().AddInvoke(this, std::string(method), seconds, 0.0f);
}

void Behaviour::InvokeRepeating(std::string_view method, float seconds, float repeatRate) {
    // A rate that is not above 0 becomes 0, the same value Invoke passes for a single call.
    Engine::Current().AddInvoke(this, std::string(method), seconds, repeatRate > 0.0f ? repeatRate : 0.0f);
}

void Behaviour::CancelInvoke(std::string_view method) { Engine::Current().CancelInvoke(this, method); }
void Behaviour::CancelInvoke() { Engine::Current().CancelInvoke(this, {}); }
bool Behaviour::IsInvoking(std::string_view method) const { return Engine::Current().IsInvoking(this, method); }
bool Behaviour::IsInvoking() const { return Engine::Current().IsInvoking(this, {}); }

HC_REGISTER_TYPE(Component, Component)
HC_REGISTER_TYPE(Behaviour, Component)

}  // namespace engine
