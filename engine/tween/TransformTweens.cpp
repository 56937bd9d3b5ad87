/*
 * Builds tweens that move, scale, turn, punch, shake or make a Transform jump. The public
 * functions pick a property and pass it to a shared helper, which wraps it in a getter and a
 * setter and hands both to the current TweenScheduler. Without a scheduler the helpers return an
 * empty handle and the transform is left alone. The closures hold the transform by reference, so
 * they depend on it also being passed as the tween's owner. It is set as the target as well, which
 * is how a tween can later be found by object.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>

#include "engine/object/Transform.h"

namespace engine::Tween {

namespace {

// Position, local position, scale or local Euler angles of a transform, read and written whole.
struct Channel {
    // Plain function pointers rather than std::function: the lambdas below capture nothing, so
    // they convert to these, the channels can be constexpr, and copying one into a closure is
    // cheap.
    Vector3 (*get)(const Transform&);
    void (*set)(Transform&, Vector3);
};

constexpr Channel kPosition{[](const Transform& t) { return t.position(); },
                            [](Transform& t, Vector3 v) { t.SetPosition(v); }};
constexpr Channel kLocalPosition{[](const Transform& t) { return t.localPosition(); },
                                 [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }};
constexpr Channel kScale{[](const Transform& t) { return t.localScale(); },
                         [](Transform& t, Vector3 v) { t.SetLocalScale(v); }};
constexpr Channel kLocalEuler{[](const Transform& t) { return t.localEulerAngles(); },
                              [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); }};

// std::round takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
Vector3 Snap(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

// The transform is the owner: the scheduler never calls these once it is destroyed.
std::function<Vector3()> Getter(Transform& t, Channel c) {
    // The channel is copied because the parameter is gone by the time the tween runs; only the
    // transform is held by reference.
    return [&t, c] { return c.get(t); };
}
// Rounding touches only what is written. The incoming value stays fractional, so slow movement
// still adds up to the next whole unit instead of sticking.
std::function<void(Vector3)> Setter(Transform& t, Channel c, bool snapping) {
    return [&t, c, snapping](Vector3 v) { c.set(t, snapping ? Snap(v) : v); };
}

// Writes all three components at every step, so it overwrites what an Axis tween running on the
// same channel has written.
TweenHandle Whole(Transform& t, Channel c, Vector3 to, float duration, bool snapping) {
    TweenScheduler* s = TweenScheduler::Current();
    if (!s) return {};
    return s->To<Vector3>(&t, Getter(t, c), Setter(t, c, snapping), to, duration).SetTarget(&t);
}

// One axis; the other two are read fresh at every write so tweens of different axes combine.
TweenHandle Axis(Transform& t, Channel c, int axis, float to, float duration, bool snapping) {
    TweenScheduler* s = TweenScheduler::Current();
    if (!s) return {};
    // The index picks the component: 0 is x, 1 is y and 2 is z.
    auto get = [&t, c, axis] { return c.get(t)[axis]; };
    auto set = [&t, c, axis, snapping](float v) {
        // If x and y are tweened together from (0, 0, 0) and the x tween has just written 3, the y
        // tween reads (3, 0, 0) here and keeps that 3. A vector saved at the start would put x
        // back to 0. Snapping rounds this axis alone.
        Vector3 w = c.get(t);
        w[axis] = snapping ? std::round(v) : v;
        c.set(t, w);
    };
    return s->To<float>(&t, get, set, to, duration).SetTarget(&t);
}

// Interpolates quaternions rather than Euler angles, so the end is an orientation and not a number
// of turns. World or local space is chosen once, when the tween is made.
TweenHandle Turn(Transform& t, bool local, Quaternion to, float duration) {
    TweenScheduler* s = TweenScheduler::Current();
    if (!s) return {};
    // Declared with their full types because the lambdas of the two branches have different types.
    std::function<Quaternion()> get;
    std::function<void(Quaternion)> set;
    if (local) {
        get = [&t] { return t.localRotation(); };
        set = [&t](Quaternion q) { t.SetLocalRotation(q); };
    } else {
        get = [&t] { return t.rotation(); };
        set = [&t](Quaternion q) { t.SetRotation(q); };
    }
    return s->To<Quaternion>(&t, std::move(get), std::move(set), to, duration).SetTarget(&t);
}

// Aims when the tween starts, so a look-at that waits out a delay faces the point from where it stands.
class LookAtTrack final : public detail::TweenTrack {
public:
    LookAtTrack(Transform& t, Vector3 point, Vector3 up) : t_(t), point_(point), up_(up) {}
    void Capture(bool /*relative*/) override {
        // Runs from TweenCore's Startup, after any delay. Apply and Distance use the two rotations
        // set here, so they mean nothing before this call. The relative flag has no effect, since
        // the aim is a world point.
        start_ = t_.rotation();
        const Vector3 dir = point_ - t_.position();
        // A point closer than about 0.00001 units gives no usable direction, so the transform
        // keeps its present rotation and the tween turns nothing.
        end_ = dir.sqrMagnitude() > 1e-10f ? Quaternion::LookRotation(dir, up_) : start_;
    }
    // Unclamped, because Back and Elastic eases pass progress below 0 or above 1 and the turn has
    // to swing past its end. The increment count is ignored, so an Incremental loop repeats the
    // same turn as Restart does.
    void Apply(float e, float /*t*/, int /*increments*/) override {
        t_.SetRotation(Quaternion::SlerpUnclamped(start_, end_, e));
    }
    // For a speed-based tween, Startup divides this angle by the speed to get the duration.
    float Distance() const override { return Quaternion::Angle(start_, end_); }

