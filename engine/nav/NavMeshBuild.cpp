// Recast pipeline: triangle soup -> voxels -> regions -> polygons -> one Detour tile.

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <string>

#include "engine/nav/NavMeshDataImpl.h"

namespace engine {
namespace {

// Keeps a heightfield of a few tens of megabytes at most, whatever the geometry's extent.
constexpr long long kMaxGridCells = 4096LL * 1024LL;
// Six is also Detour's own limit on vertices per polygon.
constexpr int kVertsPerPoly = 6;
// Size of the query's node pool, which bounds how much of the mesh one path search can explore.
constexpr int kMaxQueryNodes = 2048;

// Gathers Recast's error messages, joined by semicolons, so that Build can report why a stage
// failed. Timers are off, and other log categories are dropped.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) { enableTimer(false); }
    std::string errors;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category != RC_LOG_ERROR) return;
        if (!errors.empty()) errors += "; ";
        errors.append(msg, static_cast<size_t>(len));
    }
};

// One overload per Recast type, because each must be released by its matching free function.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

struct PolyMeshes {
    RecastPtr<rcPolyMesh> poly;
    RecastPtr<rcPolyMeshDetail> detail;
};

rcConfig MakeConfig(const NavGeometry& geometry, const NavMeshBuildSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Recast wants these in whole voxels, rounded to the cautious side: height and radius up,
    // climb down. With a cell height of 0.25, an agent 1.8 tall needs 8 voxels (7.2 rounded up),
    // and a climb of 0.4 allows 1 (1.6 rounded down).
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // World area turned into cells: 2 square units at a cell size of 0.25 is 32 cells. The merge
    // size below is already in cells, so its world area changes with cellSize.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.detailSampleDist = s.cellSize * 6.0f;
    cfg.detailSampleMaxError = s.cellHeight;
    const auto& v = geometry.vertices();
    // Needs at least one vertex; Build returns before this for empty geometry.
    rcCalcBounds(v.data(), static_cast<int>(v.size() / 3), cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Voxelises the walkable triangles and filters out what the agent cannot stand on.
RecastPtr<rcCompactHeightfield> BuildCompact(BuildContext& ctx, const NavGeometry& geometry,
                                             const rcConfig& cfg) {
    const auto& verts = geometry.vertices();
    const auto& tris = geometry.indices();
    int nv = static_cast<int>(verts.size() / 3);
    int nt = geometry.triangleCount();
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return nullptr;
    // Triangles start as unwalkable and only those facing up within the slope limit are marked.
    // The rest are still rasterised, so walls and ceilings block the space they fill.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid,
                              cfg.walkableClimb))
        return nullptr;
    // The order matters: low obstacles such as kerbs are made walkable first, so that the ledge
    // filter can still reject those beside a drop. The last filter removes floors without headroom
    // for the agent.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return nullptr;
    // Shrinks the walkable area by the agent's radius, so a path for its centre keeps its body
    // clear of walls. Regions are built afterwards and therefore respect that margin.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return nullptr;
    // rcBuildRegions reads this distance field, so it has to be built first.
    if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;
    return chf;
}

// Traces region outlines into contours, then polygons, then the detail mesh that carries surface
// height. The contours are dropped on return, but chf is needed up to the last call because the
// detail heights are sampled from it.
bool BuildPolys(BuildContext& ctx, rcCompactHeightfield& chf, const rcConfig& cfg, PolyMeshes& out) {
    RecastPtr<rcContourSet> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return false;
    out.poly.reset(rcAllocPolyMesh());
    if (!out.poly || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *out.poly)) return false;
    out.detail.reset(rcAllocPolyMeshDetail());
    return out.detail && rcBuildPolyMeshDetail(&ctx, *out.poly, chf, cfg.detailSampleDist,
                                               cfg.detailSampleMaxError, *out.detail);
}

// Recast marks walkable polygons with its own area id; queries filter on flags, which start at 0.
void AssignAreasAndFlags(rcPolyMesh& pm) {
    for (int i = 0; i < pm.npolys; ++i) {
        // Tested before the next line overwrites the area id it depends on.
        bool walkable = pm.areas[i] == RC_WALKABLE_AREA;
        pm.areas[i] = NavMeshAreas::Walkable;
        // One bit per area, the form an areaMask selects by. A polygon left at 0 matches no mask,
        // so queries pass over it.
        pm.flags[i] = walkable ? static_cast<unsigned short>(1u << NavMeshAreas::Walkable) : 0;
    }
}

