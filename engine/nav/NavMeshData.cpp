/*
 * Answers position, path, movement and random-point queries by running Detour calls on the mesh
 * and query object held in impl_. A query first turns away an empty mesh and unusable input, then
 * makes a filter from the area mask. Path and movement queries snap their positions to a polygon
 * before the main library call, and give up when the snap lands too far away. The random queries
 * choose a polygon by area, then a point inside it, then correct the point's height. Failure is
 * reported through the return value alone, with nothing logged.
 */
#include "engine/nav/NavMeshData.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/nav/NavMeshDataImpl.h"

namespace engine {
namespace {

// How far from the mesh a path's endpoints may lie and still be snapped onto it.
constexpr float kEndpointExtents[3] = {2.0f, 4.0f, 2.0f};
// Also caps how many polygons RandomPointInCircle gathers. A path corridor that needs more than
// this is cut short and reported as partial.
constexpr int kMaxPathPolys = 256;
constexpr int kMaxCorners = 256;
constexpr int kRandomCircleTries = 64;

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Only the low 16 bits of the mask count, because Detour polygon flags are 16 bits wide. AllAreas
// (-1) becomes 0xffff and matches a polygon with any flag set, while a mask of 0 matches none.
dtQueryFilter MakeFilter(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

// The library's own filter test is inline in its sources and not exported.
bool Passes(const dtQueryFilter& filter, const dtPoly& poly) {
    return (poly.flags & filter.getIncludeFlags()) != 0 && (poly.flags & filter.getExcludeFlags()) == 0;
}

Vector3 ToVector(const float* p) {
    return {p[0], p[1], p[2]};
}

// The library clamps its search box to the mesh bounds, so a polygon it finds may lie outside it.
bool WithinExtents(Vector3 point, const float* found) {
    // Each axis is tested on its own: a point 3 metres above the surface is accepted, but one 3
    // metres to the side is not.
    for (int a = 0; a < 3; ++a) {
        if (std::fabs(found[a] - point[a]) > kEndpointExtents[a]) return false;
    }
    return true;
}

// Uniform point of a convex polygon, fanned into triangles weighted by area.
Vector3 RandomPointInPoly(const dtMeshTile& tile, const dtPoly& poly) {
    const float* a = &tile.verts[poly.verts[0] * 3];
    float total = 0.0f;
    // dtTriArea2D gives twice the triangle's area. The factor can stay, since the draw below is
    // scaled by the same doubled total.
    for (int k = 2; k < poly.vertCount; ++k)
        total +=
            std::fabs(dtTriArea2D(a, &tile.verts[poly.verts[k - 1] * 3], &tile.verts[poly.verts[k] * 3]));
    float pick = Random::value() * total;
    // The loop stops before the last triangle, so k is valid even if rounding leaves some of pick
    // over. For a quad with doubled areas 2 and 6, a draw of 0.5 gives pick 4; that passes the
    // first triangle and selects k = 3.
    int k = 2;
    for (; k < poly.vertCount - 1; ++k) {
        float area =
            std::fabs(dtTriArea2D(a, &tile.verts[poly.verts[k - 1] * 3], &tile.verts[poly.verts[k] * 3]));
        if (pick <= area) break;
        pick -= area;
    }
    float s = Random::value();
    float t = Random::value();
    // s and t cover a parallelogram, and the half beyond the triangle is folded back onto it: 0.8
    // and 0.6 become 0.2 and 0.4. This keeps the draw uniform without a retry.
    if (s + t > 1.0f) {
        s = 1.0f - s;
        t = 1.0f - t;
    }
    Vector3 va = ToVector(a);
    Vector3 vb = ToVector(&tile.verts[poly.verts[k - 1] * 3]);
    Vector3 vc = ToVector(&tile.verts[poly.verts[k] * 3]);
    // The height is interpolated from the polygon's corners, so callers refine it with
    // getPolyHeight.
    return va + (vb - va) * s + (vc - va) * t;
}

}  // namespace

NavMeshData::NavMeshData(std::unique_ptr<NavMeshDetour> impl) : impl_(std::move(impl)) {}
// Defaulted here, where NavMeshDetour is a complete type, because unique_ptr needs that to delete
// it.
NavMeshData::~NavMeshData() = default;

const NavMeshBuildSettings& NavMeshData::settings() const {
    return impl_->settings;
}
bool NavMeshData::empty() const {
    return impl_->polys.empty();
}
int NavMeshData::polygonCount() const {
    return static_cast<int>(impl_->polys.size());
}

bool NavMeshData::SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance, int areaMask) const {
    // Reset first, so a failed query never leaves an earlier result in hit.
    hit = NavMeshHit{};
    // Written as a negated comparison so that a NaN distance is refused too.
    if (empty() || !Finite(point) || !(maxDistance > 0.0f)) return false;
    // The library walks its tile grid over the whole search box: never search beyond the mesh bounds.
    float extents[3];
    // The span reaches the farther of the two bounds. With bounds 0 to 10 and a point at 12, the
    // span is 12 and the search stops at 13, even when maxDistance is infinite.
    for (int a = 0; a < 3; ++a) {
        float span = std::fmax(std::fabs(point[a] - impl_->bmin[a]), std::fabs(point[a] - impl_->bmax[a]));
        extents[a] = std::fmin(maxDistance, span + 1.0f);
    }
    dtQueryFilter filter = MakeFilter(areaMask);
    dtPolyRef ref = 0;
    float nearest[3];
    dtStatus status = impl_->query->findNearestPoly(&point.x, extents, &filter, &ref, nearest);
    // Success with no polygon means nothing in range.
    if (dtStatusFailed(status) || ref == 0) return false;
    Vector3 found = ToVector(nearest);
    float distance = Vector3::Distance(point, found);
    // The search covers a box but the limit is a sphere: a point in the box's corner can be up to
    // about 1.7 times maxDistance away.
    if (distance > maxDistance) return false;
    hit.position = found;
    hit.distance = distance;
    hit.mask = 1 << NavMeshAreas::Walkable;
    hit.hit = true;
    return true;
}

bool NavMeshData::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const {
    // Clearing also marks the path invalid, so every early return below leaves it in that state.
    path.ClearCorners();
    if (empty() || !Finite(source) || !Finite(target)) return false;
    dtNavMeshQuery& q = *impl_->query;
    dtQueryFilter filter = MakeFilter(areaMask);
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    float start[3];
    float end[3];
    // The statuses are not read: a search that finds nothing leaves the reference at 0, which is
    // tested below.
    q.findNearestPoly(&source.x, kEndpointExtents, &filter, &startRef, start);
    q.findNearestPoly(&target.x, kEndpointExtents, &filter, &endRef, end);
    if (startRef == 0 || endRef == 0) return false;
    if (!WithinExtents(source, start) || !WithinExtents(target, end)) return false;

    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    // Yields a corridor of adjoining polygons, not points. findStraightPath later pulls a line
    // through it to get the corners.
    dtStatus status = q.findPath(startRef, endRef, start, end, &filter, polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return false;
    // Either sign is enough: the library flagged the result as partial, or the corridor does not
    // end on the target's polygon.
    bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[polyCount - 1] != endRef;
    // A partial corridor ends short of the target: aim at its last polygon's point nearest to it.
    if (polys[polyCount - 1] != endRef) q.closestPointOnPoly(polys[polyCount - 1], &target.x, end, nullptr);

    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    status = q.findStraightPath(start, end, polys, polyCount, corners, nullptr, nullptr, &cornerCount,
                                kMaxCorners);
    if (dtStatusFailed(status) || cornerCount == 0) return false;
    path.corners.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(ToVector(&corners[i * 3]));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

// On failure result is left untouched, so callers must check the return value.
bool NavMeshData::MoveAlongSurface(Vector3 from, Vector3 to, int areaMask, Vector3& result) const {
    if (empty() || !Finite(from) || !Finite(to)) return false;
    dtNavMeshQuery& q = *impl_->query;
    dtQueryFilter filter = MakeFilter(areaMask);
    dtPolyRef startRef = 0;
    float start[3];
    q.findNearestPoly(&from.x, kEndpointExtents, &filter, &startRef, start);
    if (startRef == 0 || !WithinExtents(from, start)) return false;
    dtPolyRef visited[16];
    int visitedCount = 0;
    float moved[3];
    if (dtStatusFailed(
            q.moveAlongSurface(startRef, start, &to.x, &filter, moved, visited, &visitedCount, 16)) ||
        visitedCount == 0)
        return false;
    // moveAlongSurface does not project its result onto the surface. The height is looked up on
    // the last visited polygon, and the unprojected value stays if that lookup fails.
    float height = moved[1];
    q.getPolyHeight(visited[visitedCount - 1], moved, &height);
    result = {moved[0], height, moved[2]};
    return true;
}

// Works in two passes: the first sums the areas of the polygons that pass the filter, the second
// walks the same polygons until the draw is used up. Both must filter alike, or the draw would not
// match the total.
bool NavMeshData::RandomPoint(Vector3& result, int areaMask) const {
    if (empty()) return false;
    dtQueryFilter filter = MakeFilter(areaMask);
    const dtNavMesh& mesh = *impl_->mesh;
    float total = 0.0f;
    for (size_t i = 0; i < impl_->polys.size(); ++i) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        mesh.getTileAndPolyByRefUnsafe(impl_->polys[i], &tile, &poly);
        if (Passes(filter, *poly)) total += impl_->polyAreas[i];
    }
    // A positive total proves that at least one polygon passes, so tile and poly are set by the
    // time they are dereferenced.
    if (!(total > 0.0f)) return false;
    // Remembers the last candidate so rounding at the end of the sum cannot leave nothing chosen.
    float pick = Random::value() * total;
    size_t chosen = impl_->polys.size();
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    for (size_t i = 0; i < impl_->polys.size(); ++i) {
        const dtMeshTile* t = nullptr;
        const dtPoly* p = nullptr;
        mesh.getTileAndPolyByRefUnsafe(impl_->polys[i], &t, &p);
        if (!Passes(filter, *p)) continue;
        chosen = i;
        tile = t;
        poly = p;
        // With areas 1 and 3, a draw of 0.5 gives pick 2: the first polygon takes 1 and the
        // remaining 1 falls in the second.
        if (pick <= impl_->polyAreas[i]) break;
        pick -= impl_->polyAreas[i];
    }
    Vector3 point = RandomPointInPoly(*tile, *poly);
    float height = point.y;
    impl_->query->getPolyHeight(impl_->polys[chosen], &point.x, &height);
    result = {point.x, height, point.z};
    return true;
}

// A radius of 0 is allowed; it succeeds only for a mesh point directly above or below center, or
// at it.
bool NavMeshData::RandomPointInCircle(Vector3 center, float radius, Vector3& result, int areaMask) const {
    if (empty() || !Finite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) return false;
    const NavMeshBuildSettings& s = impl_->settings;
    const float extents[3] = {radius, std::fmax(radius, s.agentHeight), radius};
    dtQueryFilter filter = MakeFilter(areaMask);
    dtPolyRef found[kMaxPathPolys];
    int count = 0;
    impl_->query->queryPolygons(&center.x, extents, &filter, found, &count, kMaxPathPolys);

    // Value-initialised to 0, so polygons that are not ground keep no weight in the draw.
    std::vector<float> areas(static_cast<size_t>(count));
    std::vector<const dtMeshTile*> tiles(static_cast<size_t>(count));
    std::vector<const dtPoly*> polys(static_cast<size_t>(count));
    float total = 0.0f;
    for (int i = 0; i < count; ++i) {
        impl_->mesh->getTileAndPolyByRefUnsafe(found[i], &tiles[i], &polys[i]);
        if (polys[i]->getType() == DT_POLYTYPE_GROUND) areas[i] = PolyArea(*tiles[i], *polys[i]);
        total += areas[i];
    }
    // Rejection keeps the draw uniform over the part of each polygon inside the circle.
    for (int attempt = 0; total > 0.0f && attempt < kRandomCircleTries; ++attempt) {
        // Each attempt draws the polygon again as well. Retrying inside the same one would favour
        // polygons that barely touch the circle.
        float pick = Random::value() * total;
        int i = 0;
        while (i < count - 1 && pick > areas[i]) pick -= areas[i++];
        Vector3 p = RandomPointInPoly(*tiles[i], *polys[i]);
        float dx = p.x - center.x;
        float dz = p.z - center.z;
        if (dx * dx + dz * dz > radius * radius) continue;
        float height = p.y;
        impl_->query->getPolyHeight(found[i], &p.x, &height);
        result = {p.x, height, p.z};
        return true;
    }
    // A circle much smaller than its polygons rarely catches a draw: fall back to the nearest point.
    NavMeshHit hit;
    // The search reaches at least the agent's height so that it can find a surface above or below
    // center. That may exceed the radius sideways, hence the horizontal test that follows.
    if (!SamplePosition(center, hit, std::fmax(radius, s.agentHeight), areaMask)) return false;
    float dx = hit.position.x - center.x;
    float dz = hit.position.z - center.z;
    if (dx * dx + dz * dz > radius * radius) return false;
    result = hit.position;
    return true;
}

}  // namespace engine
