/*
 * Runs tweens and sequences as nodes in one reusable pool, addressed by index and generation.
 * Update steps the parentless nodes; each goes through Advance, which waits out the delay,
 * captures start values once and moves the tween's track or a sequence's children. Callbacks may
 * kill or create tweens at nearly any point, so the stepping methods return false once their node
 * is gone and callers must stop there. Killed nodes keep their slot until the outermost operation
 * ends. Node references are held across callbacks, so nodes_ must not move its elements when it
 * grows.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>

namespace engine::detail {

namespace {
// As a step this means "run to the end": subtracting loop lengths leaves it infinite, so only the
// loop count stops the loops. An endless node would never stop, which is why Kill and Complete do
// not use it on one and Add gives an endless child a single loop.
constexpr float kToEnd = std::numeric_limits<float>::infinity();
}

// Counts nested operations so that killed nodes are recycled only once nothing can still be using them.
struct TweenCore::Depth {
    explicit Depth(TweenCore& c) : core(c) { ++core.depth_; }
    ~Depth() {
        if (--core.depth_ == 0) core.Recycle();
    }
    TweenCore& core;
};

// Reuses the most recently freed slot first. The key carries the slot's generation, so keys of
// earlier tenants no longer match.
TweenKey TweenCore::Create(NodeKind kind, Ref<Object> owner, std::unique_ptr<TweenTrack> track,
                           float duration) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(nodes_.size());
        nodes_.emplace_back();
    }
    TweenNode& n = nodes_[index];
    n.used = true;
    n.kind = kind;
    n.owner = std::move(owner);
    n.track = std::move(track);
    n.duration = duration > 0.0f ? duration : 0.0f;
    // Dead keys are cleared only when the list would otherwise have to grow, and not during
    // Update, which walks the list by index and would skip entries if they shifted.
    if (!updating_ && top_.size() == top_.capacity()) {
        std::erase_if(top_, [this](TweenKey k) { return !Find(k); });
    }
    top_.push_back({index, n.generation});
    return {index, n.generation};
}

// A killed node stops resolving at once, although its slot is recycled later. Callers must handle
// null for old, killed and out-of-range keys alike.
TweenNode* TweenCore::Find(TweenKey key) {
    if (key.index >= nodes_.size()) return nullptr;
    TweenNode& n = nodes_[key.index];
    return n.used && !n.killed && n.generation == key.generation ? &n : nullptr;
}

const TweenNode* TweenCore::Find(TweenKey key) const {
    return const_cast<TweenCore*>(this)->Find(key);
}

float TweenCore::SequenceLength(const TweenNode& n) const {
    // Once started, the length is fixed. Before that it is measured afresh, because a child's
    // delay or loops may have changed since it was added; builtEnd keeps trailing intervals
    // counted.
    if (n.started) return n.duration;
    float end = n.builtEnd;
    for (const SequenceItem& item : n.items) {
        const TweenNode* c = item.callback ? nullptr : Find(item.child);
        end = std::fmax(end, item.start + (c ? Span(*c) : 0.0f));
    }
    return end;
}

// Total time including the delay: delay 0.5, duration 2 and 3 loops give 6.5. Endless nodes count
// as one loop.
float TweenCore::Span(const TweenNode& n) const {
    const float one = n.kind == NodeKind::Sequence ? SequenceLength(n) : n.duration;
    return n.delay + one * static_cast<float>(n.loops < 0 ? 1 : n.loops);
}

float TweenCore::Position(const TweenNode& n) const {
    if (n.complete) return Span(n);
    const float one = n.kind == NodeKind::Sequence ? SequenceLength(n) : n.duration;
    // With delay 0.5, duration 2, one finished loop and 0.75 into the next, this is 3.25.
    return n.delayElapsed + one * static_cast<float>(n.completedLoops) + n.loopPos;
}

void TweenCore::Update(float dt, float unscaledDt) {
    if (updating_) return;
    Depth depth(*this);
    updating_ = true;
    // The count is taken up front, so tweens created by callbacks wait for the next update.
    const size_t count = top_.size();
    for (size_t i = 0; i < count; ++i) {
        const TweenKey key = top_[i];
        TweenNode* n = Find(key);
        // Children of a sequence are stepped by Segment; stepping them here too would run them
        // twice as fast.
        if (!n || n->parent != kNoNode) continue;
        // Checked before the pause test, so paused tweens of a destroyed owner are removed as
        // well.
        if (n->owner.dead()) {
            KillNode(key.index, true);
            continue;
        }
        if (!n->playing) continue;
        if (Advance(key.index, n->unscaled ? unscaledDt : dt, true)) FinishIfComplete(key.index);
    }
    std::erase_if(top_, [this](TweenKey k) {
        const TweenNode* n = Find(k);
        return !n || n->parent != kNoNode;
    });
    // Must be cleared before `depth` is destroyed, because Recycle does nothing while an update is
    // running.
    updating_ = false;
}

void TweenCore::FinishIfComplete(uint32_t index) {
    TweenNode& n = nodes_[index];
    if (n.used && !n.killed && n.complete) KillNode(index, false);
}

// Acts on parentless nodes only. With `complete`, a finite tween first runs to its end with its
// callbacks; an endless one is just killed where it stands.
void TweenCore::Kill(TweenKey key, bool complete) {
    TweenNode* n = Find(key);
    if (!n || n->parent != kNoNode) return;
    Depth depth(*this);
    if (n->owner.dead()) {
        KillNode(key.index, true);
        return;
    }
    if (complete && n->loops >= 0 && !n->complete) {
        if (!Advance(key.index, kToEnd, true)) return;
    }
    // Looked up again because the callbacks fired on the way to the end may have killed it
    // already.
    if (Find(key)) KillNode(key.index, false);
}

void TweenCore::Complete(TweenKey key) {
    TweenNode* n = Find(key);
    if (!n || n->parent != kNoNode || n->loops < 0) return;
    Depth depth(*this);
    if (n->owner.dead()) {
        KillNode(key.index, true);
        return;
    }
    if (Advance(key.index, kToEnd, true)) FinishIfComplete(key.index);
}

// Returns how many nodes matched and were passed to Kill. Children of sequences are not matched on
// their own.
int TweenCore::KillMatching(const std::function<bool(const TweenNode&)>& match, bool complete) {
    Depth depth(*this);
    int killed = 0;
    const size_t count = top_.size();
    for (size_t i = 0; i < count; ++i) {
        const TweenKey key = top_[i];
        const TweenNode* n = Find(key);
        if (!n || n->parent != kNoNode || !match(*n)) continue;
        Kill(key, complete);
        ++killed;
    }
    return killed;
}

bool TweenCore::AnyMatching(const std::function<bool(const TweenNode&)>& match) const {
    for (const TweenKey key : top_) {
        const TweenNode* n = Find(key);
        if (n && n->parent == kNoNode && !n->owner.dead() && match(*n)) return true;
    }
    return false;
}

int TweenCore::ActiveCount() const {
    int count = 0;
    for (const TweenKey key : top_) {
        const TweenNode* n = Find(key);
        if (n && n->parent == kNoNode) ++count;
    }
    return count;
}

// The check made after each callback: false tells the caller to leave the node alone. A node whose
// owner has died is killed silently on the way.
bool TweenCore::Live(uint32_t index, uint32_t generation) {
    TweenNode& n = nodes_[index];
    if (!n.used || n.killed || n.generation != generation) return false;
    if (n.owner.dead()) {
        KillNode(index, true);
        return false;
    }
    return true;
}

bool TweenCore::Fire(uint32_t index, Callback which) {
    TweenNode& n = nodes_[index];
    const uint32_t generation = n.generation;
    // Moved out while it runs, so a callback that replaces itself cannot destroy the running closure.
    std::function<void()> f = std::move(n.*which);
    if (f) {
        Depth depth(*this);
        try {
            f();
        } catch (const std::exception& e) {
            if (reportError) reportError(e.what());
        } catch (...) {
            if (reportError) reportError("unknown error");
        }
        // Put back only if the slot still holds the same tween and the callback did not install a
        // replacement.
        if (n.generation == generation && !(n.*which)) n.*which = std::move(f);
    }
    return Live(index, generation);
}

void TweenCore::KillNode(uint32_t index, bool silent) {
    TweenNode& n = nodes_[index];
    if (!n.used || n.killed) return;
    Depth depth(*this);
    // Marked before onKill runs, so a kill issued from inside that callback finds nothing left to
    // do and cannot recurse.
    n.killed = true;
    n.playing = false;
    dead_.push_back(index);
    if (!silent && n.onKill) {
        std::function<void()> f = std::move(n.onKill);
        try {
            f();
        } catch (const std::exception& e) {
            if (reportError) reportError(e.what());
        } catch (...) {
            if (reportError) reportError("unknown error");
        }
    }
    for (const SequenceItem& item : n.items) {
        // The generation test skips a child whose slot has since passed to another tween.
        if (!item.callback && item.child.index < nodes_.size() &&
            nodes_[item.child.index].generation == item.child.generation) {
            const bool childSilent = silent || nodes_[item.child.index].owner.dead();
            KillNode(item.child.index, childSilent);
        }
    }
}

void TweenCore::Recycle() {
    if (updating_) return;
    while (!dead_.empty()) {
        const uint32_t index = dead_.back();
        dead_.pop_back();
        TweenNode& n = nodes_[index];
        // The new generation invalidates old keys. On overflow it goes to 1, so 0 is never given
        // to a recycled slot.
        const uint32_t next = n.generation + 1 == 0 ? 1 : n.generation + 1;
        n = TweenNode{};
        n.generation = next;
        free_.push_back(index);
    }
}

void TweenCore::Startup(TweenNode& n) {
    n.started = true;
    if (n.kind == NodeKind::Sequence) {
        // Stable insertion sort by start time: sequences are short and this must not allocate.
        for (size_t i = 1; i < n.items.size(); ++i) {
            // The strict comparison leaves equal start times in the order they were added. Segment
            // relies on the sorting to stop at the first item that lies ahead.
            for (size_t j = i; j > 0 && n.items[j - 1].start > n.items[j].start; --j) {
                std::swap(n.items[j - 1], n.items[j]);
            }
        }
        // Cleared for a moment, because SequenceLength returns the stored duration for a started
        // node and here it has to measure.
        n.started = false;
        const float length = SequenceLength(n);
        n.started = true;
        n.duration = length;
        return;
    }
    // Must come before Distance, which needs the captured start.
    if (n.track) n.track->Capture(n.relative);
    if (n.speedBased && n.parent == kNoNode) {
        const float speed = n.duration;
        // The duration field held a speed until now: a distance of 10 at speed 5 becomes 2
        // seconds. A speed of zero or less makes the tween instant.
        n.duration = speed > 0.0f && n.track ? n.track->Distance() / speed : 0.0f;
    }
}

void TweenCore::ApplyAt(TweenNode& n, int loop, float t) {
    if (!n.track) return;
    // Odd loops of a yoyo run backward: t = 0.25 is evaluated at 0.75, so the way back retraces
    // the same eased curve.
    const bool backward = n.loopType == LoopType::Yoyo && (loop % 2) == 1;
    const float raw = backward ? 1.0f - t : t;
    // Resolved at each step, so changing the default also affects running tweens that set no ease.
    const Ease ease = n.ease == Ease::Unset ? defaultEase : n.ease;
    const int increments = n.loopType == LoopType::Incremental ? loop : 0;
    n.track->Apply(EvaluateEase(ease, raw, n.overshoot, n.period), raw, increments);
}

// Runs the delay and the start of a node; false when nothing more should happen in this step.
bool TweenCore::Begin(uint32_t index, float& delta, bool fire) {
    TweenNode& n = nodes_[index];
    if (n.delayElapsed < n.delay) {
        n.delayElapsed += delta;
        if (n.delayElapsed < n.delay) return false;
        // Time left over after the delay goes into the tween: with delay 0.5, 0.4 elapsed and a
        // step of 0.2, it starts 0.1 in.
        delta = n.delayElapsed - n.delay;
        n.delayElapsed = n.delay;
    }
    if (!n.started) Startup(n);
    if (!n.startFired) {
        // Set even when nothing is fired, and Rewind leaves it alone, so onStart runs at most
        // once.
        n.startFired = true;
        if (fire && !Fire(index, &TweenNode::onStart)) return false;
    }
    return true;
}

// Returns true while the node is alive, including when it is still waiting or already complete,
// and false when it died during the step.
bool TweenCore::Advance(uint32_t index, float delta, bool fire) {
    TweenNode& n = nodes_[index];
    const uint32_t generation = n.generation;
    if (!Live(index, generation)) return false;
    if (n.complete) return true;
    if (!Begin(index, delta, fire)) return Live(index, generation);
    return n.kind == NodeKind::Sequence ? AdvanceSequence(index, delta, fire)
                                        : AdvanceTweener(index, delta, fire);
}

bool TweenCore::AdvanceTweener(uint32_t index, float delta, bool fire) {
    TweenNode& n = nodes_[index];
    const bool endless = n.loops < 0;
    const float d = n.duration;
    if (d <= 0.0f) {
        // No length: each step is one whole loop, so an endless one cannot spin forever.
        ApplyAt(n, endless ? 0 : n.loops - 1, 1.0f);
        if (fire && !Fire(index, &TweenNode::onUpdate)) return false;
        if (!endless) {
            n.completedLoops = n.loops;
            n.complete = true;
        }
        if (fire && !Fire(index, &TweenNode::onStepComplete)) return false;
        if (!endless && fire && !Fire(index, &TweenNode::onComplete)) return false;
        return true;
    }
    n.loopPos += delta;
    // With duration 1, 3 loops, position 0.8 and a step of 1.5, the total of 2.3 closes two loops
    // and leaves 0.3 in the third. The final loop is kept out, so its end goes through the
    // completion steps below.
    while (n.loopPos >= d && (endless || n.completedLoops < n.loops - 1)) {
        ApplyAt(n, n.completedLoops, 1.0f);
        n.loopPos -= d;
        ++n.completedLoops;
        if (fire && !Fire(index, &TweenNode::onStepComplete)) return false;
    }
    const bool done = !endless && n.loopPos >= d;
    if (done) n.loopPos = d;
    ApplyAt(n, n.completedLoops, n.loopPos / d);
    if (fire && !Fire(index, &TweenNode::onUpdate)) return false;
    if (done) {
        n.completedLoops = n.loops;
        n.loopPos = 0.0f;
        // Set before the callbacks, so one that asks sees a finished tween and a nested Advance
        // returns early.
        n.complete = true;
        if (fire && !Fire(index, &TweenNode::onStepComplete)) return false;
        if (fire && !Fire(index, &TweenNode::onComplete)) return false;
    }
    return true;
}

bool TweenCore::AdvanceSequence(uint32_t index, float delta, bool fire) {
    TweenNode& n = nodes_[index];
    const bool endless = n.loops < 0;
    const float d = n.duration;
    if (d <= 0.0f) {
        if (!Segment(index, 0.0f, 0.0f, false, fire)) return false;
        if (fire && !Fire(index, &TweenNode::onUpdate)) return false;
        if (endless) {
            Rewind(index);
            n.started = n.startFired = true;
        } else {
            n.completedLoops = n.loops;
            n.complete = true;
        }
        if (fire && !Fire(index, &TweenNode::onStepComplete)) return false;
        if (!endless && fire && !Fire(index, &TweenNode::onComplete)) return false;
        return true;
    }
    float from = n.loopPos;
    float to = n.loopPos + delta;
    while (to >= d && (endless || n.completedLoops < n.loops - 1)) {
        const bool backward = n.loopType == LoopType::Yoyo && (n.completedLoops % 2) == 1;
        // Each loop is played right up to its end before the next begins, so a long frame skips no
        // child or callback.
        if (!Segment(index, from, d, backward, fire)) return false;
        ++n.completedLoops;
        n.loopPos = 0.0f;
        if (fire && !Fire(index, &TweenNode::onStepComplete)) return false;
        if (n.loopType == LoopType::Yoyo) {
            for (SequenceItem& item : n.items) item.fired = false;
        } else {
            // A new loop replays every child from its start values.
            for (size_t i = n.items.size(); i-- > 0;) {
                SequenceItem& item = n.items[i];
                item.fired = false;
                if (!item.callback && Find(item.child)) Rewind(item.child.index);
            }
        }
        to -= d;
        from = 0.0f;
    }
    const bool done = !endless && to >= d;
    if (done) to = d;
    const bool backward = n.loopType == LoopType::Yoyo && (n.completedLoops % 2) == 1;
    if (!Segment(index, from, to, backward, fire)) return false;
    n.loopPos = to;
    if (fire && !Fire(index, &TweenNode::onUpdate)) return false;
    if (done) {
        n.completedLoops = n.loops;
        n.loopPos = 0.0f;
        n.complete = true;
        if (fire && !Fire(index, &TweenNode::onStepComplete)) return false;
        if (fire && !Fire(index, &TweenNode::onComplete)) return false;
    }
    return true;
}

// Moves a sequence's children from loop position `from` to `to`; a backward (yoyo) pass mirrors the
// timeline, writes values only and fires nothing.
bool TweenCore::Segment(uint32_t index, float from, float to, bool backward, bool fire) {
    TweenNode& n = nodes_[index];
    const uint32_t generation = n.generation;
    const float length = n.duration;
    if (backward) {
        // Only children overlapping the mirrored stretch [b, a] move, later ones first.
        const float a = length - from;
        const float b = length - to;
        for (size_t i = n.items.size(); i-- > 0;) {
            SequenceItem& item = n.items[i];
            if (item.callback) continue;
            TweenNode* c = Find(item.child);
            // A child that never started has no captured start values to write.
            if (!c || !c->started) continue;
            if (c->owner.dead()) {
                KillNode(item.child.index, true);
                continue;
            }
            const float span = Span(*c);
            if (item.start > a || item.start + span < b) continue;
            PlaceChild(item.child.index, std::fmax(0.0f, std::fmin(b - item.start, span)));
            if (!Live(index, generation)) return false;
        }
        return true;
    }
    for (size_t i = 0; i < n.items.size(); ++i) {
        SequenceItem& item = n.items[i];
        if (item.start > to) break;
        if (item.callback) {
            if (item.fired) continue;
            // Marked even when callbacks are suppressed, so the item counts as passed for this
            // loop.
            item.fired = true;
            if (fire) {
                // Moved out while it runs (no copy per loop); items cannot change once the sequence runs.
                std::function<void()> f = std::move(item.callback);
                {
                    Depth depth(*this);
                    try {
                        f();
                    } catch (const std::exception& e) {
                        if (reportError) reportError(e.what());
                    } catch (...) {
                        if (reportError) reportError("unknown error");
                    }
                }
                item.callback = std::move(f);
                if (!Live(index, generation)) return false;
            }
            continue;
        }
        TweenNode* c = Find(item.child);
        if (!c || c->complete) continue;
        const float span = Span(*c);
        // A child starting at 1 and standing at 0.25 gets 0.5 when the sequence reaches 1.75. Once
        // its end is passed it is sent fully to the end, so rounding cannot leave it just short.
        const float delta =
            to >= item.start + span ? kToEnd : std::fmax(0.0f, to - item.start - Position(*c));
        Advance(item.child.index, delta, fire);
        if (!Live(index, generation)) return false;
    }
    return true;
}

// Resets progress but not the started flag, so start values captured in the first loop are reused.
// Delays run again.
void TweenCore::Rewind(uint32_t index) {
    TweenNode& n = nodes_[index];
    if (n.kind == NodeKind::Sequence) {
        for (size_t i = n.items.size(); i-- > 0;) {
            SequenceItem& item = n.items[i];
            item.fired = false;
            if (!item.callback && Find(item.child)) Rewind(item.child.index);
        }
    } else if (n.started) {
        ApplyAt(n, 0, 0.0f);
    }
    n.delayElapsed = 0.0f;
    n.completedLoops = 0;
    n.loopPos = 0.0f;
    n.complete = false;
}

// Puts a child that already ran at position `pos` of its own timeline without firing anything.
void TweenCore::PlaceChild(uint32_t index, float pos) {
    TweenNode& n = nodes_[index];
    if (n.kind == NodeKind::Sequence) {
        // Nested sequences have no direct way to jump to a position, so they replay silently from
        // their start.
        Rewind(index);
        Advance(index, pos, false);
        return;
    }
    n.complete = false;
    n.delayElapsed = std::fmin(pos, n.delay);
    const float rest = pos - n.delay;
    if (rest <= 0.0f || n.duration <= 0.0f) {
        n.completedLoops = 0;
        n.loopPos = 0.0f;
        ApplyAt(n, 0, rest > 0.0f ? 1.0f : 0.0f);
        return;
    }
    const int loops = n.loops < 1 ? 1 : n.loops;
    int loop = static_cast<int>(std::floor(rest / n.duration));
    // With duration 1, 3 loops and 3 seconds past the delay, the division gives loop 3; it is held
    // to 2, and the position becomes 1, the end of the last loop.
    if (loop > loops - 1) loop = loops - 1;
    n.completedLoops = loop;
    n.loopPos = std::fmin(rest - static_cast<float>(loop) * n.duration, n.duration);
    ApplyAt(n, loop, n.loopPos / n.duration);
}

// Gives null once the sequence has started or used up part of its delay. Segment holds references
// into the item list, so it must not change after that.
TweenNode* TweenCore::Buildable(TweenKey seq) {
    TweenNode* s = Find(seq);
    if (!s || s->kind != NodeKind::Sequence || s->started || s->delayElapsed > 0.0f) return nullptr;
    return s;
}

bool TweenCore::Add(TweenKey seq, TweenKey child, Placement where, float at) {
    TweenNode* s = Buildable(seq);
    TweenNode* c = Find(child);
    // A child must be untouched and parentless, since the sequence takes over its whole timeline.
    if (!s || !c || seq.index == child.index || c->parent != kNoNode || c->started ||
        c->delayElapsed > 0.0f) {
        return false;
    }
    c->parent = seq.index;
    // The child follows the sequence from here on: its own pause is lifted, and its duration is
    // read as seconds because its length has to be known now.
    c->playing = true;
    c->speedBased = false;
    if (c->loops < 0) c->loops = 1;
    const float span = Span(*c);
    float start = 0.0f;
    switch (where) {
        case Placement::Append:
            // After appending 1 second and joining 2 seconds, builtEnd is 2, so the next append
            // starts at 2.
            start = s->builtEnd;
            break;
        case Placement::Join:
            start = s->lastStart;
            break;
        case Placement::Insert:
            start = std::fmax(0.0f, at);
            break;
        case Placement::Prepend:
            for (SequenceItem& item : s->items) item.start += span;
            s->builtEnd += span;
            start = 0.0f;
            break;
    }
    s->lastStart = start;
    s->builtEnd = std::fmax(s->builtEnd, start + span);
    s->items.push_back({start, child, {}, false});
    return true;
}

bool TweenCore::AddCallback(TweenKey seq, std::function<void()> callback, float at, bool append) {
    TweenNode* s = Buildable(seq);
    // An empty callback is refused because items use emptiness to tell a child from a callback.
    // lastStart is left alone, so a later Join still lines up with the last tween.
    if (!s || !callback) return false;
    const float start = append ? s->builtEnd : std::fmax(0.0f, at);
    s->builtEnd = std::fmax(s->builtEnd, start);
    s->items.push_back({start, {}, std::move(callback), false});
    return true;
}

bool TweenCore::AddInterval(TweenKey seq, float seconds, bool prepend) {
    TweenNode* s = Buildable(seq);
    if (!s || seconds <= 0.0f) return false;
    if (prepend) {
        for (SequenceItem& item : s->items) item.start += seconds;
        // Shifted with the items, so Join keeps pointing at the same tween.
        s->lastStart += seconds;
    }
    s->builtEnd += seconds;
    return true;
}

// Refuses children of a sequence, whose timeline was laid out from their length. A negative
// newDuration keeps the present one.
bool TweenCore::ChangeEnd(TweenKey key, const TweenValue& value, float newDuration, bool snapStart) {
    TweenNode* n = Find(key);
    if (!n || !n->track || n->parent != kNoNode) return false;
    if (!n->track->SetEnd(value, snapStart && n->started)) return false;
    // The new end is absolute from here on, even if the tween was set up as relative.
    n->relative = false;
    if (newDuration >= 0.0f) n->duration = newDuration;
    if (n->started) {
        // A running tween plays again from its first loop without repeating the delay or onStart.
        n->completedLoops = 0;
        n->loopPos = 0.0f;
        n->complete = false;
    }
    return true;
}

}  // namespace engine::detail