bool CreateDetour(const PolyMeshes& pm, const NavMeshBuildSettings& s, NavMeshDetour& impl,
                  std::string& error) {
    dtNavMeshCreateParams params{};
    params.verts = pm.poly->verts;
    params.vertCount = pm.poly->nverts;
    params.polys = pm.poly->polys;
    params.polyAreas = pm.poly->areas;
    params.polyFlags = pm.poly->flags;
    params.polyCount = pm.poly->npolys;
    params.nvp = pm.poly->nvp;
    params.detailMeshes = pm.detail->meshes;
    params.detailVerts = pm.detail->verts;
    params.detailVertsCount = pm.detail->nverts;
    params.detailTris = pm.detail->tris;
    params.detailTriCount = pm.detail->ntris;
    // Agent sizes are in world units here, unlike the voxel counts in rcConfig. The polygon
    // vertices are still in voxels, and cs and ch scale them.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    rcVcopy(params.bmin, pm.poly->bmin);
    rcVcopy(params.bmax, pm.poly->bmax);
    params.cs = s.cellSize;
    params.ch = s.cellHeight;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // Detour also refuses a mesh without polygons, which is why Build calls this only when npolys
    // is above zero.
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "navigation mesh too large for one tile (" + std::to_string(pm.poly->nverts) + " vertices)";
        return false;
    }
    impl.mesh.reset(dtAllocNavMesh());
    // DT_TILE_FREE_DATA hands the buffer to the mesh once init succeeds. Until then it belongs to
    // this function, so the failure branch frees it.
    if (!impl.mesh || dtStatusFailed(impl.mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "navigation mesh tile rejected";
        return false;
    }
    impl.query.reset(dtAllocNavMeshQuery());
    // The query keeps a plain pointer to the mesh, so the mesh must outlive it.
    if (!impl.query || dtStatusFailed(impl.query->init(impl.mesh.get(), kMaxQueryNodes))) {
        error = "navigation query could not be created";
        return false;
    }
    return true;
}

// Lists the ground polygons with their areas, so other code can go through them without walking
// the tiles. The two arrays run in parallel: entry i of polyAreas belongs to entry i of polys.
void IndexPolys(NavMeshDetour& impl) {
    const dtNavMesh& mesh = *impl.mesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        // Tile slots that hold no data have no header.
        if (!tile || !tile->header) continue;
        impl.bmin = {tile->header->bmin[0], tile->header->bmin[1], tile->header->bmin[2]};
        impl.bmax = {tile->header->bmax[0], tile->header->bmax[1], tile->header->bmax[2]};
        dtPolyRef base = mesh.getPolyRefBase(tile);
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            // A polygon reference is the tile's base with the polygon's index in the low bits.
            impl.polys.push_back(base | static_cast<dtPolyRef>(i));
            impl.polyAreas.push_back(PolyArea(*tile, poly));
        }
    }
}

std::string CheckGrid(const rcConfig& cfg) {
    // Widened before multiplying, since 70000 x 70000 cells would overflow an int.
    long long cells = static_cast<long long>(cfg.width) * cfg.height;
    // 2048 x 2048 cells just fit, which at a cell size of 0.25 covers 512 x 512 units.
    if (cells <= kMaxGridCells) return {};
    return "geometry spans " + std::to_string(cfg.width) + "x" + std::to_string(cfg.height) +
           " cells; raise cellSize or build a smaller area";
}

}  // namespace

// Null means failure, with the reason in error if the caller passed one. Geometry that is empty or
// has nowhere to stand is not a failure: it gives a mesh object without polygons or Detour data.
std::unique_ptr<NavMeshData> NavMeshData::Build(const NavGeometry& geometry,
                                                const NavMeshBuildSettings& settings, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<NavMeshData> {
        if (error) *error = "navigation mesh build: " + why;
        return nullptr;
    };
    // Checked first, because MakeConfig divides by the cell sizes.
    if (std::string bad = settings.Validate(); !bad.empty()) return fail(bad);

    auto impl = std::make_unique<NavMeshDetour>();
    impl->settings = settings;
    if (geometry.empty()) return std::unique_ptr<NavMeshData>(new NavMeshData(std::move(impl)));

    rcConfig cfg = MakeConfig(geometry, settings);
    // Has to come before BuildCompact, which allocates the voxel grid at this size.
    if (std::string bad = CheckGrid(cfg); !bad.empty()) return fail(bad);
    BuildContext ctx;
    auto chf = BuildCompact(ctx, geometry, cfg);
    if (!chf) return fail(ctx.errors.empty() ? "voxelisation failed" : ctx.errors);
    PolyMeshes pm;
    if (!BuildPolys(ctx, *chf, cfg, pm))
        return fail(ctx.errors.empty() ? "polygon build failed" : ctx.errors);
    // No polygons are left when, for example, every surface is too steep or too narrow for the
    // agent.
    if (pm.poly->npolys > 0) {
        AssignAreasAndFlags(*pm.poly);
        std::string why;
        if (!CreateDetour(pm, settings, *impl, why)) return fail(why);
        IndexPolys(*impl);
    }
    return std::unique_ptr<NavMeshData>(new NavMeshData(std::move(impl)));
}

}  // namespace engine
