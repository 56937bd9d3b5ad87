#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshTypes.h"

namespace engine {

struct NavMeshDetour;

// A built navigation mesh and the queries on it. Geometry with no walkable surface builds an empty
// mesh on which every query finds nothing. Queries are main-thread only.
class NavMeshData {
public:
    // Null, with the reason in `error` when given, for unusable settings or a build the library refuses.
    static std::unique_ptr<NavMeshData> Build(const NavGeometry& geometry,
                                              const NavMeshBuildSettings& settings,
                                              std::string* error = nullptr);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    const NavMeshBuildSettings& settings() const;
    bool empty() const;
    int polygonCount() const;

    // Nearest mesh point within maxDistance (straight-line) of point, on polygons in areaMask.
    bool SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance, int areaMask) const;
    // Corners from the mesh point nearest source to the one nearest target. Unreachable targets give a
    // partial path to the nearest reachable point; endpoints too far from the mesh give false and an
    // invalid path.
    bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const;
    // Slides from the mesh point nearest `from` towards `to`, staying on the mesh: walls stop the move,
    // the height follows the surface. False when `from` is too far from the mesh.
    bool MoveAlongSurface(Vector3 from, Vector3 to, int areaMask, Vector3& result) const;
    // Uniform over the mesh surface, drawn from the engine's random stream.
    bool RandomPoint(Vector3& result, int areaMask = NavMeshAreas::AllAreas) const;
    // Uniform over the part of the mesh within radius of center, measured horizontally (height within
    // max(radius, agent height)).
    bool RandomPointInCircle(Vector3 center, float radius, Vector3& result,
                             int areaMask = NavMeshAreas::AllAreas) const;

    // The Detour objects behind the queries (engine/nav/NavMeshDataImpl.h): for measurement code
    // that runs the same queries on the raw library beside the engine's. Game code never needs it.
    const NavMeshDetour& detour() const { return *impl_; }

private:
    explicit NavMeshData(std::unique_ptr<NavMeshDetour> impl);
    std::unique_ptr<NavMeshDetour> impl_;
};

}  // namespace engine