private:
    Transform& t_;
    Vector3 point_;
    Vector3 up_;
    Quaternion start_;
    Quaternion end_;
};

// The getter and setter work on the whole vector, so a punch on a channel competes with other
// tweens writing that channel.
TweenHandle PunchOf(Transform& t, Channel c, Vector3 punch, float duration, int vibrato, float elasticity,
                    bool snapping) {
    TweenScheduler* s = TweenScheduler::Current();
    if (!s) return {};
    return s->Punch(&t, Getter(t, c), Setter(t, c, snapping), punch, duration, vibrato, elasticity)
        .SetTarget(&t);
}

// Takes the duration before the strength, unlike PunchOf and JumpOf, where the vector comes first.
TweenHandle ShakeOf(Transform& t, Channel c, float duration, Vector3 strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
    TweenScheduler* s = TweenScheduler::Current();
    if (!s) return {};
    return s
        ->Shake(&t, Getter(t, c), Setter(t, c, snapping), duration, strength, vibrato, randomness, fadeOut)
        .SetTarget(&t);
}

TweenHandle JumpOf(Transform& t, Channel c, Vector3 to, float jumpPower, int numJumps, float duration,
                   bool snapping) {
    TweenScheduler* s = TweenScheduler::Current();
    if (!s) return {};
    return s->Jump(&t, Getter(t, c), Setter(t, c, snapping), to, jumpPower, numJumps, duration).SetTarget(&t);
}

}  // namespace

TweenHandle DOMove(Transform& t, Vector3 to, float duration, bool snapping) {
    return Whole(t, kPosition, to, duration, snapping);
}
TweenHandle DOMoveX(Transform& t, float to, float duration, bool snapping) {
    return Axis(t, kPosition, 0, to, duration, snapping);
}
TweenHandle DOMoveY(Transform& t, float to, float duration, bool snapping) {
    return Axis(t, kPosition, 1, to, duration, snapping);
}
TweenHandle DOMoveZ(Transform& t, float to, float duration, bool snapping) {
    return Axis(t, kPosition, 2, to, duration, snapping);
}
TweenHandle DOLocalMove(Transform& t, Vector3 to, float duration, bool snapping) {
    return Whole(t, kLocalPosition, to, duration, snapping);
}
TweenHandle DOLocalMoveX(Transform& t, float to, float duration, bool snapping) {
    return Axis(t, kLocalPosition, 0, to, duration, snapping);
}
TweenHandle DOLocalMoveY(Transform& t, float to, float duration, bool snapping) {
    return Axis(t, kLocalPosition, 1, to, duration, snapping);
}
TweenHandle DOLocalMoveZ(Transform& t, float to, float duration, bool snapping) {
    return Axis(t, kLocalPosition, 2, to, duration, snapping);
}

