#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

// A virtual camera of a follow-and-look-at rig: each late frame it moves to its follow target, turns
// toward its look-at target and hands its lens field of view to a camera on its own object.
class KvRigCamera : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvRigCamera>& r);

    void OnLateUpdate() override;

    float fieldOfView = 60.0f;
    engine::Ref<engine::Transform> follow;
    engine::Ref<engine::Transform> lookAt;
};
