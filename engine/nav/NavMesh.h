#pragma once

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshTypes.h"

namespace engine {

class NavMeshData;

// Queries on the current engine's navigation mesh. Every call finds nothing (false) while there is
// no engine or no mesh.
class NavMesh {
public:
    static constexpr int AllAreas = NavMeshAreas::AllAreas;

    // Nearest mesh point within maxDistance of sourcePosition, on the areas in areaMask.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask,
                              NavMeshPath& path);
    static bool RandomPoint(Vector3& result, int areaMask = AllAreas);
    static bool RandomPointInCircle(Vector3 center, float radius, Vector3& result, int areaMask = AllAreas);

    // The built mesh, or null.
    static const NavMeshData* data();
};

}  // namespace engine
