/*
 * Ties the component's life to a joint in the physics world: enabling asks the module to add it,
 * disabling or destroying asks for its removal. Without a module these calls do nothing. The
 * fields are reflected without setters, so writing one does not itself touch the joint; Rebuild
 * applies the new values.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/physics/PhysicsModule.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void CharacterJoint::Reflect(TypeBuilder<CharacterJoint>& r) {
    r.Field("connectedBody", &CharacterJoint::connectedBody)
        .Field("anchor", &CharacterJoint::anchor)
        .Field("axis", &CharacterJoint::axis)
        .Field("swingAxis", &CharacterJoint::swingAxis)
        .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
        .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
        .Field("swing1Limit", &CharacterJoint::swing1Limit)
        .Field("swing2Limit", &CharacterJoint::swing2Limit)
        .Field("enableCollision", &CharacterJoint::enableCollision);
}

CharacterJoint::~CharacterJoint() {
    if (joint_)
        if (PhysicsModule* m = PhysicsModule::Find()) m->RemoveJoint(this);
}

void CharacterJoint::OnEnable() {
    if (PhysicsModule* m = PhysicsModule::Find()) m->AddJoint(this);
}

void CharacterJoint::OnDisable() {
    if (PhysicsModule* m = PhysicsModule::Find()) m->RemoveJoint(this);
}

void CharacterJoint::Rebuild() {
    PhysicsModule* m = PhysicsModule::Find();
    if (!m) return;
    // The old joint goes first and its id is cleared, so a disabled component ends up with no
    // joint and AddJoint starts from an empty id.
    m->world().DestroyJoint(joint_);
    joint_ = {};
    if (isActiveAndEnabled()) m->AddJoint(this);
}

bool CharacterJoint::isConnected() const {
    PhysicsModule* m = PhysicsModule::Find();
    return m && m->world().IsValid(joint_);
}

HC_REGISTER_TYPE(CharacterJoint, Component)

}  // namespace engine
