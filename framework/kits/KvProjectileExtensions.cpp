/*
 * Launches a rigid body at a target by one of two ways, picked by comparing heights. A body level
 * with or below the target gets a velocity solved for a chosen flight time; a higher one gets a
 * force sized to act for one physics step, so that it covers the horizontal gap while it falls.
 */
#include "framework/kits/KvProjectileExtensions.h"

#include <cmath>
#include <stdexcept>

#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"

using engine::Vector3;

void KvProjectileExtensions::LaunchProjectile(engine::RigidBody& rb, const engine::Transform& target,
                                              float reachTime) {
    // Signed vertical gravity, negative when it pulls down; both branches rely on that sign.
    const float g = engine::Physics::gravity().y;
    const Vector3 b = rb.transform()->position();
    const Vector3 t = target.position();
    // Level with the target the fall takes no time, so the from-below launch serves there too.
    if (b.y <= t.y) {
        // Written as a negation so that a NaN reach time is refused along with zero and negative
        // ones.
        if (!(reachTime > 0.0f)) throw std::invalid_argument("LaunchProjectile needs a reach time above 0");
        const float T = reachTime;
        // Solves distance = v * T + g * T * T / 2 for v on the vertical axis. With g = -10, T = 2
        // and a rise of 5, the upward speed is (5 + 20) / 2 = 12.5.
        rb.SetVelocity({(t.x - b.x) / T, (t.y - b.y - g * T * T / 2.0f) / T, (t.z - b.z) / T});
        return;
    }
    // Time to drop the height difference from rest: 20 units at g = -10 take sqrt(40 / 10) = 2
    // seconds. The caller's reachTime plays no part in this branch.
    const float fall = std::sqrt(2.0f * (b.y - t.y) / -g);
    const float m = rb.mass();
    const float d = rb.drag();
    const float h = engine::Time::fixedDeltaTime();
    // Forces do not move a kinematic body, so it is made dynamic before the push.
    rb.SetIsKinematic(false);
    const Vector3 v = rb.velocity();
    // A force held for one step h changes the velocity by force * h / m, hence the division by h.
    // From rest with m = 2, a gap of 10, a fall of 2 and h = 0.02, the force is 500, which gives a
    // speed of 5 and covers the 10 units in 2 seconds.
    rb.AddForce(
        {(m * (t.x - b.x) / fall - d * v.x) / h, (-d * v.y) / h, (m * (t.z - b.z) / fall - d * v.z) / h},
        engine::ForceMode::Force);
    rb.AddTorque({5, 5, 5}, engine::ForceMode::Force);
}
