#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Transform;
}

// Points on the navigation mesh around the granny; she uses the one ahead of her when she gets up.
class RandomNavmeshPosition : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RandomNavmeshPosition>& r);

    void OnCreate() override;

    // A random point within `radius` of Origin on the mesh, else Origin's position.
    engine::Vector3 GetRandomNavMeshPosition() const;
    engine::Vector3 GetForwardPosition(const engine::Transform& aiTransform) const;
    // The point Distance ahead of aiTransform on the mesh within sampleRadius, else aiTransform's
    // own position.
    engine::Vector3 GetForwardNavMeshPosition(const engine::Transform& aiTransform, float sampleRadius) const;

    engine::Ref<engine::Transform> Origin;
    float radius = 10.0f;
    float Distance = 10.0f;
};
