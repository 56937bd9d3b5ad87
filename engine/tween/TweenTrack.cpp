/*
 * Builds the tracks that write tweened values through a getter and setter pair. Capture stores the
 * start, then each Apply works out the value afresh from stored state and hands it to the setter,
 * so no error builds up between frames. Capture therefore has to come before Apply, unless the
 * start was set explicitly. Value tracks follow eased progress, punch and shake tracks add an
 * offset driven by raw time, and jump tracks use both. The track classes are private here, and
 * callers reach them through the Make functions.
 */
#include "engine/tween/TweenTrack.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::detail {

namespace {

template <class T>
T Interpolate(const T& a, const T& b, float e, int increments) {
    const T change = b - a;
    return a + change * (e + static_cast<float>(increments));
}

// Chosen over the template for ints, so that the change is rounded and not truncated: 0 to 10 at e
// = 0.26 is 2.6 and writes 3.
int Interpolate(int a, int b, float e, int increments) {
    const float change = static_cast<float>(b - a);
    return a + Mathf::RoundToInt(change * (e + static_cast<float>(increments)));
}

// Increments are ignored, so every incremental loop repeats the same arc. The unclamped slerp lets
// eases that leave [0, 1] overshoot.
Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float e, int /*increments*/) {
    return Quaternion::SlerpUnclamped(a, b, e);
}

float Span(float a, float b) {
    return std::fabs(b - a);
}
float Span(int a, int b) {
    return static_cast<float>(std::abs(b - a));
}
float Span(Vector2 a, Vector2 b) {
    return (b - a).magnitude();
}
float Span(Vector3 a, Vector3 b) {
    return (b - a).magnitude();
}
// Alpha counts like the other channels, so a pure fade still has a distance.
float Span(Color a, Color b) {
    const Color d = b - a;
    return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
}
float Span(Quaternion a, Quaternion b) {
    return Quaternion::Angle(a, b);
}

template <class T>
T Offset(const T& base, const T& by) {
    return base + by;
}
// Rotations compose by multiplication, and the order matters: the base stays on the left.
Quaternion Offset(const Quaternion& base, const Quaternion& by) {
    return base * by;
}

// Two flags guard values that were set early: explicitStart_ keeps Capture from rereading the
// start, and fromResolved_ marks the end as absolute so that Capture does not add the start to it.
template <class T>
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(std::function<T()> g, std::function<void(T)> s, T end)
        : get_(std::move(g)), set_(std::move(s)), end_(end) {}

    // A relative end is resolved in place: start 3 and end 2 become end 5. A second relative
    // Capture would add the start again.
    void Capture(bool relative) override {
        if (!explicitStart_) start_ = get_ ? get_() : T{};
        if (relative && !fromResolved_) end_ = Offset(start_, end_);
    }
    void Apply(float e, float /*t*/, int increments) override {
        if (set_) set_(Interpolate(start_, end_, e, increments));
    }
    // A relative end is still a bare offset until Capture has run, so the distance is right only
    // after that.
    float Distance() const override { return Span(start_, end_); }

    // With a current value of 10 and an end of 4, the tween runs from 4 to 10, or from 14 to 10
    // when relative. The start is worked out first because the next line overwrites end_.
    void FromCurrent(bool relative) override {
        const T current = get_ ? get_() : T{};
        start_ = relative ? Offset(current, end_) : end_;
        end_ = current;
        explicitStart_ = fromResolved_ = true;
        if (set_) set_(start_);
    }
    // The variant must hold exactly T, so an int is refused by a float track. A relative start is
    // measured from the current value: 10 with an offset of 2 starts at 12, and a relative end of
    // 5 then resolves to 17 in Capture.
    bool SetStart(const TweenValue& v, bool relative, bool apply) override {
        const T* value = std::get_if<T>(&v);
        if (!value) return false;
        start_ = relative ? Offset(get_ ? get_() : T{}, *value) : *value;
        explicitStart_ = true;
        if (apply && set_) set_(start_);
        return true;
    }
    bool SetEnd(const TweenValue& v, bool snapStart) override {
        const T* value = std::get_if<T>(&v);
        if (!value) return false;
        end_ = *value;
        fromResolved_ = true;  // an absolute end from now on
        // Marking the start explicit stops a later Capture from replacing it. Without a getter the
        // old start stays.
        if (snapStart && get_) {
            start_ = get_();
            explicitStart_ = true;
        }
        return true;
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
    bool explicitStart_ = false;
    bool fromResolved_ = false;
};

