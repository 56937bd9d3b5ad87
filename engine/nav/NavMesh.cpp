/*
 * Forwards static navigation queries to the mesh held by the current NavModule. Each call looks
 * the mesh up afresh through data(), so nothing here goes stale after a rebuild, and a missing
 * module or mesh gives false.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavModule.h"

namespace engine {

const NavMeshData* NavMesh::data() {
    NavModule* module = NavModule::Find();
    return module ? module->mesh() : nullptr;
}

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    // Reset before the lookup, so a call without a mesh cannot leave an earlier hit in place.
    hit = NavMeshHit{};
    const NavMeshData* mesh = data();
    return mesh && mesh->SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    const NavMeshData* mesh = data();
    return mesh && mesh->CalculatePath(sourcePosition, targetPosition, areaMask, path);
}

bool NavMesh::RandomPoint(Vector3& result, int areaMask) {
    const NavMeshData* mesh = data();
    return mesh && mesh->RandomPoint(result, areaMask);
}

bool NavMesh::RandomPointInCircle(Vector3 center, float radius, Vector3& result, int areaMask) {
    const NavMeshData* mesh = data();
    return mesh && mesh->RandomPointInCircle(center, radius, result, areaMask);
}

}  // namespace engine
