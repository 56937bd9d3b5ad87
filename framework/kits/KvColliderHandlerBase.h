#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"

// Switches one collider on and off, or between trigger and solid. Does nothing while unset.
class KvColliderHandlerBase : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvColliderHandlerBase>& r);

    virtual void EnableCollider();
    virtual void DisableCollier();
    virtual void SetTrigger(bool isTrigger);

    engine::Ref<engine::Collider> collider;

protected:
    KvColliderHandlerBase() = default;
};
