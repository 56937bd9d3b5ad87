// The engine's physics next to the same work done on raw Bullet in the same binary: the ratio of
// each pair is what the engine adds (goals: step <= 1.05x, queries through components <= 1.1x).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

// Takes full edge lengths, not half extents. Callers change the shape or the layer afterwards
// where they need something other than a plain box.
ColliderDesc BoxAt(Vector3 size, Vector3 position) {
    ColliderDesc d;
    d.shape.type = ShapeType::Box;
    d.shape.size = size;
    d.position = position;
    return d;
}

// 200 bodies tumbling in a walled pit, kept awake by falling in from different heights.
void BM_Step200AwakeBodies(benchmark::State& state) {
    PhysicsWorld w;
    // One metre thick and centered at y = -0.5, so its top face is at y = 0.
    w.CreateCollider(BoxAt({20, 1, 20}, {0, -0.5f, 0}));
    // Sides 0 and 1 stand at x = -10 and 10, sides 2 and 3 at z = -10 and 10. Each wall is 6 m
    // high, centered at y = 3, and so rises from the floor.
    for (int side = 0; side < 4; ++side) {
        float s = side % 2 ? 1.0f : -1.0f;
        w.CreateCollider(side < 2 ? BoxAt({1, 6, 20}, {s * 10, 3, 0}) : BoxAt({20, 6, 1}, {0, 3, s * 10}));
    }
    std::vector<BodyId> bodies;
    for (int i = 0; i < 200; ++i) {
        BodyDesc bd;
        // Five layers of 40 bodies, each layer four rows of ten. Body 57 is in layer 1, row 1,
        // column 7, which puts it at {3.2, 2.2, -4.8}. The raw Bullet benchmark uses the same
        // formula and must change with this one.
        bd.position = {-8.0f + 1.6f * (i % 10), 1.0f + 1.2f * (i / 40), -8.0f + 1.6f * ((i / 10) % 4) * 2};
        bd.drag = 0.1f;
        BodyId b = w.CreateBody(bd);
        ColliderDesc c = BoxAt({0.6f, 0.6f, 0.6f}, {});
        // Odd bodies become spheres of radius 0.35 and even ones stay 0.6 m boxes, so the pile
        // mixes both shapes.
        if (i % 2) {
            c.shape.type = ShapeType::Sphere;
            c.shape.radius = 0.35f;
        }
        w.CreateCollider(c, b);
        bodies.push_back(b);
    }
    int step = 0;
    for (auto _ : state) {
        // Stir a few bodies every step so the pile never settles to sleep.
        for (int k = 0; k < 10; ++k) {
            // The window moves on by ten bodies a step and wraps round: step 0 pushes bodies 0..9,
            // step 19 pushes 190..199 and step 20 begins again, so a body is pushed once in 20
            // steps.
            BodyId b = bodies[(step * 10 + k) % bodies.size()];
            w.AddForce(b, {0.5f, 3.0f, -0.5f}, ForceMode::VelocityChange);
        }
        w.Step(0.02f);
        ++step;
    }
    int awake = 0;
    for (BodyId b : bodies) awake += !w.IsSleeping(b);
    state.counters["awake"] = awake;
    int touching = 0;
    // Reads the events left by the last step. Exit marks a pair that has just parted, so it is not
    // counted as touching.
    for (const ContactEvent& e : w.contactEvents()) touching += e.phase != ContactPhase::Exit;
    state.counters["touching pairs"] = touching;
}
BENCHMARK(BM_Step200AwakeBodies)->Unit(benchmark::kMicrosecond);