// Shared by the punch, shake and jump tracks: a base captured at start plus an offset curve.
class OffsetTrack : public TweenTrack {
public:
    OffsetTrack(std::function<Vector3()> g, std::function<void(Vector3)> s)
        : get_(std::move(g)), set_(std::move(s)) {}
    void Capture(bool /*relative*/) override { base_ = get_ ? get_() : Vector3{}; }
    // Adds to the captured base, not to the live value, so the track's own writes never feed back
    // into the offset.
    void Apply(float e, float t, int /*increments*/) override {
        if (set_) set_(base_ + OffsetAt(e, t));
    }

protected:
    virtual Vector3 OffsetAt(float e, float t) const = 0;
    Vector3 base_;

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
};

class PunchTrack final : public OffsetTrack {
public:
    // A vibrato of zero or less gives half a sine cycle, a single swing out and back that never
    // crosses the base.
    PunchTrack(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 strength, int vibrato,
               float elasticity)
        : OffsetTrack(std::move(g), std::move(s)),
          strength_(strength),
          cycles_(vibrato > 0 ? static_cast<float>(vibrato) : 0.5f),
          elasticity_(Mathf::Clamp01(elasticity)) {}
    float Distance() const override { return strength_.magnitude(); }

protected:
    // The raw time drives the curve so that every punch ends exactly on its base.
    Vector3 OffsetAt(float /*e*/, float t) const override {
        if (t <= 0.0f || t >= 1.0f) return {};
        float wave = std::sin(2.0f * Mathf::PI * cycles_ * t);
        // Negative half waves are the swings past the base. With 10 cycles and elasticity 0.5, t =
        // 0.025 gives 0.975 of the strength and t = 0.075 gives -0.4625. Elasticity 0 flattens
        // these swings.
        if (wave < 0.0f) wave *= elasticity_;
        return strength_ * (wave * (1.0f - t));
    }

private:
    Vector3 strength_;
    float cycles_;
    float elasticity_;
};

// All directions are drawn in the constructor, so Apply is repeatable for a given t and the same
// seed gives the same shake.
class ShakeTrack final : public OffsetTrack {
public:
    ShakeTrack(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 strength, int vibrato,
               float randomness, bool fadeOut, uint32_t seed)
        : OffsetTrack(std::move(g), std::move(s)), strength_(strength), fadeOut_(fadeOut) {
        const int jolts = vibrato < 1 ? 1 : vibrato;
        points_.reserve(static_cast<size_t>(jolts) + 1);
        // Xorshift never leaves a zero state, and RandomUnit would then reject (-1, -1, -1)
        // forever, so a zero seed is replaced.
        uint32_t state = seed ? seed : 0x9e3779b9u;
        // Maps degrees to the weight of the random part: 0 reverses the direction exactly on each
        // jolt, 90 weighs both parts equally, and 180 doubles the random one.
        const float spread = Mathf::Clamp(randomness, 0.0f, 180.0f) / 90.0f;
        Vector3 dir = RandomUnit(state);
        points_.push_back({});
        for (int i = 1; i < jolts; ++i) {
            dir = (-dir + RandomUnit(state) * spread).normalized();
            // The two parts can cancel out and leave no usable direction, so a result well short
            // of unit length is drawn again.
            if (dir.sqrMagnitude() < 0.5f) dir = RandomUnit(state);
            points_.push_back(dir);
        }
        points_.push_back({});  // ends on the base
    }
    float Distance() const override { return strength_.magnitude(); }

protected:
    // Blends linearly between neighbouring points. With 11 points, t = 0.25 gives p = 2.5, halfway
    // from point 2 to point 3, scaled by 0.75 when fading out.
    Vector3 OffsetAt(float /*e*/, float t) const override {
        if (t <= 0.0f || t >= 1.0f) return {};
        const float steps = static_cast<float>(points_.size() - 1);
        const float p = t * steps;
        const size_t i = static_cast<size_t>(p);
        const Vector3 a = points_[i];
        const Vector3 b = points_[i + 1 < points_.size() ? i + 1 : i];
        const Vector3 dir = Vector3::LerpUnclamped(a, b, p - static_cast<float>(i));
        // Strength scales per axis, so (1, 0, 0) shakes along X only.
        return Vector3::Scale(dir, strength_) * (fadeOut_ ? 1.0f - t : 1.0f);
    }

private:
    // Keeps the top 24 bits, which a float holds exactly, so the result is in [0, 1) and never
    // rounds up to 1.
    static float Next(uint32_t& state) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    // Draws from a cube and rejects points outside the unit ball, which would favour the corners,
    // and points too near zero to normalize well. The braces fix the order of the three draws, so
    // a seed always replays alike.
    static Vector3 RandomUnit(uint32_t& state) {
        for (;;) {
            Vector3 v{Next(state) * 2.0f - 1.0f, Next(state) * 2.0f - 1.0f, Next(state) * 2.0f - 1.0f};
            const float m = v.sqrMagnitude();
            if (m > 1e-4f && m <= 1.0f) return v.normalized();
        }
    }

