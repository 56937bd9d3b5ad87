#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class RigidBody;

// A ragdoll joint: ties the rigid body on its object to `connectedBody` (or to the world without one)
// with a twist limit about `axis` and two swing limits, in degrees. The joint starts at rest in the
// pose both bodies have when it is made. Twist is limited symmetrically, to the larger of the two
// twist limits.
class CharacterJoint : public Component {
public:
    Ref<RigidBody> connectedBody;
    Vector3 anchor;                     // in the body's frame
    Vector3 axis = Vector3::right();    // twist axis, body frame
    Vector3 swingAxis = Vector3::up();  // body frame
    float lowTwistLimit = -20.0f;
    float highTwistLimit = 70.0f;
    float swing1Limit = 40.0f;
    float swing2Limit = 40.0f;
    bool enableCollision = false;

    ~CharacterJoint() override;
    void OnEnable() override;
    void OnDisable() override;
    // Remakes the joint from the current fields and poses.
    void Rebuild();
    bool isConnected() const;

    static void Reflect(TypeBuilder<CharacterJoint>& r);

private:
    friend class PhysicsModule;
    JointId joint_;
    BodyId madeFor_;
    BodyId madeWith_;
};

}  // namespace engine
