/*
 * Drives navigation agents through a small scene and checks, frame by frame, where they go and how
 * they report it. The fixture places boxes and has the module turn them into a mesh; its tests
 * then add agents, step the sandbox and read back position, path and velocity. The order counts:
 * boxes must stand before the rebuild, and an agent's object must be in place before its component
 * is added. The tests outside the fixture start their own sandbox, to look at life without a mesh,
 * at scene loading and at project settings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/nav/NavGeometrySource.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavModule.h"
#include "engine/object/Objects.h"
#include "engine/reflect/TypeBuilder.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

// A solid box the mesh is built from, standing in for a navigation-static collider.
class NavBox : public Component, public NavGeometrySource {
public:
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};
    bool navigationStatic = true;

    bool contributesToNavMesh() const override { return navigationStatic; }
    // Position and rotation are read at the moment of collection, so a box moved later shows up in
    // the mesh at the next collection. The object's scale has no influence on the size.
    void CollectNavGeometry(NavGeometry& out) const override {
        out.AddBox(transform()->position(), halfExtents, transform()->rotation());
    }
    // These field names are also the keys in the scene JSON further down, so the two must change
    // together.
    static void Reflect(TypeBuilder<NavBox>& r) {
        r.Field("halfExtents", &NavBox::halfExtents).Field("navigationStatic", &NavBox::navigationStatic);
    }
};

// Height is ignored and the bare wall counts, without the agent radius: a centre at x = 0.6 passes
// as outside. The border itself is outside too, as both comparisons are strict.
bool InsideWall(Vector3 p) {
    return std::fabs(p.x) < 0.5f && std::fabs(p.z) < 3.0f;
}

// A 20 x 20 floor (top at y = 0) with a 1 x 6 wall across the middle, and an island 10 m off its edge.
class NavMeshAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Sizes are half extents around a centre, so the floor fills y = -0.2 to 0, the wall x =
        // -0.5 to 0.5 and z = -3 to 3, and the island x = 20 to 24.
        AddBox("Floor", {0, -0.1f, 0}, {10, 0.1f, 10});
        AddBox("Wall", {0, 1, 0}, {0.5f, 1, 3});
        AddBox("Island", {22, -0.1f, 0}, {2, 0.1f, 2});
        // Has to come after the boxes, since the mesh is made from the sources that exist at this
        // point.
        nav().Rebuild();
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // mesh with polygons.
        ASSERT_NE(nav().mesh(), nullptr);
        ASSERT_FALSE(nav().mesh()->empty());
    }

    NavModule& nav() { return sandbox.engine().Module<NavModule>(); }

    NavBox* AddBox(const std::string& name, Vector3 center, Vector3 half) {
        auto* box = sandbox.CreateWith<NavBox>(name);
        box->transform()->SetPosition(center);
        box->halfExtents = half;
        return box;
    }

    // The position is set before the component is added because the agent is placed on the mesh as
    // soon as it is enabled, using the position its object has then. The tests check this without
    // stepping a frame.
    NavMeshAgent* AddAgent(Vector3 position) {
        SceneObject* o = sandbox.Create("Agent");
        o->transform()->SetPosition(position);
        return o->AddComponent<NavMeshAgent>();
    }

    Vector3 Pos(NavMeshAgent* a) { return a->transform()->position(); }

    test::Sandbox sandbox;
};

}  // namespace

HC_REGISTER_TYPE(NavBox, Component)

TEST_F(NavMeshAgentTest, EnablingPlacesTheAgentOnTheMesh) {
    // Starts 1 m above the floor and must be pulled down at once. Height gets a wide tolerance
    // because the mesh surface need not match the floor exactly, while x and z must stay put.
    NavMeshAgent* agent = AddAgent({-5, 1.0f, 2});
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(Pos(agent).y, 0.0f, 0.25f);
    EXPECT_NEAR(Pos(agent).x, -5.0f, 1e-3f);
    EXPECT_NEAR(Pos(agent).z, 2.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, PathGoesRoundTheObstacleAndArrives) {
    NavMeshAgent* agent = AddAgent({-5, 0, 0});
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    // Start, end and at least one bend: a straight line would have two corners and measure 10 m,
    // which the 10.5 m bound below rules out.
    EXPECT_GE(agent->path().corners.size(), 3u);
    EXPECT_GT(agent->remainingDistance(), 10.5f);
    // The checks sit inside the predicate so that they cover the walk and not just its end.
    // Arrival shows as the path being dropped.
    bool arrived = sandbox.StepUntil([&] {
        EXPECT_FALSE(InsideWall(Pos(agent))) << Pos(agent).x << ", " << Pos(agent).z;
        EXPECT_LE(agent->velocity().magnitude(), agent->speed + 1e-3f);
        return !agent->hasPath();
    });
    ASSERT_TRUE(arrived);
    EXPECT_NEAR(Pos(agent).x, 5.0f, 1e-3f);
    EXPECT_NEAR(Pos(agent).z, 0.0f, 1e-3f);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    // One more frame is allowed before the velocity must be exactly zero, as the agent may still
    // report its last movement in the frame it arrives.
    sandbox.Step();
    EXPECT_EQ(agent->velocity(), Vector3::zero());
}

TEST_F(NavMeshAgentTest, RemainingDistanceShrinksToWithinTheStoppingDistance) {
    // Both braking modes must halt at the same place, so each round sends a fresh agent along the
    // same straight 8 m.
    for (bool braking : {true, false}) {
        SCOPED_TRACE(braking ? "auto-braking" : "no braking");
        NavMeshAgent* agent = AddAgent({-8, 0, -8});
        agent->stoppingDistance = 1.5f;
        agent->autoBraking = braking;
        ASSERT_TRUE(agent->SetDestination({-8, 0, 0}));
        float last = agent->remainingDistance();
        EXPECT_NEAR(last, 8.0f, 0.05f);
        for (int frame = 0; frame < 600; ++frame) {
            sandbox.Step();
            float now = agent->remainingDistance();
            EXPECT_LE(now, last + 1e-4f) << "frame " << frame;
            last = now;
        }
        // With a stopping distance of 1.5 the agent must rest between 1.45 and 1.501 m from the
        // end. It keeps its path there, unlike an agent that reaches its destination.
        EXPECT_LE(last, agent->stoppingDistance + 1e-3f);
        EXPECT_GT(last, agent->stoppingDistance - 0.05f) << "halts at the stopping distance, not at the end";
        EXPECT_TRUE(agent->hasPath());
        EXPECT_EQ(agent->velocity(), Vector3::zero());
        // Takes this round's agent out of play before the next one starts from the same spot.
        agent->gameObject()->SetActive(false);
    }
}

// At 4 m/s² the top speed of 2 m/s takes half a second to reach. The 16 m route needs 8 s or more
// at that speed, which leaves room to measure the cruise before braking starts.
TEST_F(NavMeshAgentTest, AgentSpeedsUpWithItsAccelerationAndKeepsToItsSpeed) {
    NavMeshAgent* agent = AddAgent({-8, 0, -8});
    agent->speed = 2.0f;
    agent->acceleration = 4.0f;
    ASSERT_TRUE(agent->SetDestination({-8, 0, 8}));
    float t = 0.0f;
    float top = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        sandbox.Step();
        t += test::Sandbox::kFrame;
        float v = agent->velocity().magnitude();
        // From rest, the speed can be no more than acceleration times elapsed time; after 0.25 s,
        // for example, that is 1 m/s.
        EXPECT_LE(v, agent->acceleration * t + 1e-3f);
        top = std::fmax(top, v);
    }
    EXPECT_NEAR(top, 2.0f, 1e-3f);
    EXPECT_NEAR(agent->desiredVelocity().magnitude(), 2.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, DisabledAgentReenabledElsewhereSnapsToTheMesh) {
    NavMeshAgent* agent = AddAgent({-5, 0, 0});
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->hasPath()) << "disabling drops the path";
    agent->transform()->SetPosition({3, 1.5f, 6});
    // Steps with the agent disabled so that any leftover movement or snapping would show in the
    // exact comparison below, height of 1.5 included.
    sandbox.Step(5);
    EXPECT_EQ(Pos(agent), Vector3(3, 1.5f, 6)) << "a disabled agent leaves its object alone";
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(Pos(agent).y, 0.0f, 0.25f);
    EXPECT_NEAR(Pos(agent).x, 3.0f, 1e-3f);
    EXPECT_NEAR(Pos(agent).z, 6.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, AgentFarFromTheMeshStaysPutAndRefusesDestinations) {
    NavMeshAgent* agent = AddAgent({100, 0, 100});
    EXPECT_FALSE(agent->isOnNavMesh());
    // Opened after the agent is created, so the count covers just the messages of the two refused
    // calls.
    Log::Capture log;
    EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
    EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
    EXPECT_EQ(log.Count("not on the navigation mesh"), 1u) << "warned once, not every frame";
    sandbox.Step(10);
    EXPECT_EQ(Pos(agent), Vector3(100, 0, 100));
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    // A failed warp leaves the agent unplaced, while a successful one puts it on the mesh, after
    // which it accepts destinations again.
    EXPECT_FALSE(agent->Warp({500, 0, 0}));
    EXPECT_TRUE(agent->Warp({-5, 0, 5}));
    EXPECT_TRUE(agent->SetDestination({-5, 0, -5}));
}

// Goes through the ways to be without a path: none set yet, path reset, destination refused,
// destination reached. Each must give exactly 0, so callers need hasPath() to tell arrival from
// having nowhere to go.
TEST_F(NavMeshAgentTest, RemainingDistanceIsZeroWithoutAPath) {
    NavMeshAgent* agent = AddAgent({-5, 0, 0});
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    ASSERT_TRUE(agent->SetDestination({-5, 0, 4}));
    EXPECT_GT(agent->remainingDistance(), 3.9f);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_FALSE(agent->SetDestination({60, 0, 0})) << "target far from the mesh";
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    ASSERT_TRUE(agent->SetDestination({-5, 0, 1}));
    ASSERT_TRUE(sandbox.StepUntil([&] { return !agent->hasPath(); }));
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

// The island cannot be reached over the 10 m gap, yet SetDestination still succeeds with a partial
// path. Its end is the floor's edge at x = 10, drawn in by the agent radius.
TEST_F(NavMeshAgentTest, UnreachableDestinationWalksToTheNearestReachablePoint) {
    NavMeshAgent* agent = AddAgent({5, 0, 0});
    ASSERT_TRUE(agent->SetDestination({22, 0, 0}));
    EXPECT_EQ(agent->path().status, NavMeshPathStatus::PathPartial);
    ASSERT_TRUE(sandbox.StepUntil([&] { return !agent->hasPath(); }));
    EXPECT_NEAR(Pos(agent).x, 10.0f - nav().buildSettings().agentRadius, 0.3f);
}

TEST_F(NavMeshAgentTest, StoppedAgentBrakesAndHoldsItsPath) {
    NavMeshAgent* agent = AddAgent({-8, 0, -8});
    ASSERT_TRUE(agent->SetDestination({-8, 0, 8}));
    sandbox.StepSeconds(2.0f);
    // Full speed has to be confirmed first, or the brake time below would not describe this agent.
    ASSERT_NEAR(agent->velocity().magnitude(), agent->speed, 1e-3f);
    agent->isStopped = true;
    float last = agent->velocity().magnitude();
    float brakeTime = agent->speed / agent->acceleration;
    for (int frame = 0; frame < 120; ++frame) {
        sandbox.Step();
        float v = agent->velocity().magnitude();
        EXPECT_LE(v, last + 1e-4f);
        last = v;
        // Stopping from full speed takes speed / acceleration seconds. The 0.05 s on top absorbs
        // frame rounding; from then on the speed must be exactly zero, not merely small.
        if (frame * test::Sandbox::kFrame > brakeTime + 0.05f) {
            EXPECT_EQ(v, 0.0f);
        }
    }
    float held = agent->remainingDistance();
    EXPECT_TRUE(agent->hasPath());
    // While stopped, the remaining distance may not drift at all. Clearing the flag must then
    // resume the same path without another SetDestination.
    sandbox.Step(30);
    EXPECT_EQ(agent->remainingDistance(), held);
    agent->isStopped = false;
    sandbox.Step(30);
    EXPECT_LT(agent->remainingDistance(), held - 0.5f);
}

TEST_F(NavMeshAgentTest, AgentTurnsTowardsItsWayAtItsAngularSpeed) {
    NavMeshAgent* agent = AddAgent({-5, 0, 8});
    agent->angularSpeed = 90.0f;
    ASSERT_TRUE(agent->SetDestination({-5, 0, -8}));  // straight behind it
    Quaternion last = agent->transform()->rotation();
    // A half turn at 90 degrees per second takes 2 s. Comparing neighbouring frames catches a jump
    // that a check of the final heading would miss.
    for (int frame = 0; frame < 150; ++frame) {
        sandbox.Step();
        Quaternion now = agent->transform()->rotation();
        EXPECT_LE(Quaternion::Angle(last, now), 90.0f * test::Sandbox::kFrame + 0.01f);
        last = now;
    }
    EXPECT_NEAR(Vector3::Angle(agent->transform()->forward(), Vector3::back()), 0.0f, 0.5f);

    // With updateRotation off, the agent gets a destination behind it and its rotation must still
    // be untouched.
    NavMeshAgent* fixed = AddAgent({5, 0, -5});
    fixed->updateRotation = false;
    ASSERT_TRUE(fixed->SetDestination({5, 0, -9}));
    sandbox.Step(30);
    EXPECT_EQ(fixed->transform()->rotation(), Quaternion::identity());
}

// The transform must stay exactly where it was while nextPosition() advances, leaving it to the
// caller to apply the movement.
TEST_F(NavMeshAgentTest, WithoutUpdatePositionOnlyTheAgentMoves) {
    NavMeshAgent* agent = AddAgent({-5, 0, -5});
    Vector3 start = Pos(agent);
    agent->updatePosition = false;
    ASSERT_TRUE(agent->SetDestination({-5, 0, 5}));
    sandbox.Step(60);
    EXPECT_EQ(Pos(agent), start);
    EXPECT_GT(agent->nextPosition().z, start.z + 1.0f);
}

TEST_F(NavMeshAgentTest, MovingTheObjectByHandCarriesTheAgentAlong) {
    NavMeshAgent* agent = AddAgent({-5, 0, -5});
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    sandbox.Step(10);
    // The object is moved 10 m in z in the middle of a path. The agent must carry on from there
    // rather than jump back, and still reach the destination set earlier, although the straight
    // line to it now crosses the wall.
    agent->transform()->SetPosition({-5, 0, 5});
    sandbox.Step();
    EXPECT_GT(Pos(agent).z, 4.5f) << "continues from where it was put";
    ASSERT_TRUE(sandbox.StepUntil([&] { return !agent->hasPath(); }));
    EXPECT_NEAR(Pos(agent).x, 5.0f, 1e-3f);
    EXPECT_NEAR(Pos(agent).z, -5.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, WarpMovesAndDropsThePath) {
    NavMeshAgent* agent = AddAgent({-5, 0, -5});
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    EXPECT_TRUE(agent->Warp({6, 0.5f, 6}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(Pos(agent).x, 6.0f, 1e-3f);
    EXPECT_NEAR(Pos(agent).y, 0.0f, 0.25f);
}

TEST_F(NavMeshAgentTest, AgentsWaitingForAMeshArePlacedWhenItIsBuilt) {
    // Replaces the mesh from SetUp with an empty one. The later rebuild collects the boxes again
    // and must place the waiting agent without a frame passing or the agent being enabled anew.
    nav().Build(NavGeometry{});
    NavMeshAgent* agent = AddAgent({-5, 1, 0});
    EXPECT_FALSE(agent->isOnNavMesh());
    nav().Rebuild();
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(Pos(agent).y, 0.0f, 0.25f);
}

TEST_F(NavMeshAgentTest, DestroyedAgentsAreDroppedQuietly) {
    NavMeshAgent* a = AddAgent({-5, 0, -5});
    NavMeshAgent* b = AddAgent({5, 0, -5});
    ASSERT_TRUE(a->SetDestination({-5, 0, 5}));
    ASSERT_TRUE(b->SetDestination({5, 0, 5}));
    Destroy(a->gameObject());
    sandbox.Step(3);
    EXPECT_GT(Pos(b).z, -5.0f + 0.01f);
    // Nothing is asserted after this: the rebuild and the extra frame simply have to get through
    // with one agent gone.
    nav().Rebuild();
    sandbox.Step();
}

TEST_F(NavMeshAgentTest, StaticQueriesUseTheBuiltMesh) {
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({3, 0.5f, 3}, hit, 1.0f, NavMesh::AllAreas));
    EXPECT_TRUE(hit.hit);
    // The same hit is used again on purpose, so the failed query has to clear the flag set by the
    // one before.
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 60}, hit, 2.0f, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    Vector3 p;
    EXPECT_TRUE(NavMesh::RandomPoint(p));
    EXPECT_TRUE(NavMesh::RandomPointInCircle({-5, 0, -5}, 2.0f, p));
}

// Stays outside the fixture, which would already have an engine and a mesh. The first query must
// run before the sandbox is declared, and the static calls have to return false in both states.
TEST(NavMeshStatic, EveryQueryFindsNothingWithoutAMesh) {
    NavMeshHit hit;
    NavMeshPath path;
    Vector3 p;
    EXPECT_FALSE(NavMesh::SamplePosition({}, hit, 1.0f, NavMesh::AllAreas)) << "no engine";
    test::Sandbox sandbox;
    EXPECT_FALSE(NavMesh::SamplePosition({}, hit, 1.0f, NavMesh::AllAreas)) << "no mesh built";
    EXPECT_FALSE(NavMesh::CalculatePath({}, {1, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_FALSE(NavMesh::RandomPoint(p));
    EXPECT_FALSE(NavMesh::RandomPointInCircle({}, 1.0f, p));
}

TEST(NavModuleScene, SceneActivationBuildsFromNavigationStaticSources) {
    test::Sandbox sandbox;
    // Pins the module to the default settings. There is no Rebuild call in this test, so the mesh
    // has to come from loading the scene.
    sandbox.engine().Module<NavModule>().SetBuildSettings({});
    sandbox.LoadSceneJson(R"({"objects": [
        {"name": "Floor", "transform": {"position": [0, -0.1, 0]},
         "components": [{"type": "NavBox", "halfExtents": {"x": 10, "y": 0.1, "z": 10}}]},
        {"name": "Wall", "active": false, "transform": {"position": [0, 1, 0]},
         "components": [{"type": "NavBox", "halfExtents": {"x": 0.5, "y": 1, "z": 3}}]},
        {"name": "Crate", "transform": {"position": [5, 0.5, 5]},
         "components": [{"type": "NavBox", "navigationStatic": false}]},
        {"name": "Granny", "transform": {"position": [-5, 1, 0]},
         "components": [{"type": "NavMeshAgent", "speed": 1.5, "stoppingDistance": 0.25}]}
    ]})");
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners.size(), 2u) << "the inactive wall is left out";
    NavMeshHit hit;
    // The crate reaches 0.5 m to each side and its top is at y = 1, so had it been built in, no
    // mesh would lie within 0.3 m of this point.
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 5}, hit, 0.3f, NavMesh::AllAreas))
        << "the crate is not static";
    auto* granny = SceneObject::Find("Granny")->GetComponent<NavMeshAgent>();
    EXPECT_FLOAT_EQ(granny->speed, 1.5f);
    EXPECT_TRUE(granny->isOnNavMesh());
    EXPECT_NEAR(granny->transform()->position().y, 0.0f, 0.25f);
}

std::string Fixture(const char* name) {
    return std::string(HC_SOURCE_DIR) + "/tests/fixtures/" + name;
}

TEST(NavModuleSettings, ProjectFileGivesTheAgentSettings) {
    test::Sandbox sandbox{{.assetsDir = Fixture("nav")}};
    // A reference into the module, valid as long as the sandbox lives.
    const NavMeshBuildSettings& s = sandbox.engine().Module<NavModule>().buildSettings();
    EXPECT_FLOAT_EQ(s.agentRadius, 0.3f);
    EXPECT_FLOAT_EQ(s.agentHeight, 1.6f);
    EXPECT_FLOAT_EQ(s.maxClimb, 0.3f);
    EXPECT_FLOAT_EQ(s.maxSlope, 40.0f);
    EXPECT_FLOAT_EQ(s.cellSize, 0.1f);
    EXPECT_FLOAT_EQ(s.cellHeight, 0.05f);
    EXPECT_FLOAT_EQ(s.minRegionArea, 0.5f);
}

TEST(NavModuleSettings, BadProjectEntriesAreLoggedAndTheRestApplied) {
    // Capturing starts before the sandbox exists, because the project file is read and its bad
    // entries are logged while the sandbox starts up.
    Log::Capture log;
    test::Sandbox sandbox{{.assetsDir = Fixture("nav_bad")}};
    const NavMeshBuildSettings& s = sandbox.engine().Module<NavModule>().buildSettings();
    // The rejected radius falls back to the default, while the valid height from the same file
    // still takes effect.
    EXPECT_FLOAT_EQ(s.agentRadius, NavMeshBuildSettings{}.agentRadius);
    EXPECT_FLOAT_EQ(s.agentHeight, 1.6f);
    EXPECT_TRUE(log.Contains("navigation.agentRadius")) << "names the field";
    EXPECT_TRUE(log.Contains("navigation.speed"));
}

TEST(NavModuleSettings, InvalidSettingsAreRefusedAndLogged) {
    test::Sandbox sandbox;
    NavModule& nav = sandbox.engine().Module<NavModule>();
    NavMeshBuildSettings bad;
    bad.agentRadius = -1;
    Log::Capture log;
    EXPECT_FALSE(nav.SetBuildSettings(bad));
    EXPECT_TRUE(log.Contains("agentRadius"));
    // A refused call must not leave the negative radius behind in the module.
    EXPECT_GT(nav.buildSettings().agentRadius, 0.0f);
}
