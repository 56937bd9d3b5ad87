#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenValue.h"

namespace engine::detail {

// What a tween writes: reads its start through a getter and writes through a setter. Owned by one tween.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    // Captures the start value when the tween first starts; a relative end becomes start + end.
    virtual void Capture(bool relative) = 0;
    // Writes the value for eased progress `e` (may leave [0, 1]) at raw progress `t` of loop `increments`
    // (non-zero only for incremental loops).
    virtual void Apply(float e, float t, int increments) = 0;
    // Distance from start to end, for speed-based durations.
    virtual float Distance() const = 0;
    // From(): swaps so the tween runs from its end value to the current one, and writes the new start now.
    virtual void FromCurrent(bool relative) { (void)relative; }
    // From(value): an explicit start value. False when the value has the wrong type.
    virtual bool SetStart(const TweenValue& v, bool relative, bool apply) {
        (void)v, (void)relative, (void)apply;
        return false;
    }
    // New absolute end; `snapStart` rereads the start from the getter. False for a wrong type.
    virtual bool SetEnd(const TweenValue& v, bool snapStart) {
        (void)v, (void)snapStart;
        return false;
    }
};

std::unique_ptr<TweenTrack> MakeValueTrack(std::function<float()> g, std::function<void(float)> s, float end);
std::unique_ptr<TweenTrack> MakeValueTrack(std::function<int()> g, std::function<void(int)> s, int end);
std::unique_ptr<TweenTrack> MakeValueTrack(std::function<Vector2()> g, std::function<void(Vector2)> s,
                                           Vector2 end);
std::unique_ptr<TweenTrack> MakeValueTrack(std::function<Vector3()> g, std::function<void(Vector3)> s,
                                           Vector3 end);
std::unique_ptr<TweenTrack> MakeValueTrack(std::function<Color()> g, std::function<void(Color)> s, Color end);
std::unique_ptr<TweenTrack> MakeValueTrack(std::function<Quaternion()> g, std::function<void(Quaternion)> s,
                                           Quaternion end);

// Offsets a captured base by a decaying oscillation along `strength` (vibrato: oscillations; elasticity 0..1:
// how far it swings back past the base).
std::unique_ptr<TweenTrack> MakePunchTrack(std::function<Vector3()> g, std::function<void(Vector3)> s,
                                           Vector3 strength, int vibrato, float elasticity);
// Offsets a captured base by random jolts within `strength` (vibrato: jolts; randomness 0..180 degrees of
// turn between jolts), fading out when asked.
std::unique_ptr<TweenTrack> MakeShakeTrack(std::function<Vector3()> g, std::function<void(Vector3)> s,
                                           Vector3 strength, int vibrato, float randomness, bool fadeOut,
                                           uint32_t seed);
// Moves from the start to `end` while hopping `numJumps` arcs of height `power` along Y.
std::unique_ptr<TweenTrack> MakeJumpTrack(std::function<Vector3()> g, std::function<void(Vector3)> s,
                                          Vector3 end, float power, int numJumps);

}  // namespace engine::detail