// The same pit and bodies on a bare Bullet world: what the step costs without the engine.
struct RawWorld {
    // The world keeps pointers to the four members above it, so they have to be declared before
    // it: they are then built first and destroyed last.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    // Declared after the shapes so that the objects, which hold plain pointers to them, are
    // destroyed first.
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    RawWorld() { world.setGravity({0, -9.81f, 0}); }
    // Runs before any member is destroyed, so every object leaves the world while both still
    // exist. Rigid bodies and plain collision objects have separate removal calls, and upcast
    // gives null for the latter.
    ~RawWorld() {
        for (auto& o : objects) {
            if (auto* rb = btRigidBody::upcast(o.get())) {
                world.removeRigidBody(rb);
                // Bullet leaves the motion state to its user. Dynamic passes none, so this deletes
                // null, which does nothing.
                delete rb->getMotionState();
            } else {
                world.removeCollisionObject(o.get());
            }
        }
    }
    // The caller takes ownership of the returned shape; both Static and Dynamic hand theirs to the
    // shapes list.
    static btBoxShape* Box(Vector3 size) {
        btVector3 h(size.x / 2, size.y / 2, size.z / 2);
        auto* box = new btBoxShape(h);
        // The margin is 0.04 unless half of the smallest half extent is less. A 0.6 m box allows
        // 0.15 and keeps 0.04, while a side of 0.1 m would bring it down to 0.025.
        box->setMargin(std::min(0.04f, 0.5f * std::min({h.x(), h.y(), h.z()})));
        return box;
    }
    void Static(Vector3 size, Vector3 position) {
        shapes.emplace_back(Box(size));
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shapes.back().get());
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), {position.x, position.y, position.z}));
        o->setFriction(0.6f);  // the engine's default material
        // The world stores the raw address, which stays valid when the unique_ptr is moved into
        // the list below.
        world.addCollisionObject(o.get());
        objects.push_back(std::move(o));
    }
    // Takes ownership of the shape, so callers must pass one made with new and not delete it. The
    // returned body is owned by the objects list and lives as long as the RawWorld.
    btRigidBody* Dynamic(btCollisionShape* shape, Vector3 position, float mass) {
        shapes.emplace_back(shape);
        btVector3 inertia;
        // Must come before the construction info, which carries the inertia into the body.
        shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        // With no motion state given, the body takes its starting place from this transform.
        info.m_startWorldTransform.setOrigin({position.x, position.y, position.z});
        info.m_friction = 0.6f;
        auto* rb = new btRigidBody(info);
        world.addRigidBody(rb);
        objects.emplace_back(rb);
        return rb;
    }
};

// Follows the engine's benchmark step for step: same pit, same starting grid, same pushes. A
// change to either has to be made in both, or the ratio no longer compares equal work.
void BM_Step200AwakeBodiesRawBullet(benchmark::State& state) {
    RawWorld w;
    w.Static({20, 1, 20}, {0, -0.5f, 0});
    for (int side = 0; side < 4; ++side) {
        float s = side % 2 ? 1.0f : -1.0f;
        if (side < 2)
            w.Static({1, 6, 20}, {s * 10, 3, 0});
        else
            w.Static({20, 6, 1}, {0, 3, s * 10});
    }
    std::vector<btRigidBody*> bodies;
    for (int i = 0; i < 200; ++i) {
        Vector3 p{-8.0f + 1.6f * (i % 10), 1.0f + 1.2f * (i / 40), -8.0f + 1.6f * ((i / 10) % 4) * 2};
        btCollisionShape* shape = i % 2 ? static_cast<btCollisionShape*>(new btSphereShape(0.35f))
                                        : RawWorld::Box({0.6f, 0.6f, 0.6f});
        bodies.push_back(w.Dynamic(shape, p, 1.0f));
    }
    int step = 0;
    for (auto _ : state) {
        for (int k = 0; k < 10; ++k) {
            btRigidBody* b = bodies[(step * 10 + k) % bodies.size()];
            // Setting a velocity does not wake a sleeping Bullet body, so it is activated first.
            b->activate(true);
            b->setLinearVelocity(b->getLinearVelocity() + btVector3(0.5f, 3.0f, -0.5f));
        }
        // The same drag law as the engine's (drag 0.1, angular drag 0.05), so both piles move alike.
        for (btRigidBody* b : bodies) {
            if (!b->isActive()) continue;
            b->setLinearVelocity(b->getLinearVelocity() * (1.0f - 0.1f * 0.02f));
            b->setAngularVelocity(b->getAngularVelocity() * (1.0f - 0.05f * 0.02f));
        }
        // At most one substep, as long as the time passed in, so each call advances the world by a
        // single 0.02 s step.
        w.world.stepSimulation(0.02f, 1, 0.02f);
        ++step;
    }
    int awake = 0;
    for (btRigidBody* b : bodies) awake += b->isActive();
    state.counters["awake"] = awake;
    int touching = 0;
    // Bullet can keep a manifold for a pair that is close but not touching, so only those with
    // contact points count.
    for (int m = 0; m < w.dispatcher.getNumManifolds(); ++m)
        touching += w.dispatcher.getManifoldByIndexInternal(m)->getNumContacts() > 0;
    state.counters["touching pairs"] = touching;
}
BENCHMARK(BM_Step200AwakeBodiesRawBullet)->Unit(benchmark::kMicrosecond);

