#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

// The point hits aim at: `hittablePoint`, or the component's own object when unset.
class KvHittablePoint : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvHittablePoint>& r);

    engine::Vector3 GetHittablePoint() const;
    void SetHittablePoint(engine::Vector3 point);

    engine::Ref<engine::Transform> hittablePoint;

private:
    engine::Transform* Point() const { return hittablePoint ? hittablePoint.get() : transform(); }
};
