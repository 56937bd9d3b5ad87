/*
 * Each late update turns the object part of the way towards its target. The direction is converted
 * into the parent's space, split into pitch and yaw, clamped to the limits and blended with the
 * current local rotation.
 */
#include "world/granny/SmoothLimitedRotation.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

using engine::Quaternion;
using engine::Vector3;

namespace {
// Into (-180, 180].
float Wrap(float degrees) {
    // The remainder keeps the sign of its input, so both sides need correcting: 350 becomes -10
    // and -270 becomes 90.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}
}  // namespace

void SmoothLimitedRotation::Reflect(engine::TypeBuilder<SmoothLimitedRotation>& r) {
    r.Field("target", &SmoothLimitedRotation::target)
        .Field("rotationSpeed", &SmoothLimitedRotation::rotationSpeed)
        .Field("yawLimits", &SmoothLimitedRotation::yawLimits)
        .Field("pitchLimits", &SmoothLimitedRotation::pitchLimits);
}

void SmoothLimitedRotation::OnLateUpdate() {
    if (!target) return;
    engine::Transform* t = transform();
    const Vector3 toTarget = target->position() - t->position();
    // A target at the same position gives no direction to look in.
    if (toTarget.sqrMagnitude() < 1e-12f) return;
    Quaternion look = Quaternion::LookRotation(toTarget);
    if (const engine::Transform* parent = t->parent()) look = Quaternion::Inverse(parent->rotation()) * look;
    const Vector3 euler = look.eulerAngles();
    // Without the wrap, a slight tilt reported as 350 would clamp to 45 instead of staying at -10.
    const float pitch = std::clamp(Wrap(euler.x), pitchLimits.x, pitchLimits.y);
    const float yaw = std::clamp(Wrap(euler.y), yawLimits.x, yawLimits.y);
    const Quaternion goal = Quaternion::Euler(pitch, yaw, 0.0f);
    // The step is a share of the remaining turn, 0.1 at speed 5 and a 0.02 second frame, so the
    // motion slows as it nears the goal.
    t->SetLocalRotation(
        Quaternion::Slerp(t->localRotation(), goal, engine::Time::deltaTime() * rotationSpeed));
}

HC_REGISTER_TYPE(SmoothLimitedRotation, engine::Behaviour)
