/*
 * Checks the mesh data on its own, without a scene or modules: triangles go into a geometry
 * object, a build turns them into a mesh or an error text, and queries on the mesh are compared
 * with distances worked out from the layout. Tolerances come from the build settings, since the
 * surface is accurate to about a cell. Random queries draw on the engine's shared generator, so
 * the fixture seeds it before each test. The last part covers the build's refusals and the winding
 * of the generated shapes, on which walkability depends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Random.h"
#include "engine/nav/NavMeshData.h"

namespace engine {
namespace {

// A floor with Cross(b - a, c - a) pointing up.
void AddFloor(NavGeometry& g, float x0, float z0, float x1, float z1, float y = 0.0f) {
    // For the first triangle, b - a is (0, 0, dz) and c - a is (dx, 0, dz), so the cross product's
    // y is dz * dx. It is positive while x0 < x1 and z0 < z1; swapping just one pair would turn
    // the floor face down.
    g.AddTriangle({x0, y, z0}, {x0, y, z1}, {x1, y, z1});
    g.AddTriangle({x0, y, z0}, {x1, y, z1}, {x1, y, z0});
}

// Looks at x and z alone, so a point on top of the wall counts as inside as well.
bool InsideWall(Vector3 p) {
    return std::fabs(p.x) < 0.5f && std::fabs(p.z) < 3.0f;
}

// A 20 x 20 floor with a 1 x 6 wall across the middle, and an island floor 10 m beyond its edge.
class NavMeshDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddFloor(geometry, -10, -10, 10, 10);
        geometry.AddBox({0, 1, 0}, {0.5f, 1, 3});
        AddFloor(geometry, 20, -2, 24, 2);
        std::string error;
        // A refused build returns null and puts its reason in error, which the assertion prints.
        mesh = NavMeshData::Build(geometry, settings, &error);
        ASSERT_NE(mesh, nullptr) << error;
        ASSERT_FALSE(mesh->empty());
        // A fixed seed makes the random tests draw the same points in each run, so their count
        // limits cannot fail by chance.
        Random::InitState(7);
    }

    NavGeometry geometry;
    NavMeshBuildSettings settings;
    std::unique_ptr<NavMeshData> mesh;
};

TEST_F(NavMeshDataTest, SamplePositionFindsNearbyPointsAndRejectsFarOnes) {
    struct Case {
        const char* name;
        Vector3 point;
        float maxDistance;
        int areaMask;
        bool found;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The mesh lies about 5 m below the "high above" point, so a reach of 2 misses it and a reach
    // of 6 finds it. A zero, negative or NaN input must count as not found, whereas an infinite
    // reach is valid.
    const Case cases[] = {
        {"just above the floor", {3, 0.5f, 4}, 1.0f, NavMeshAreas::AllAreas, true},
        {"walkable area bit only", {3, 0.5f, 4}, 1.0f, 1 << NavMeshAreas::Walkable, true},
        {"far off to the side", {100, 0, 100}, 2.0f, NavMeshAreas::AllAreas, false},
        {"high above, short reach", {3, 5, 4}, 2.0f, NavMeshAreas::AllAreas, false},
        {"high above, long reach", {3, 5, 4}, 6.0f, NavMeshAreas::AllAreas, true},
        {"beside the floor edge", {11, 0, 0}, 2.0f, NavMeshAreas::AllAreas, true},
        {"zero distance", {3, 0.5f, 4}, 0.0f, NavMeshAreas::AllAreas, false},
        {"negative distance", {3, 0.5f, 4}, -1.0f, NavMeshAreas::AllAreas, false},
        {"no area in the mask", {3, 0.5f, 4}, 1.0f, 0, false},
        {"not a number", {nan, 0, 0}, 1.0f, NavMeshAreas::AllAreas, false},
        {"infinite reach", {3, 50, 4}, std::numeric_limits<float>::infinity(), NavMeshAreas::AllAreas, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        // Preset to the wrong answer, so the test fails if the query leaves the flag unwritten.
        hit.hit = !c.found;
        EXPECT_EQ(mesh->SamplePosition(c.point, hit, c.maxDistance, c.areaMask), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (c.found) {
            EXPECT_LE(hit.distance, c.maxDistance);
            EXPECT_NEAR(hit.distance, Vector3::Distance(c.point, hit.position), 1e-4f);
            EXPECT_NEAR(hit.position.y, 0.0f, 2 * settings.cellHeight + 1e-3f);
            // The mask holds the area's bit, 1 shifted by the area index, not the index itself.
            EXPECT_EQ(hit.mask, 1 << NavMeshAreas::Walkable);
        }
    }
}

TEST_F(NavMeshDataTest, SampledPointsKeepTheAgentRadiusFromWallsAndEdges) {
    NavMeshHit hit;
    // The origin is in the middle of the wall, and the nearest mesh lies past one of its long
    // sides, at x = 0.5 plus the radius. One cell of slack allows for the grid.
    ASSERT_TRUE(mesh->SamplePosition({0, 0, 0}, hit, 3.0f, NavMeshAreas::AllAreas));
    EXPECT_GE(std::fabs(hit.position.x), 0.5f + settings.agentRadius - settings.cellSize);
    ASSERT_TRUE(mesh->SamplePosition({10, 0, 0}, hit, 3.0f, NavMeshAreas::AllAreas));
    EXPECT_LE(hit.position.x, 10.0f - settings.agentRadius + settings.cellSize);
}

// Every point on the segment outside the wall's footprint.
void ExpectClearOfWall(const NavMeshPath& path) {
    // Starts at 1 to pair each corner with the one before. A path with fewer than two corners
    // passes unchecked, so callers test the corners themselves. With 51 samples, a 10 m segment is
    // probed every 0.2 m, fine enough for a wall 1 m thick.
    for (size_t i = 1; i < path.corners.size(); ++i) {
        for (int s = 0; s <= 50; ++s) {
            Vector3 p = Vector3::Lerp(path.corners[i - 1], path.corners[i], s / 50.0f);
            EXPECT_FALSE(InsideWall(p)) << "segment " << i << " crosses the wall at " << p.x << ", " << p.z;
        }
    }
}

// The straight line measures 10 m. The length bound below comes to 2 * sqrt(37.25) - 0.3, about
// 11.9 m, which a path cutting through the wall could not reach.
TEST_F(NavMeshDataTest, PathGoesRoundTheWall) {
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMeshAreas::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -5.0f, 1e-3f);
    EXPECT_NEAR(path.corners.back().x, 5.0f, 1e-3f);
    EXPECT_NEAR(path.corners.back().z, 0.0f, 1e-3f);
    // Round the end of the wall: at least the detour to z = 3 + radius and back.
    EXPECT_GT(path.Length(), 2.0f * std::sqrt(25.0f + 3.5f * 3.5f) - 0.3f);
    ExpectClearOfWall(path);
}

// The start is on the far side of the wall, so even a partial path has to go round it before it
// ends at the floor's edge.
TEST_F(NavMeshDataTest, UnreachableTargetGivesPartialPathToNearestReachablePoint) {
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({-5, 0, 0}, {22, 0, 0}, NavMeshAreas::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners.empty());
    Vector3 end = path.corners.back();
    EXPECT_NEAR(end.x, 10.0f - settings.agentRadius, 2 * settings.cellSize);
    EXPECT_NEAR(end.z, 0.0f, 0.5f);
    ExpectClearOfWall(path);
}

TEST_F(NavMeshDataTest, PathEndpointsFarFromTheMeshGiveNoPath) {
    struct Case {
        Vector3 source;
        Vector3 target;
    };
    const Case cases[] = {{{-5, 0, 0}, {60, 0, 0}}, {{-5, 30, 0}, {5, 0, 0}}, {{0, 0, 0}, {0, -20, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.y << " " << c.target.x << " " << c.target.y);
        NavMeshPath path;
        // A leftover corner from earlier use: a failed query must empty the path as well as mark
        // it invalid.
        path.corners.push_back({1, 2, 3});
        EXPECT_FALSE(mesh->CalculatePath(c.source, c.target, NavMeshAreas::AllAreas, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
        EXPECT_TRUE(path.corners.empty());
    }
}

// Without an edge to cross, the path is just its two end points, here 1 m apart.
TEST_F(NavMeshDataTest, PathWithinOnePolygonIsAStraightLine) {
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({-8, 0, -8}, {-7, 0, -8}, NavMeshAreas::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_EQ(path.corners.size(), 2u);
    EXPECT_NEAR(path.Length(), 1.0f, 0.05f);
}

TEST_F(NavMeshDataTest, MoveAlongSurfaceStopsAtWallsAndFollowsTheFloor) {
    struct Case {
        const char* name;
        Vector3 from, to;
        bool moved;
        float expectX;
    };
    // The move follows the surface and ends at its boundary instead of finding a way round: aiming
    // for x = 3 through the wall stops at -0.5 minus the radius. A start 20 m above the mesh is
    // refused outright.
    const Case cases[] = {
        {"open floor", {-5, 0, -5}, {-4, 0, -5}, true, -4.0f},
        {"into the wall", {-3, 0, 0}, {3, 0, 0}, true, -0.5f - settings.agentRadius},
        {"over the floor edge", {8, 0, -5}, {15, 0, -5}, true, 10.0f - settings.agentRadius},
        {"start off the mesh", {-5, 20, -5}, {-4, 0, -5}, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 result;
        ASSERT_EQ(mesh->MoveAlongSurface(c.from, c.to, NavMeshAreas::AllAreas, result), c.moved);
        // After a refused move the result is not looked at, so expectX has no meaning in that
        // case.
        if (!c.moved) continue;
        EXPECT_NEAR(result.x, c.expectX, 2 * settings.cellSize);
        EXPECT_NEAR(result.y, 0.0f, 2 * settings.cellHeight + 1e-3f);
    }
}

TEST_F(NavMeshDataTest, RandomPointsLieOnTheMeshAndCoverIt) {
    int left = 0;
    int right = 0;
    int island = 0;
    for (int i = 0; i < 500; ++i) {
        Vector3 p;
        ASSERT_TRUE(mesh->RandomPoint(p));
        NavMeshHit hit;
        ASSERT_TRUE(mesh->SamplePosition(p, hit, 0.05f, NavMeshAreas::AllAreas)) << p.x << ", " << p.z;
        EXPECT_FALSE(InsideWall(p));
        // The gap between floor and island runs from x = 10 to x = 20, so 15 separates the two
        // cleanly.
        if (p.x > 15.0f) {
            ++island;
        } else {
            (p.x < 0.0f ? left : right) += 1;
        }
    }
    // Area-weighted: the island holds about 3 % of the surface, each half of the floor about 48 %.
    EXPECT_GT(left, 180);
    // Of 500 draws about 240 are expected on each half and 15 on the island. Choosing polygons
    // without regard to area could easily break these limits.
    EXPECT_GT(right, 180);
    EXPECT_GT(island, 0);
    EXPECT_LT(island, 50);
    Vector3 p;
    EXPECT_FALSE(mesh->RandomPoint(p, 0)) << "no area in the mask";
}

TEST_F(NavMeshDataTest, RandomPointsFollowTheEngineSeed) {
    // Seeds on each call, so the draws depend on the seed alone and not on what was drawn before.
    auto draw = [&](uint32_t seed) {
        Random::InitState(seed);
        std::vector<Vector3> points(20);
        for (Vector3& p : points) mesh->RandomPoint(p);
        return points;
    };
    EXPECT_EQ(draw(3), draw(3));
    EXPECT_NE(draw(3), draw(4));
}

TEST_F(NavMeshDataTest, RandomPointInCircleStaysInsideTheCircle) {
    struct Case {
        Vector3 center;
        float radius;
        bool found;
    };
    const Case cases[] = {
        {{-5, 0, -5}, 3.0f, true},   // wholly on the floor
        {{9, 0, 9}, 4.0f, true},     // over the floor's corner
        {{2, 0, 0}, 0.01f, true},    // tiny, inside one big polygon
        {{0, 0, 0}, 0.2f, false},    // inside the wall, nothing walkable within reach
        {{50, 0, 50}, 5.0f, false},  // away from the mesh
        {{-5, 0, -5}, -1.0f, false},
    };
    for (const Case& c : cases) {
        // The radius differs in each case and so serves as its label.
        SCOPED_TRACE(c.radius);
        for (int i = 0; i < 50; ++i) {
            Vector3 p;
            ASSERT_EQ(mesh->RandomPointInCircle(c.center, c.radius, p), c.found);
            // One refusal is enough; without a point there is nothing further to check.
            if (!c.found) break;
            // Measured in the horizontal plane, because the mesh surface may lie slightly above or
            // below the centre.
            float dx = p.x - c.center.x;
            float dz = p.z - c.center.z;
            EXPECT_LE(std::sqrt(dx * dx + dz * dz), c.radius + 1e-4f);
            NavMeshHit hit;
            EXPECT_TRUE(mesh->SamplePosition(p, hit, 0.05f, NavMeshAreas::AllAreas));
        }
    }
}

TEST(NavMeshDataBuild, FloorWoundDownwardsIsNotWalkable) {
    NavGeometry g;
    // The corner order is reversed: b - a is (10, 0, 10) and c - a is (0, 0, 10), which gives a
    // cross product with y = -100. Such a floor still builds, but into an empty mesh rather than
    // null.
    g.AddTriangle({-5, 0, -5}, {5, 0, 5}, {-5, 0, 5});
    g.AddTriangle({-5, 0, -5}, {5, 0, -5}, {5, 0, 5});
    auto mesh = NavMeshData::Build(g, {});
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->empty());
}

TEST(NavMeshDataBuild, BoxTopIsWalkableWhenLargeEnough) {
    NavGeometry g;
    g.AddBox({0, 0.5f, 0}, {3, 0.5f, 3}, Quaternion::Euler(0, 30, 0));
    auto mesh = NavMeshData::Build(g, {});
    ASSERT_NE(mesh, nullptr);
    NavMeshHit hit;
    // The top is at y = 1 and the underside at y = 0, so a reach of 0.5 can find just the top.
    // Turning the box about y must not change that.
    ASSERT_TRUE(mesh->SamplePosition({0, 1, 0}, hit, 0.5f, NavMeshAreas::AllAreas));
    EXPECT_NEAR(hit.position.y, 1.0f, 0.25f);
}

// Having nothing to build from is not an error: the mesh exists, has no polygons, and its queries
// return false. Null is kept for refused input.
TEST(NavMeshDataBuild, EmptyMeshAnswersEveryQueryWithNothing) {
    auto mesh = NavMeshData::Build(NavGeometry{}, {});
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->empty());
    EXPECT_EQ(mesh->polygonCount(), 0);
    NavMeshHit hit;
    EXPECT_FALSE(mesh->SamplePosition({}, hit, 10.0f, NavMeshAreas::AllAreas));
    NavMeshPath path;
    EXPECT_FALSE(mesh->CalculatePath({}, {1, 0, 0}, NavMeshAreas::AllAreas, path));
    Vector3 p;
    EXPECT_FALSE(mesh->RandomPoint(p));
    EXPECT_FALSE(mesh->RandomPointInCircle({}, 5.0f, p));
}

TEST(NavMeshDataBuild, BadSettingsAreRefusedNamingTheField) {
    struct Case {
        void (*change)(NavMeshBuildSettings&);
        const char* field;
    };
    const Case cases[] = {
        {[](NavMeshBuildSettings& s) { s.agentRadius = 0; }, "agentRadius"},
        {[](NavMeshBuildSettings& s) { s.agentHeight = -1; }, "agentHeight"},
        {[](NavMeshBuildSettings& s) { s.maxClimb = -0.1f; }, "maxClimb"},
        {[](NavMeshBuildSettings& s) { s.maxSlope = 90; }, "maxSlope"},
        {[](NavMeshBuildSettings& s) { s.cellSize = std::numeric_limits<float>::quiet_NaN(); }, "cellSize"},
        {[](NavMeshBuildSettings& s) { s.cellHeight = 0; }, "cellHeight"},
        {[](NavMeshBuildSettings& s) { s.minRegionArea = -1; }, "minRegionArea"},
        {[](NavMeshBuildSettings& s) { s.cellHeight = 0.001f; }, "agent too large"},
    };
    NavGeometry g;
    AddFloor(g, -5, -5, 5, 5);
    for (const Case& c : cases) {
        // Fresh defaults for each case, so exactly one change can be behind the refusal.
        NavMeshBuildSettings s;
        c.change(s);
        std::string error;
        EXPECT_EQ(NavMeshData::Build(g, s, &error), nullptr) << c.field;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

// The floor is 10 km on a side; with cells of 0.1 m that would be 100000 cells each way. The
// message has to name cellSize, the setting that decides the count.
TEST(NavMeshDataBuild, GeometryTooLargeForTheGridIsRefused) {
    NavGeometry g;
    AddFloor(g, -5000, -5000, 5000, 5000);
    std::string error;
    EXPECT_EQ(NavMeshData::Build(g, {}, &error), nullptr);
    EXPECT_NE(error.find("cellSize"), std::string::npos) << error;
}

TEST(NavGeometry, MalformedMeshesAreRejectedWhole) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Vector3> verts = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    const std::vector<Vector3> badVerts = {{0, 0, 0}, {0, nan, 1}, {1, 0, 0}};
    struct Case {
        // A reference, so the vertex lists must outlive the cases; both are declared above them.
        const std::vector<Vector3>& vertices;
        std::vector<int> indices;
        bool accepted;
    };
    // With three vertices the valid indices are 0 to 2, so 3 and -1 are refused, as is a count
    // that is not a multiple of three. An empty index list is accepted and adds nothing.
    const Case cases[] = {
        {verts, {0, 1, 2}, true}, {verts, {0, 1, 3}, false},    {verts, {0, -1, 2}, false},
        {verts, {0, 1}, false},   {badVerts, {0, 1, 2}, false}, {verts, {}, true},
    };
    for (const Case& c : cases) {
        NavGeometry g;
        EXPECT_EQ(g.AddMesh(c.vertices, c.indices), c.accepted);
        EXPECT_EQ(g.triangleCount(), c.accepted ? static_cast<int>(c.indices.size() / 3) : 0);
    }
    NavGeometry g;
    EXPECT_FALSE(g.AddTriangle({0, 0, 0}, {nan, 0, 0}, {1, 0, 0}));
    EXPECT_TRUE(g.empty());
}

TEST(NavGeometry, BoxFacesPointOutwards) {
    NavGeometry g;
    const Vector3 center{1, 2, 3};
    g.AddBox(center, {1, 2, 0.5f}, Quaternion::Euler(10, 40, 70));
    // Six faces of two triangles each; the loop below relies on this count.
    ASSERT_EQ(g.triangleCount(), 12);
    const auto& v = g.vertices();
    const auto& idx = g.indices();
    for (int t = 0; t < 12; ++t) {
        auto at = [&](int k) {
            // Vertices are stored as flat floats, three to a point. Triangle 2, corner 1 reads
            // idx[7]; if that holds 5, the point starts at float 15.
            int i = idx[static_cast<size_t>(t * 3 + k)] * 3;
            return Vector3{v[i], v[i + 1], v[i + 2]};
        };
        Vector3 a = at(0), b = at(1), c = at(2);
        Vector3 normal = Vector3::Cross(b - a, c - a);
        // In a convex solid, the direction from the centre to a face's middle points out through
        // that face, so a positive dot product means the winding faces outwards. The turned,
        // off-centre box shows that this survives the transform.
        Vector3 faceCenterDir = (a + b + c) / 3.0f - center;
        EXPECT_GT(Vector3::Dot(normal, faceCenterDir), 0.0f) << "triangle " << t;
    }
}

TEST(NavGeometry, CapsuleFacesPointOutwards) {
    struct Case {
        Vector3 a, b;
        float radius;
    };
    // An upright capsule, a slanted one, and one whose ends coincide, which leaves a sphere.
    const Case cases[] = {
        {{0, 0, 0}, {0, 2, 0}, 0.5f}, {{1, 1, 1}, {3, 2, -1}, 0.3f}, {{2, 2, 2}, {2, 2, 2}, 1.0f}};
    for (const Case& c : cases) {
        NavGeometry g;
        g.AddCapsule(c.a, c.b, c.radius, 10);
        ASSERT_GT(g.triangleCount(), 0);
        const auto& v = g.vertices();
        const auto& idx = g.indices();
        Vector3 axis = c.b - c.a;
        for (int t = 0; t < g.triangleCount(); ++t) {
            auto at = [&](int k) {
                int i = idx[static_cast<size_t>(t * 3 + k)] * 3;
                return Vector3{v[i], v[i + 1], v[i + 2]};
            };
            Vector3 p = (at(0) + at(1) + at(2)) / 3.0f;
            // Finds the nearest point on the axis as a fraction from 0 to 1. On the upright
            // capsule, a point at y = 2.3 gives 4.6 / 4 = 1.15, clamped to 1, so it is measured
            // from the upper end. A zero-length axis would divide by zero, hence the fixed 0.
            float s = axis.sqrMagnitude() > 0
                          ? Mathf::Clamp01(Vector3::Dot(p - c.a, axis) / axis.sqrMagnitude())
                          : 0;
            Vector3 out = p - (c.a + axis * s);
            EXPECT_GT(Vector3::Dot(Vector3::Cross(at(1) - at(0), at(2) - at(0)), out), 0.0f)
                << "triangle " << t;
            // The flat triangles have their corners on the round surface, so their middles may lie
            // inside the radius but not beyond it.
            EXPECT_LE(out.magnitude(), c.radius + 1e-4f);
        }
    }
    NavGeometry g;
    // A zero radius or a NaN end point must add no triangles at all, not even some of them.
    g.AddCapsule({}, {0, 1, 0}, 0.0f);
    g.AddCapsule({}, {0, std::numeric_limits<float>::quiet_NaN(), 0}, 1.0f);
    EXPECT_TRUE(g.empty());
}

TEST(NavMeshDataBuild, AgentsKeepTheirRadiusFromAPillar) {
    NavGeometry g;
    AddFloor(g, -5, -5, 5, 5);
    g.AddCapsule({0, 0, 0}, {0, 2, 0}, 1.0f);
    NavMeshBuildSettings settings;
    auto mesh = NavMeshData::Build(g, settings);
    ASSERT_NE(mesh, nullptr);
    NavMeshHit hit;
    // Sampled slightly off the axis, where one direction is nearest; on the axis itself all
    // directions would tie. The pillar has its full radius of 1 at floor height, so the mesh must
    // begin at 1 plus the agent radius, less a cell.
    ASSERT_TRUE(mesh->SamplePosition({0.2f, 0, 0.1f}, hit, 3.0f, NavMeshAreas::AllAreas));
    float dx = hit.position.x, dz = hit.position.z;
    EXPECT_GE(std::sqrt(dx * dx + dz * dz), 1.0f + settings.agentRadius - settings.cellSize);
}

}  // namespace
}  // namespace engine
