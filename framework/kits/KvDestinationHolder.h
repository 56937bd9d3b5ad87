#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

// Holds a destination transform. The position and rotation queries need one to be set.
class KvDestinationHolder : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvDestinationHolder>& r);

    void SetDestination(engine::Transform* value) { destination = value; }
    engine::Transform* GetDestination() const { return destination.get(); }
    engine::Vector3 GetDestinationPosition() const;
    engine::Quaternion GetDestinationRotation() const;

    engine::Ref<engine::Transform> destination;
};