// Scale is never snapped: whole-unit rounding would turn 0.4 into 0 and make the object vanish.
TweenHandle DOScale(Transform& t, Vector3 to, float duration) {
    return Whole(t, kScale, to, duration, false);
}
TweenHandle DOScale(Transform& t, float to, float duration) {
    return Whole(t, kScale, Vector3{to, to, to}, duration, false);
}
TweenHandle DOScaleX(Transform& t, float to, float duration) {
    return Axis(t, kScale, 0, to, duration, false);
}
TweenHandle DOScaleY(Transform& t, float to, float duration) {
    return Axis(t, kScale, 1, to, duration, false);
}
TweenHandle DOScaleZ(Transform& t, float to, float duration) {
    return Axis(t, kScale, 2, to, duration, false);
}

// The angles become one orientation at the call. From an unrotated start, {0, 360, 0} describes
// the same orientation, so the object does not spin.
TweenHandle DORotate(Transform& t, Vector3 eulerTo, float duration) {
    return Turn(t, false, Quaternion::Euler(eulerTo), duration);
}
TweenHandle DOLocalRotate(Transform& t, Vector3 eulerTo, float duration) {
    return Turn(t, true, Quaternion::Euler(eulerTo), duration);
}
TweenHandle DORotateQuaternion(Transform& t, Quaternion to, float duration) {
    return Turn(t, false, to, duration);
}
TweenHandle DOLocalRotateQuaternion(Transform& t, Quaternion to, float duration) {
    return Turn(t, true, to, duration);
}

// Needs its own track because the end rotation depends on where the transform stands when the
// tween starts, which a fixed end value cannot express.
TweenHandle DOLookAt(Transform& t, Vector3 worldPoint, float duration, Vector3 up) {
    TweenScheduler* s = TweenScheduler::Current();
    if (!s) return {};
    return s->Start(&t, std::make_unique<LookAtTrack>(t, worldPoint, up), duration).SetTarget(&t);
}

// Works on the local position, so a moving parent still carries the object during the punch.
TweenHandle DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity,
                            bool snapping) {
    return PunchOf(t, kLocalPosition, punch, duration, vibrato, elasticity, snapping);
}
TweenHandle DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return PunchOf(t, kScale, punch, duration, vibrato, elasticity, false);
}
TweenHandle DOPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return PunchOf(t, kLocalEuler, punch, duration, vibrato, elasticity, false);
}

TweenHandle DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    return ShakeOf(t, kLocalPosition, duration, strength, vibrato, randomness, snapping, fadeOut);
}
TweenHandle DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    return ShakeOf(t, kLocalPosition, duration, Vector3{strength, strength, strength}, vibrato, randomness,
                   snapping, fadeOut);
}
TweenHandle DOShakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    return ShakeOf(t, kScale, duration, strength, vibrato, randomness, false, fadeOut);
}
TweenHandle DOShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return ShakeOf(t, kLocalEuler, duration, strength, vibrato, randomness, false, fadeOut);
}

// Works on the world position, while DOLocalJump reads and writes relative to the parent.
TweenHandle DOJump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration, bool snapping) {
    return JumpOf(t, kPosition, to, jumpPower, numJumps, duration, snapping);
}
TweenHandle DOLocalJump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration,
                        bool snapping) {
    return JumpOf(t, kLocalPosition, to, jumpPower, numJumps, duration, snapping);
}

}  // namespace engine::Tween