// A house-sized scene: four rooms of walls with furniture boxes, 1,000 rays from eye height.
void BM_Raycasts1000InHouse(benchmark::State& state) {
    PhysicsWorld w;
    // The floor's top is at y = 0 and the ceiling's underside at y = 3, which the 3 m walls just
    // fill.
    w.CreateCollider(BoxAt({24, 0.2f, 24}, {0, -0.1f, 0}));
    w.CreateCollider(BoxAt({24, 0.2f, 24}, {0, 3.1f, 0}));
    // Walls at -12, 0 and 12 on both axes: the outer ones close the house and the two middle ones
    // cross at the origin, making the four rooms.
    for (int i = -1; i <= 1; ++i) {
        w.CreateCollider(BoxAt({24, 3, 0.2f}, {0, 1.5f, 12.0f * i}));
        w.CreateCollider(BoxAt({0.2f, 3, 24}, {12.0f * i, 1.5f, 0}));
    }
    Random::InitState(7);
    for (int i = 0; i < 120; ++i) {
        // Values in braces are evaluated from left to right, so the order of the random draws is
        // fixed and a seed gives the same boxes every time.
        Vector3 size{Random::Range(0.3f, 2.0f), Random::Range(0.3f, 1.5f), Random::Range(0.3f, 2.0f)};
        Vector3 pos{Random::Range(-11.0f, 11.0f), size.y * 0.5f, Random::Range(-11.0f, 11.0f)};
        ColliderDesc d = BoxAt(size, pos);
        // Layers go round 0..3, so the mask given to the raycast is tested against boxes on four
        // different layers.
        d.layer = i % 4;
        w.CreateCollider(d);
    }
    std::vector<Vector3> origins, dirs;
    for (int i = 0; i < 1000; ++i) {
        // The tallest box reaches 1.5 m, so at 1.6 m no ray starts inside the furniture.
        origins.push_back({Random::Range(-11.0f, 11.0f), 1.6f, Random::Range(-11.0f, 11.0f)});
        dirs.push_back(
            Vector3{Random::Range(-1.0f, 1.0f), Random::Range(-0.5f, 0.2f), Random::Range(-1.0f, 1.0f)}
                .normalized());
    }
    // One step before the timing, so that work done by the first step is not charged to the rays.
    w.Step(0.02f);
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (int i = 0; i < 1000; ++i)
            hits +=
                w.Raycast(origins[i], dirs[i], 10.0f, kDefaultRaycastLayers, QueryTriggerInteraction::Ignore)
                    .has_value();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_Raycasts1000InHouse)->Unit(benchmark::kMicrosecond);

// The same kind of house built from scene objects, queried through Physics: each query first brings
// what was written since the last one into the world; compare with BM_Raycasts1000RawBullet.
void BM_Raycasts1000ThroughComponents(benchmark::State& state) {
    EngineConfig config;
    config.inMemoryPrefs = true;
    Engine engine(config);
    Random::InitState(7);
    for (int i = 0; i < 300; ++i) {
        SceneObject* o = SceneObject::Create("Box");
        // Size is drawn before position, three values each. BM_Raycasts1000RawBullet depends on
        // this order to get the same boxes from the same seed.
        Vector3 size{Random::Range(0.3f, 2.0f), Random::Range(0.3f, 1.5f), Random::Range(0.3f, 2.0f)};
        o->transform()->SetPosition(
            {Random::Range(-11.0f, 11.0f), size.y * 0.5f, Random::Range(-11.0f, 11.0f)});
        o->AddComponent<BoxCollider>()->SetSize(size);
    }
    // Uses no random draws, so it can be made before or after the boxes without changing the rays
    // that follow.
    SceneObject* floor = SceneObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.1f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({24, 0.2f, 24});
    std::vector<Vector3> origins, dirs;
    for (int i = 0; i < 1000; ++i) {
        origins.push_back({Random::Range(-11.0f, 11.0f), 1.6f, Random::Range(-11.0f, 11.0f)});
        dirs.push_back(
            Vector3{Random::Range(-1.0f, 1.0f), Random::Range(-0.5f, 0.2f), Random::Range(-1.0f, 1.0f)}
                .normalized());
    }
    // Runs one frame before the timing, so the first frame's work on the new objects stays out of
    // the result.
    engine.Frame(0.02f);
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        // Adds 1 for each ray that hits within 10 m. The same 1,000 rays are cast on every pass,
        // so the count reported at the end is that of one pass.
        for (int i = 0; i < 1000; ++i) hits += Physics::Raycast(origins[i], dirs[i], 10.0f);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_Raycasts1000ThroughComponents)->Unit(benchmark::kMicrosecond);

