/*
 * Picks navigation mesh points, either at random around Origin or straight ahead of a given
 * transform. Both searches return a usable position even when the mesh has nothing in reach, so a
 * caller cannot tell a fallback from a hit.
 */
#include "world/granny/RandomNavmeshPosition.h"

#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/object/Transform.h"

void RandomNavmeshPosition::Reflect(engine::TypeBuilder<RandomNavmeshPosition>& r) {
    r.Field("Origin", &RandomNavmeshPosition::Origin)
        .Field("radius", &RandomNavmeshPosition::radius)
        .Field("Distance", &RandomNavmeshPosition::Distance);
}

void RandomNavmeshPosition::OnCreate() {
    if (!Origin) Origin = transform();
}

engine::Vector3 RandomNavmeshPosition::GetRandomNavMeshPosition() const {
    // Falls back to this object's own transform, so the query also works while Origin is empty.
    const engine::Transform* origin = Origin ? Origin.get() : transform();
    const engine::Vector3 center = origin->position();
    engine::NavMeshHit hit;
    // The random offset and the mesh search can each reach up to radius, so with 10 the result may
    // lie nearly 20 from the centre.
    if (engine::NavMesh::SamplePosition(center + engine::Random::insideUnitSphere() * radius, hit, radius,
                                        engine::NavMesh::AllAreas)) {
        return hit.position;
    }
    return center;
}

engine::Vector3 RandomNavmeshPosition::GetForwardPosition(const engine::Transform& aiTransform) const {
    // Plain geometry with no mesh check; the point may be inside a wall or off the mesh.
    return aiTransform.position() + aiTransform.forward() * Distance;
}

engine::Vector3 RandomNavmeshPosition::GetForwardNavMeshPosition(const engine::Transform& aiTransform,
                                                                 float sampleRadius) const {
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(GetForwardPosition(aiTransform), hit, sampleRadius,
                                        engine::NavMesh::AllAreas)) {
        return hit.position;
    }
    return aiTransform.position();
}

HC_REGISTER_TYPE(RandomNavmeshPosition, engine::Component)
