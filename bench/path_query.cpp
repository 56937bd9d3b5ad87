// Path queries on a house-sized mesh: a 20 x 15 m floor, outer walls, five rooms joined by doorways,
// and furniture to walk round.

#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshDataImpl.h"
#include "engine/nav/NavModule.h"
#include "engine/object/SceneObject.h"

namespace {

using engine::NavGeometry;
using engine::NavMeshAreas;
using engine::NavMeshData;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::Vector3;

// A wall along x or z from (x0, z0) to (x1, z1), 2.5 m high and 0.2 m thick.
void Wall(NavGeometry& g, float x0, float z0, float x1, float z1) {
    // Callers pass the lower coordinate first, since a reversed wall would give a negative half
    // extent that the clamp below turns into 0.1.
    Vector3 center{(x0 + x1) / 2, 1.25f, (z0 + z1) / 2};
    // The clamp gives the thickness: Wall(g, 0, 0, 20, 0) has no z extent, so its half size
    // becomes {10, 1.25, 0.1} around {10, 1.25, 0}.
    Vector3 half{std::max((x1 - x0) / 2, 0.1f), 1.25f, std::max((z1 - z0) / 2, 0.1f)};
    g.AddBox(center, half);
}

// Adds everything as solid boxes given by center and half extents; nothing is cut out, so a
// doorway is simply the space between two walls on the same line.
NavGeometry House() {
    NavGeometry g;
    // Half extents again: the slab covers x 0..20 and z 0..15, and its top face lies at y = 0.
    g.AddBox({10, -0.1f, 7.5f}, {10, 0.1f, 7.5f});
    Wall(g, 0, 0, 20, 0);
    Wall(g, 0, 15, 20, 15);
    Wall(g, 0, 0, 0, 15);
    Wall(g, 20, 0, 20, 15);
    // A hall along z = 7..8 with rooms either side; each room has a 1.5 m doorway onto the hall.
    Wall(g, 0, 6.5f, 4, 6.5f);
    // Starts 1.5 m after the previous wall ends, so x = 4..5.5 is left open as a doorway.
    Wall(g, 5.5f, 6.5f, 11, 6.5f);
    Wall(g, 12.5f, 6.5f, 20, 6.5f);
    Wall(g, 0, 8.5f, 6, 8.5f);
    Wall(g, 7.5f, 8.5f, 14, 8.5f);
    Wall(g, 15.5f, 8.5f, 20, 8.5f);
    // Parts the space below the hall at x = 8, leaving one doorway to each part: x = 4..5.5 and x
    // = 11..12.5.
    Wall(g, 8, 0, 8, 6.5f);
    Wall(g, 10, 8.5f, 10, 15);
    // In each row the center's y equals the half height, so every piece stands on the floor at y =
    // 0.
    const struct {
        Vector3 center, half;
    } furniture[] = {
        {{3, 0.4f, 3}, {1.0f, 0.4f, 0.6f}},        {{6, 0.45f, 1.5f}, {0.9f, 0.45f, 0.5f}},
        {{13, 0.3f, 3}, {2.0f, 0.3f, 1.0f}},       {{17, 0.8f, 1}, {1.5f, 0.8f, 0.4f}},
        {{4, 0.5f, 12}, {1.0f, 0.5f, 2.0f}},       {{8, 0.4f, 13.5f}, {0.5f, 0.4f, 0.5f}},
        {{15, 0.45f, 11.5f}, {1.2f, 0.45f, 0.8f}}, {{18.5f, 1.0f, 13}, {0.5f, 1.0f, 1.5f}},
    };
    for (const auto& f : furniture) g.AddBox(f.center, f.half);
    return g;
}

// The mesh and the 1,000 point pairs that the query benchmarks work on, so that they can be
// compared on the same input.
struct Fixture {
    std::unique_ptr<NavMeshData> mesh;
    std::vector<std::pair<Vector3, Vector3>> pairs;

