/*
 * Creates tweens, sequences and delayed calls as nodes in one shared core and returns handles that
 * refer to that core weakly. Punches, shakes and jumps pass through Start, which gives the core a
 * track, an owner and a duration; sequences and delayed calls are created without a track. Update
 * forwards both time steps to the core, and the kill and query calls select nodes by predicate. A
 * pointer local to the file names the current scheduler, which ScopedCurrent swaps in and back
 * out.
 */
#include "engine/tween/TweenScheduler.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {
// Not owning; null until a ScopedCurrent is built.
TweenScheduler* g_current = nullptr;
}

TweenScheduler::TweenScheduler() : core_(std::make_shared<detail::TweenCore>()) {
    // Used until SetErrorReporter replaces it. The lambda captures nothing, so it does not depend
    // on this object.
    core_->reportError = [](const char* what) { Log::Error(std::string("Tween callback failed: ") + what); };
}

TweenScheduler::~TweenScheduler() {
    // Destroying a scheduler that is not current leaves the current one in place.
    if (g_current == this) g_current = nullptr;
}

void TweenScheduler::Update(float dt, float unscaledDt) {
    core_->Update(dt, unscaledDt);
}

TweenHandle TweenScheduler::MakeHandle(uint32_t index, uint32_t generation) const {
    return TweenHandle(core_, index, generation);
}

TweenHandle TweenScheduler::Start(Ref<Object> owner, std::unique_ptr<detail::TweenTrack> track,
                                  float duration) {
    const detail::TweenKey key =
        core_->Create(detail::NodeKind::Tweener, std::move(owner), std::move(track), duration);
    return MakeHandle(key.index, key.generation);
}

TweenHandle TweenScheduler::Punch(Ref<Object> owner, std::function<Vector3()> getter,
                                  std::function<void(Vector3)> setter, Vector3 punch, float duration,
                                  int vibrato, float elasticity) {
    return Start(std::move(owner),
                 detail::MakePunchTrack(std::move(getter), std::move(setter), punch, vibrato, elasticity),
                 duration);
}

TweenHandle TweenScheduler::Shake(Ref<Object> owner, std::function<Vector3()> getter,
                                  std::function<void(Vector3)> setter, float duration, Vector3 strength,
                                  int vibrato, float randomness, bool fadeOut) {
    // Stepped before use, so two shakes started in a row get different seeds even with equal
    // arguments. Unsigned overflow just wraps; a seed of 0 becomes 1013904223.
    shakeSeed_ = shakeSeed_ * 1664525u + 1013904223u;
    return Start(std::move(owner),
                 detail::MakeShakeTrack(std::move(getter), std::move(setter), strength, vibrato, randomness,
                                        fadeOut, shakeSeed_),
                 duration);
}

TweenHandle TweenScheduler::Jump(Ref<Object> owner, std::function<Vector3()> getter,
                                 std::function<void(Vector3)> setter, Vector3 endValue, float jumpPower,
                                 int numJumps, float duration) {
    return Start(std::move(owner),
                 detail::MakeJumpTrack(std::move(getter), std::move(setter), endValue, jumpPower, numJumps),
                 duration);
}

TweenSequence TweenScheduler::Sequence(Ref<Object> owner) {
    const detail::TweenKey key = core_->Create(detail::NodeKind::Sequence, std::move(owner), nullptr, 0.0f);
    return TweenSequence(core_, key.index, key.generation);
}

TweenHandle TweenScheduler::DelayedCall(Ref<Object> owner, float delay, std::function<void()> callback,
                                        bool ignoreTimeScale) {
    // The delay is the duration of a node that writes no value, and the callback is its
    // completion. Killing it with complete set therefore fires the callback early, while a plain
    // kill drops it.
    const detail::TweenKey key = core_->Create(detail::NodeKind::Tweener, std::move(owner), nullptr, delay);
    detail::TweenNode* n = core_->Find(key);
    n->onComplete = std::move(callback);
    n->unscaled = ignoreTimeScale;
    n->ease = Ease::Linear;
    return MakeHandle(key.index, key.generation);
}

int TweenScheduler::Kill(const void* target, bool complete) {
    // Without this check, null would match every node whose target is null.
    if (!target) return 0;
    return core_->KillMatching([target](const detail::TweenNode& n) { return n.target == target; }, complete);
}

int TweenScheduler::KillById(std::string_view id, bool complete) {
    // Nodes without an id are skipped, so an empty id kills nothing.
    return core_->KillMatching([id](const detail::TweenNode& n) { return !n.id.empty() && n.id == id; },
                               complete);
}

int TweenScheduler::KillAll(bool complete) {
    return core_->KillMatching([](const detail::TweenNode&) { return true; }, complete);
}

bool TweenScheduler::IsTweening(const void* target) const {
    if (!target) return false;
    return core_->AnyMatching([target](const detail::TweenNode& n) { return n.target == target; });
}

int TweenScheduler::ActiveCount() const {
    return core_->ActiveCount();
}

void TweenScheduler::SetDefaultEase(Ease ease) {
    // Unset stands for the default ease, so it cannot be the default itself; OutQuad takes its
    // place.
    core_->defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease;
}

Ease TweenScheduler::defaultEase() const {
    return core_->defaultEase;
}

void TweenScheduler::SetErrorReporter(std::function<void(const char*)> reporter) {
    core_->reportError = std::move(reporter);
}

TweenScheduler* TweenScheduler::Current() {
    return g_current;
}

// Scopes nest and must end in reverse order: with A current, a scope for B makes B current, and
// its end brings A back.
TweenScheduler::ScopedCurrent::ScopedCurrent(TweenScheduler& s) : previous_(g_current) {
    g_current = &s;
}

TweenScheduler::ScopedCurrent::~ScopedCurrent() {
    g_current = previous_;
}

}  // namespace engine
