/*
 * Carries out handle operations by turning a weak core pointer, an index and a generation into a
 * live node for the length of one call. Option setters write into that node, while killing,
 * completing and sequence building are forwarded to the core with the same key. When no node is
 * found, setters do nothing, queries return false or zero, and chainable methods still return the
 * handle.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenCore.h"

namespace engine {

namespace {

// The live node behind a handle, with its core kept alive for the call.
struct Locked {
    std::shared_ptr<detail::TweenCore> core;
    detail::TweenNode* node = nullptr;
    explicit operator bool() const { return node != nullptr; }
    detail::TweenNode* operator->() const { return node; }
};

// An expired core and a key that Find rejects both give a null node, so callers need one test for
// either.
Locked Lock(const std::weak_ptr<detail::TweenCore>& weak, uint32_t index, uint32_t generation) {
    Locked l{weak.lock(), nullptr};
    if (l.core) l.node = l.core->Find({index, generation});
    return l;
}

}  // namespace

// Expands to a declaration and a bare return, so it fits only void functions and cannot be the
// body of an unbraced if.
#define HC_LOCK(name)                               \
    Locked name = Lock(core_, index_, generation_); \
    if (!name) return

bool TweenBase::IsActive() const {
    return static_cast<bool>(Lock(core_, index_, generation_));
}

bool TweenBase::IsPlaying() const {
    Locked l = Lock(core_, index_, generation_);
    return l && l->playing && !l->complete;
}

void TweenBase::Kill(bool complete) {
    HC_LOCK(l);
    l.core->Kill({index_, generation_}, complete);
}

void TweenBase::Complete() {
    HC_LOCK(l);
    l.core->Complete({index_, generation_});
}

float TweenBase::Duration(bool includeLoops) const {
    Locked l = Lock(core_, index_, generation_);
    if (!l) return 0.0f;
    const float span = l.core->Span(*l.node) - l->delay;
    if (includeLoops) return span;
    // With 3 loops, a delay of 1 and a Span of 7, span is 6 and one loop is 2. A count of -1 skips
    // the division, which would flip the sign.
    return l->loops > 1 ? span / static_cast<float>(l->loops) : span;
}

float TweenBase::Elapsed(bool includeLoops) const {
    Locked l = Lock(core_, index_, generation_);
    if (!l) return 0.0f;
    if (!includeLoops) return l->loopPos;
    return l.core->Position(*l.node) - l->delayElapsed;
}

int TweenBase::CompletedLoops() const {
    Locked l = Lock(core_, index_, generation_);
    return l ? l->completedLoops : 0;
}

// Compares core ownership without locking, so handles still compare after their core is gone, and
// two default handles are equal.
bool TweenBase::SameAs(const TweenBase& o) const {
    return index_ == o.index_ && generation_ == o.generation_ && !core_.owner_before(o.core_) &&
           !o.core_.owner_before(core_);
}

void TweenBase::SetEaseImpl(Ease e, float overshoot, float period) {
    HC_LOCK(l);
    l->ease = e;
    l->overshoot = overshoot;
    l->period = period;
}

void TweenBase::SetDelayImpl(float seconds) {
    HC_LOCK(l);
    if (l->started || l->delayElapsed > 0.0f) return;
    // Negative and NaN delays both fail the comparison and become 0.
    l->delay = seconds > 0.0f ? seconds : 0.0f;
}

void TweenBase::SetLoopsImpl(int loops, LoopType type) {
    HC_LOCK(l);
    if (loops < 0) {
        // Every negative count is stored as -1, so -5 also means endless; a nested tween gets a
        // single loop instead.
        loops = l->parent == detail::kNoNode ? -1 : 1;
    } else if (loops == 0) {
        loops = 1;
    }
    l->loops = loops;
    l->loopType = type;
}

// The codes match the callers in TweenOptions: 0 is relative, 1 is speed base, anything else is
// real time. The first two are ignored once the tween has started; real time can still change.
void TweenBase::SetFlagImpl(int which, bool value) {
    HC_LOCK(l);
    switch (which) {
        case 0:
            if (!l->started) l->relative = value;
            break;
        case 1:
            if (!l->started && l->parent == detail::kNoNode) l->speedBased = value;
            break;
        default:
            l->unscaled = value;
            break;
    }
}

void TweenBase::SetIdImpl(std::string id) {
    HC_LOCK(l);
    l->id = std::move(id);
}

void TweenBase::SetTargetImpl(const void* target) {
    HC_LOCK(l);
    l->target = target;
}

void TweenBase::SetCallbackImpl(int which, std::function<void()> fn) {
    HC_LOCK(l);
    // The order must match the indices 0 to 4 that OnStart, OnUpdate, OnStepComplete, OnComplete
    // and OnKill pass; a swap would store callbacks under the wrong event.
    static constexpr detail::TweenCore::Callback kSlots[] = {
        &detail::TweenNode::onStart, &detail::TweenNode::onUpdate, &detail::TweenNode::onStepComplete,
        &detail::TweenNode::onComplete, &detail::TweenNode::onKill};
    l.node->*kSlots[which] = std::move(fn);
}

void TweenBase::SetPlayingImpl(bool playing) {
    HC_LOCK(l);
    // A nested tween ignores this, since its sequence controls it.
    if (l->parent == detail::kNoNode) l->playing = playing;
}

// Copies the key, not the node, so both handles steer the same sequence.
TweenHandle::TweenHandle(const TweenSequence& sequence)
    : TweenOptions(sequence.core_, sequence.index_, sequence.generation_) {}

TweenHandle& TweenHandle::From(bool isRelative) {
    Locked l = Lock(core_, index_, generation_);
    if (l && l->track && !l->started) l->track->FromCurrent(isRelative);
    return *this;
}

TweenHandle& TweenHandle::FromValue(const TweenValue& value, bool setImmediately, bool isRelative) {
    Locked l = Lock(core_, index_, generation_);
    if (l && l->track && !l->started) l->track->SetStart(value, isRelative, setImmediately);
    return *this;
}

TweenHandle& TweenHandle::ChangeEndValue(const TweenValue& value, bool snapStartValue) {
    // The negative duration stands for keeping the current one.
    return ChangeEndValue(value, -1.0f, snapStartValue);
}

TweenHandle& TweenHandle::ChangeEndValue(const TweenValue& value, float newDuration, bool snapStartValue) {
    Locked l = Lock(core_, index_, generation_);
    if (l) l.core->ChangeEnd({index_, generation_}, value, newDuration, snapStartValue);
    return *this;
}

bool TweenSequence::AddChild(const TweenBase& tween, int where, float at) {
    Locked l = Lock(core_, index_, generation_);
    // A key has meaning only inside its own core, since the same index elsewhere names another
    // node. An expired child locks to null, which differs from the live core and is refused too.
    if (!l || tween.core_.lock() != l.core) return false;
    return l.core->Add({index_, generation_}, {tween.index_, tween.generation_},
                       static_cast<detail::TweenCore::Placement>(where), at);
}

TweenSequence& TweenSequence::Append(const TweenBase& tween) {
    AddChild(tween, static_cast<int>(detail::TweenCore::Placement::Append), 0.0f);
    return *this;
}

TweenSequence& TweenSequence::Join(const TweenBase& tween) {
    AddChild(tween, static_cast<int>(detail::TweenCore::Placement::Join), 0.0f);
    return *this;
}

TweenSequence& TweenSequence::Insert(float atPosition, const TweenBase& tween) {
    // The only placement whose position comes from the caller; the others pass 0.
    AddChild(tween, static_cast<int>(detail::TweenCore::Placement::Insert), atPosition);
    return *this;
}

TweenSequence& TweenSequence::Prepend(const TweenBase& tween) {
    AddChild(tween, static_cast<int>(detail::TweenCore::Placement::Prepend), 0.0f);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    Locked l = Lock(core_, index_, generation_);
    if (l) l.core->AddInterval({index_, generation_}, seconds, false);
    return *this;
}

TweenSequence& TweenSequence::PrependInterval(float seconds) {
    Locked l = Lock(core_, index_, generation_);
    if (l) l.core->AddInterval({index_, generation_}, seconds, true);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    Locked l = Lock(core_, index_, generation_);
    // The final true selects appending, with 0 as a filler position.
    if (l) l.core->AddCallback({index_, generation_}, std::move(callback), 0.0f, true);
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atPosition, std::function<void()> callback) {
    Locked l = Lock(core_, index_, generation_);
    if (l) l.core->AddCallback({index_, generation_}, std::move(callback), atPosition, false);
    return *this;
}

}  // namespace engine
