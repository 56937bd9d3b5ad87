/*
 * Declares the node storage that handles reach by key, and the core that steps it. Tweens and
 * sequences share one node type, told apart by kind: a sequence lists its children by key in
 * items, and a child names its sequence by index in parent. Handles look a node up with Find,
 * write options straight into its fields, and go through the core to kill, complete or build
 * sequences.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenTrack.h"

namespace engine::detail {

// As a parent value this marks a top-level tween; handles test for it before they allow pausing,
// endless loops or a speed base.
inline constexpr uint32_t kNoNode = 0xffffffffu;

// Nodes start at generation 1, so a default key, with generation 0, does not match a fresh node.
struct TweenKey {
    uint32_t index = kNoNode;
    uint32_t generation = 0;
};

enum class NodeKind : uint8_t { Tweener, Sequence };

// A sequence entry: a child tween or a callback at `start` on the sequence's timeline.
struct SequenceItem {
    float start = 0.0f;
    TweenKey child;
    std::function<void()> callback;
    bool fired = false;
};

struct TweenNode {
    uint32_t generation = 1;
    bool used = false;
    bool killed = false;
    NodeKind kind = NodeKind::Tweener;
    Ref<Object> owner;
    // Not owned: a bare pointer that keeps nothing alive.
    const void* target = nullptr;
    std::string id;
    uint32_t parent = kNoNode;

    float duration = 0.0f;  // one loop; a speed while `speedBased` and not started
    // Handles clamp it to 0 or more and leave it alone once the wait has begun.
    float delay = 0.0f;
    Ease ease = Ease::Unset;
    float overshoot = kDefaultOvershoot;
    float period = 0.0f;
    int loops = 1;  // -1: without end
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool speedBased = false;
    bool unscaled = false;

    bool playing = true;
    bool started = false;
    bool startFired = false;
    bool complete = false;
    float delayElapsed = 0.0f;
    int completedLoops = 0;
    float loopPos = 0.0f;

    std::vector<SequenceItem> items;
    float builtEnd = 0.0f;
    float lastStart = 0.0f;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    // Can be null, so handles test it before changing the start value.
    std::unique_ptr<TweenTrack> track;
};

// Storage and stepping of every tween of one scheduler. Nodes live in a deque so callbacks that create
// tweens never move a node that is being stepped; killed nodes are recycled only between operations.
class TweenCore {
public:
    using Callback = std::function<void()> TweenNode::*;

    TweenKey Create(NodeKind kind, Ref<Object> owner, std::unique_ptr<TweenTrack> track, float duration);
    TweenNode* Find(TweenKey key);
    const TweenNode* Find(TweenKey key) const;

    void Update(float dt, float unscaledDt);
    void Kill(TweenKey key, bool complete);
    void Complete(TweenKey key);
    int KillMatching(const std::function<bool(const TweenNode&)>& match, bool complete);
    bool AnyMatching(const std::function<bool(const TweenNode&)>& match) const;
    int ActiveCount() const;

    // Crosses the handle header as an int, because TweenCore is only forward declared there.
    enum class Placement { Append, Join, Insert, Prepend };
    bool Add(TweenKey seq, TweenKey child, Placement where, float at);
    bool AddCallback(TweenKey seq, std::function<void()> callback, float at, bool append);
    bool AddInterval(TweenKey seq, float seconds, bool prepend);

    // Restarts the current loop from its start with a new end value.
    bool ChangeEnd(TweenKey key, const TweenValue& value, float newDuration, bool snapStart);

    // Counts the delay too; a handle subtracts it, so a Span of 7 with a delay of 1 reads as a
    // duration of 6.
    float Span(const TweenNode& n) const;
    // Includes the delay already waited, which Elapsed takes off again.
    float Position(const TweenNode& n) const;

    Ease defaultEase = Ease::OutQuad;
    std::function<void(const char*)> reportError;
    uint32_t nextSeed = 1;

private:
    struct Depth;
    bool Advance(uint32_t index, float delta, bool fire);
    bool AdvanceTweener(uint32_t index, float delta, bool fire);
    bool AdvanceSequence(uint32_t index, float delta, bool fire);
    bool Segment(uint32_t index, float from, float to, bool backward, bool fire);
    // Takes delta by reference, so it can change how much time the caller goes on with.
    bool Begin(uint32_t index, float& delta, bool fire);
    void Startup(TweenNode& n);
    void ApplyAt(TweenNode& n, int loop, float t);
    void Rewind(uint32_t index);
    void PlaceChild(uint32_t index, float pos);
    float SequenceLength(const TweenNode& n) const;
    bool Fire(uint32_t index, Callback which);
    bool Live(uint32_t index, uint32_t generation);
    void KillNode(uint32_t index, bool silent);
    void FinishIfComplete(uint32_t index);
    TweenNode* Buildable(TweenKey seq);
    void Recycle();

    std::deque<TweenNode> nodes_;
    std::vector<uint32_t> free_;
    std::vector<TweenKey> top_;
    std::vector<uint32_t> dead_;
    int depth_ = 0;
    bool updating_ = false;
};

}  // namespace engine::detail
