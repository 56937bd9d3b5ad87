#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

// Tweens of a transform on the engine's scheduler. Each is owned by the transform and targets it, so
// destroying the object drops them silently and Tween::Kill(&transform) stops them. `snapping` rounds
// written positions to whole units. Rotations take the short way to their end.
namespace engine::Tween {

TweenHandle DOMove(Transform& t, Vector3 to, float duration, bool snapping = false);
TweenHandle DOMoveX(Transform& t, float to, float duration, bool snapping = false);
TweenHandle DOMoveY(Transform& t, float to, float duration, bool snapping = false);
TweenHandle DOMoveZ(Transform& t, float to, float duration, bool snapping = false);
TweenHandle DOLocalMove(Transform& t, Vector3 to, float duration, bool snapping = false);
TweenHandle DOLocalMoveX(Transform& t, float to, float duration, bool snapping = false);
TweenHandle DOLocalMoveY(Transform& t, float to, float duration, bool snapping = false);
TweenHandle DOLocalMoveZ(Transform& t, float to, float duration, bool snapping = false);

// Local scale.
TweenHandle DOScale(Transform& t, Vector3 to, float duration);
TweenHandle DOScale(Transform& t, float to, float duration);
TweenHandle DOScaleX(Transform& t, float to, float duration);
TweenHandle DOScaleY(Transform& t, float to, float duration);
TweenHandle DOScaleZ(Transform& t, float to, float duration);

// Euler angles in degrees.
TweenHandle DORotate(Transform& t, Vector3 eulerTo, float duration);
TweenHandle DOLocalRotate(Transform& t, Vector3 eulerTo, float duration);
TweenHandle DORotateQuaternion(Transform& t, Quaternion to, float duration);
TweenHandle DOLocalRotateQuaternion(Transform& t, Quaternion to, float duration);
// Turns to face a world point, aimed when the tween starts.
TweenHandle DOLookAt(Transform& t, Vector3 worldPoint, float duration, Vector3 up = Vector3::up());

// Punches and shakes act on local position, local scale and local Euler angles and end where they began.
TweenHandle DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f, bool snapping = false);
TweenHandle DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);
TweenHandle DOPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
TweenHandle DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
TweenHandle DOShakePosition(Transform& t, float duration, float strength = 1.0f, int vibrato = 10,
                            float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
TweenHandle DOShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                         float randomness = 90.0f, bool fadeOut = true);
TweenHandle DOShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);

// Hops to a world (or local) position along arcs of height `jumpPower`.
TweenHandle DOJump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration,
                   bool snapping = false);
TweenHandle DOLocalJump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration,
                        bool snapping = false);

}  // namespace engine::Tween