    Fixture() {
        mesh = NavMeshData::Build(House(), {});
        // Seeded before the points are drawn, so that draws from the engine's generator begin from
        // a known state.
        engine::Random::InitState(1234);
        for (int i = 0; i < 1000; ++i) {
            Vector3 a, b;
            mesh->RandomPoint(a);
            mesh->RandomPoint(b);
            pairs.emplace_back(a, b);
        }
    }
};

// Built on the first call and kept until the program exits. Benchmarks call it before their timed
// loop, so the mesh build is not counted in the queries.
const Fixture& Shared() {
    static const Fixture fixture;
    return fixture;
}

void BM_Build(benchmark::State& state) {
    NavGeometry g = House();
    int polys = 0;
    // The mesh is destroyed at the end of each pass, so the time covers building and freeing it,
    // but not making the geometry.
    for (auto _ : state) {
        auto mesh = NavMeshData::Build(g, {});
        polys = mesh->polygonCount();
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["polygons"] = polys;
}
BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond);

// One iteration is 1,000 queries between random points of the mesh.
void BM_PathQuery1000(benchmark::State& state) {
    const Fixture& f = Shared();
    NavMeshPath path;
    size_t corners = 0;
    int complete = 0;
    for (auto _ : state) {
        // Reset on every pass, so the counters describe one round of 1,000 queries however many
        // iterations run.
        corners = 0;
        complete = 0;
        for (const auto& [a, b] : f.pairs) {
            if (f.mesh->CalculatePath(a, b, NavMeshAreas::AllAreas, path)) {
                corners += path.corners.size();
                // Adds 1 only for a complete path; a query that returns false adds neither corners
                // nor a completion.
                complete += path.status == engine::NavMeshPathStatus::PathComplete;
            }
        }
        benchmark::DoNotOptimize(corners);
    }
    state.counters["corners/path"] = static_cast<double>(corners) / 1000.0;
    state.counters["complete"] = complete;
}
BENCHMARK(BM_PathQuery1000)->Unit(benchmark::kMillisecond);

// The same 1,000 queries made on Detour directly, on the same mesh and query object: nearest
// polygons at both ends, the corridor, its corners. The ratio to the one above is the engine's share.
void BM_PathQuery1000RawDetour(benchmark::State& state) {
    const Fixture& f = Shared();
    dtNavMeshQuery& q = *f.mesh->detour().query;
    dtQueryFilter filter;
    // Half extents of the search box around each point: 2 m either way in x and z, 4 m up and
    // down.
    const float extents[3] = {2.0f, 4.0f, 2.0f};
    dtPolyRef polys[256];
    float corners[256 * 3];
    size_t total = 0;
    int complete = 0;
    for (auto _ : state) {
        total = 0;
        complete = 0;
        for (const auto& [a, b] : f.pairs) {
            dtPolyRef startRef = 0, endRef = 0;
            float start[3], end[3];
            // Detour reads three floats from &a.x, which relies on x, y and z lying next to each
            // other in Vector3.
            q.findNearestPoly(&a.x, extents, &filter, &startRef, start);
            q.findNearestPoly(&b.x, extents, &filter, &endRef, end);
            // A reference of 0 means that no polygon was found in the search box, so there is no
            // corridor to look for.
            if (!startRef || !endRef) continue;
            int polyCount = 0;
            dtStatus status = q.findPath(startRef, endRef, start, end, &filter, polys, &polyCount, 256);
            if (dtStatusFailed(status) || polyCount == 0) continue;
            // When the goal can't be reached, the corridor ends at another polygon. The end point
            // is moved onto that polygon, so the corners are computed to a point the corridor
            // contains.
            if (polys[polyCount - 1] != endRef)
                q.closestPointOnPoly(polys[polyCount - 1], &b.x, end, nullptr);
            int cornerCount = 0;
            q.findStraightPath(start, end, polys, polyCount, corners, nullptr, nullptr, &cornerCount, 256);
            total += static_cast<size_t>(cornerCount);
            // Counted as complete only if the corridor ends at the goal's polygon and Detour did
            // not flag the result as partial.
            complete += polys[polyCount - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["corners/path"] = static_cast<double>(total) / 1000.0;
    state.counters["complete"] = complete;
}
BENCHMARK(BM_PathQuery1000RawDetour)->Unit(benchmark::kMillisecond);

void BM_SamplePosition1000(benchmark::State& state) {
    const Fixture& f = Shared();
    NavMeshHit hit;
    for (auto _ : state) {
        int found = 0;
        // Each start point is shifted by {0.3, 0.5, 0.3}, so the query has to search from a point
        // off the stored one; the mask -1 has every area bit set.
        for (const auto& [a, b] : f.pairs)
            found += f.mesh->SamplePosition(a + Vector3{0.3f, 0.5f, 0.3f}, hit, 2.0f, -1);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_SamplePosition1000)->Unit(benchmark::kMicrosecond);

// Draws 1,000 points per iteration into one variable; only the last is kept, which is enough to
// hold on to the result.
void BM_RandomPoint1000(benchmark::State& state) {
    const Fixture& f = Shared();
    Vector3 p;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) f.mesh->RandomPoint(p);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_RandomPoint1000)->Unit(benchmark::kMicrosecond);

// A frame of the engine with 20 agents walking between random points of the house.
void BM_FrameWith20Agents(benchmark::State& state) {
    engine::EngineConfig config;
    config.inMemoryPrefs = true;
    engine::Engine engine(config);
    auto& nav = engine.Module<engine::NavModule>();
    // The mesh has to exist before the loop below asks for start points on it and adds the agents.
    nav.Build(House());
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < 20; ++i) {
        Vector3 p;
        engine::NavMesh::RandomPoint(p);
        auto* o = engine::SceneObject::Create("Agent");
        o->transform()->SetPosition(p);
        agents.push_back(o->AddComponent<engine::NavMeshAgent>());
    }
    for (auto _ : state) {
        for (auto* a : agents) {
            Vector3 target;
            // Only an agent without a path gets a new target, so the group keeps walking. These
            // requests are inside the timed loop, and an agent whose draw fails tries again next
            // frame.
            if (!a->hasPath() && engine::NavMesh::RandomPoint(target)) a->SetDestination(target);
        }
        engine.Frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_FrameWith20Agents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
