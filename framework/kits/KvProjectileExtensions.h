#pragma once

namespace engine {
class RigidBody;
class Transform;
}  // namespace engine

class KvProjectileExtensions {
public:
    KvProjectileExtensions() = delete;

    // From below (or level): a velocity that reaches the target after reachTime under gravity.
    // From above: a one-step force that carries the body over the target while it falls, plus a spin.
    static void LaunchProjectile(engine::RigidBody& rb, const engine::Transform& target, float reachTime);
};
