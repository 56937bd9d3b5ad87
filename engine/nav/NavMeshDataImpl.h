#pragma once

// Internal to engine/nav: the Detour objects behind NavMeshData. Never included by a public header.

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/nav/NavMeshData.h"

namespace engine {

struct DetourDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

struct NavMeshDetour {
    NavMeshBuildSettings settings;
    // Declared before the query so the query is freed first.
    std::unique_ptr<dtNavMesh, DetourDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, DetourDeleter> query;
    // Ground polygons with their surface area, for area-weighted random points.
    std::vector<dtPolyRef> polys;
    std::vector<float> polyAreas;
    Vector3 bmin;
    Vector3 bmax;
};

// Horizontal area of a convex polygon.
inline float PolyArea(const dtMeshTile& tile, const dtPoly& poly) {
    float area = 0.0f;
    const float* a = &tile.verts[poly.verts[0] * 3];
    for (int k = 2; k < poly.vertCount; ++k) {
        const float* b = &tile.verts[poly.verts[k - 1] * 3];
        const float* c = &tile.verts[poly.verts[k] * 3];
        area += std::fabs(dtTriArea2D(a, b, c));
    }
    return area * 0.5f;
}

}  // namespace engine