    Vector3 strength_;
    bool fadeOut_;
    std::vector<Vector3> points_;
};

class JumpTrack final : public TweenTrack {
public:
    JumpTrack(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float power,
              int numJumps)
        : get_(std::move(g)),
          set_(std::move(s)),
          end_(end),
          power_(power),
          jumps_(numJumps < 1 ? 1 : numJumps) {}
    void Capture(bool relative) override {
        start_ = get_ ? get_() : Vector3{};
        if (relative) end_ = start_ + end_;
    }
    // The path follows the ease; the hops follow raw time so each arc keeps its shape.
    void Apply(float e, float t, int /*increments*/) override {
        Vector3 p = Vector3::LerpUnclamped(start_, end_, e);
        const float phase = t * static_cast<float>(jumps_);
        const float f = phase - std::floor(phase);
        // A parabola that peaks at `power_` when f = 0.5. With 2 jumps, t = 0.25 is the top of the
        // first hop and t = 0.5 touches the path between hops.
        if (t > 0.0f && t < 1.0f) p.y += power_ * 4.0f * f * (1.0f - f);
        if (set_) set_(p);
    }
    // Straight-line distance; the height of the hops does not count.
    float Distance() const override { return (end_ - start_).magnitude(); }
    bool SetEnd(const TweenValue& v, bool snapStart) override {
        const Vector3* value = std::get_if<Vector3>(&v);
        if (!value) return false;
        end_ = *value;
        if (snapStart && get_) start_ = get_();
        return true;
    }

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    Vector3 start_;
    Vector3 end_;
    float power_;
    int jumps_;
};

}  // namespace

// One overload per value kind. A new kind needs its own here, as ValueTrack cannot be named
// outside this file.
std::unique_ptr<TweenTrack> MakeValueTrack(std::function<float()> g, std::function<void(float)> s,
                                           float end) {
    return std::make_unique<ValueTrack<float>>(std::move(g), std::move(s), end);
}
std::unique_ptr<TweenTrack> MakeValueTrack(std::function<int()> g, std::function<void(int)> s, int end) {
    return std::make_unique<ValueTrack<int>>(std::move(g), std::move(s), end);
}
std::unique_ptr<TweenTrack> MakeValueTrack(std::function<Vector2()> g, std::function<void(Vector2)> s,
                                           Vector2 end) {
    return std::make_unique<ValueTrack<Vector2>>(std::move(g), std::move(s), end);
}
std::unique_ptr<TweenTrack> MakeValueTrack(std::function<Vector3()> g, std::function<void(Vector3)> s,
                                           Vector3 end) {
    return std::make_unique<ValueTrack<Vector3>>(std::move(g), std::move(s), end);
}
std::unique_ptr<TweenTrack> MakeValueTrack(std::function<Color()> g, std::function<void(Color)> s,
                                           Color end) {
    return std::make_unique<ValueTrack<Color>>(std::move(g), std::move(s), end);
}
std::unique_ptr<TweenTrack> MakeValueTrack(std::function<Quaternion()> g, std::function<void(Quaternion)> s,
                                           Quaternion end) {
    return std::make_unique<ValueTrack<Quaternion>>(std::move(g), std::move(s), end);
}

std::unique_ptr<TweenTrack> MakePunchTrack(std::function<Vector3()> g, std::function<void(Vector3)> s,
                                           Vector3 strength, int vibrato, float elasticity) {
    return std::make_unique<PunchTrack>(std::move(g), std::move(s), strength, vibrato, elasticity);
}

std::unique_ptr<TweenTrack> MakeShakeTrack(std::function<Vector3()> g, std::function<void(Vector3)> s,
                                           Vector3 strength, int vibrato, float randomness, bool fadeOut,
                                           uint32_t seed) {
    return std::make_unique<ShakeTrack>(std::move(g), std::move(s), strength, vibrato, randomness, fadeOut,
                                        seed);
}

std::unique_ptr<TweenTrack> MakeJumpTrack(std::function<Vector3()> g, std::function<void(Vector3)> s,
                                          Vector3 end, float power, int numJumps) {
    return std::make_unique<JumpTrack>(std::move(g), std::move(s), end, power, numJumps);
}

}  // namespace engine::detail