// The scene of the benchmark above with the same random draws, as bare Bullet objects and rays.
void BM_Raycasts1000RawBullet(benchmark::State& state) {
    RawWorld w;
    Random::InitState(7);
    for (int i = 0; i < 300; ++i) {
        Vector3 size{Random::Range(0.3f, 2.0f), Random::Range(0.3f, 1.5f), Random::Range(0.3f, 2.0f)};
        Vector3 pos{Random::Range(-11.0f, 11.0f), size.y * 0.5f, Random::Range(-11.0f, 11.0f)};
        w.Static(size, pos);
    }
    w.Static({24, 0.2f, 24}, {0, -0.1f, 0});
    std::vector<btVector3> from, to;
    for (int i = 0; i < 1000; ++i) {
        Vector3 o{Random::Range(-11.0f, 11.0f), 1.6f, Random::Range(-11.0f, 11.0f)};
        Vector3 d =
            Vector3{Random::Range(-1.0f, 1.0f), Random::Range(-0.5f, 0.2f), Random::Range(-1.0f, 1.0f)}
                .normalized();
        // Bullet takes a ray as two end points, so the 10 m reach given to the engine's raycast
        // becomes a point 10 m along the unit direction.
        Vector3 e = o + d * 10.0f;
        from.emplace_back(o.x, o.y, o.z);
        to.emplace_back(e.x, e.y, e.z);
    }
    w.world.stepSimulation(0.02f, 1, 0.02f);
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (int i = 0; i < 1000; ++i) {
            // Made anew for each ray because it remembers the closest hit so far, and an old one
            // would cut the next ray short.
            btCollisionWorld::ClosestRayResultCallback cb(from[i], to[i]);
            w.world.rayTest(from[i], to[i], cb);
            hits += cb.hasHit();
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_Raycasts1000RawBullet)->Unit(benchmark::kMicrosecond);

// Through components while something moves between queries: one collider is written before each
// ray, as a frame's scripts do, so each query brings one change into the world first.
void BM_Raycasts1000ThroughComponentsWithWrites(benchmark::State& state) {
    EngineConfig config;
    config.inMemoryPrefs = true;
    Engine engine(config);
    // Same seed and same order of draws as BM_Raycasts1000ThroughComponents, so the difference in
    // time between the two comes from the writes.
    Random::InitState(7);
    std::vector<Transform*> boxes;
    for (int i = 0; i < 300; ++i) {
        SceneObject* o = SceneObject::Create("Box");
        Vector3 size{Random::Range(0.3f, 2.0f), Random::Range(0.3f, 1.5f), Random::Range(0.3f, 2.0f)};
        o->transform()->SetPosition(
            {Random::Range(-11.0f, 11.0f), size.y * 0.5f, Random::Range(-11.0f, 11.0f)});
        o->AddComponent<BoxCollider>()->SetSize(size);
        // Transforms are collected here so that the timed loop pays for the write and not for
        // finding the object.
        boxes.push_back(o->transform());
    }
    SceneObject* floor = SceneObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.1f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({24, 0.2f, 24});
    std::vector<Vector3> origins, dirs;
    for (int i = 0; i < 1000; ++i) {
        origins.push_back({Random::Range(-11.0f, 11.0f), 1.6f, Random::Range(-11.0f, 11.0f)});
        dirs.push_back(
            Vector3{Random::Range(-1.0f, 1.0f), Random::Range(-0.5f, 0.2f), Random::Range(-1.0f, 1.0f)}
                .normalized());
    }
    engine.Frame(0.02f);
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (int i = 0; i < 1000; ++i) {
            // Goes round the 300 boxes: in 1,000 rays the first 100 are written four times and the
            // others three times.
            Transform* t = boxes[static_cast<size_t>(i) % boxes.size()];
            // Writes back the position it has just read, so the boxes stay where they are and the
            // hits can be compared with the run without writes.
            t->SetPosition(t->position());
            hits += Physics::Raycast(origins[i], dirs[i], 10.0f);
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_Raycasts1000ThroughComponentsWithWrites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
