// The shipped "Level 1", headless: one frame of a settled house, the load with its navigation mesh,
// and the frame again with ten and a hundred times the props and with walking agents, so that the
// growth is seen (goals: frame <= 20 us median, idle props near zero, load <= 60 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManagerImpl.h"
#include "progression/tasks/Task.h"
#include "progression/tasks/TaskFirstShow.h"
#include "progression/tasks/TasksManager.h"

using namespace engine;

namespace {

EngineConfig Config() {
    EngineConfig c;
    c.assetsDir = std::string(HC_SOURCE_DIR) + "/assets";
    c.inMemoryPrefs = true;
    c.headless = true;
    return c;
}

constexpr float kFrame = 1.0f / 60.0f;

// The house a returning player gets, settled for two seconds.
void StartSettled(Engine& engine) {
    Prefs::SetInt(kTaskTutorialKey, 1);
    engine.scenes().StartRun("Level 1");
    for (int i = 0; i < 120; ++i) engine.Frame(kFrame);
}

// A returning player's house, settled for two seconds: three tasks active and every one of their
// items marked on screen (range 1), or the task manager and its list switched off (range 0).
void PlaySceneFrame(benchmark::State& state) {
    Engine engine(Config());
    StartSettled(engine);
    SceneObject* tasks = SceneObject::Find("Tasks");
    const bool withTasks = state.range(0) != 0;
    if (withTasks) {
        for (Task* t : tasks->GetComponent<TasksManager>()->ActiveTasks()) t->SetTaskIndicators(true);
    } else {
        tasks->SetActive(false);
        SceneObject::Find("TaskHud")->SetActive(false);
    }
    for (int i = 0; i < 10; ++i) engine.Frame(kFrame);
    for (auto _ : state) engine.Frame(kFrame);
    state.SetLabel(withTasks ? "tasks and indicators" : "no tasks");
}
BENCHMARK(PlaySceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// From a fresh engine to the first frame of "Level 1": its objects, services and navigation mesh.
void PlaySceneLoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            Engine engine(Config());
            Prefs::SetInt(kTaskTutorialKey, 1);
            state.ResumeTiming();
            engine.scenes().StartRun("Level 1");
            engine.Frame(kFrame);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(PlaySceneLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

// The props the house ships with: the rigid bodies under "Props" and "TaskProps".
int ShippedProps() {
    int n = 0;
    for (const char* root : {"Props", "TaskProps"})
        if (SceneObject* o = SceneObject::Find(root))
            for (Transform* c : o->transform()->children())
                n += c->gameObject()->GetComponent<RigidBody>() != nullptr;
    return n;
}

// Small boxes dropped on free spots of the floors, every other one kinematic, so that the shipped
// props are `factor` times as many. They settle (the loose ones fall asleep) before the measure.
std::vector<RigidBody*> AddProps(int factor) {
    int extra = ShippedProps() * (factor - 1);
    Random::InitState(99);
    std::vector<RigidBody*> props;
    int made = 0;
    for (int tries = 0; made < extra && tries < extra * 50; ++tries) {
        Vector3 p{Random::Range(-9.5f, 9.5f), 0.12f, Random::Range(-7.0f, 7.0f)};
        if (Physics::CheckBox(p, {0.12f, 0.1f, 0.12f}, Quaternion::identity())) continue;
        SceneObject* o = SceneObject::Create("BenchProp");
        o->transform()->SetPosition(p);
        o->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        RigidBody* rb = o->AddComponent<RigidBody>();
        rb->SetMass(0.3f);
        if (made % 2) rb->SetIsKinematic(true);
        props.push_back(rb);
        ++made;
    }
    return props;
}

void PlaySceneFrameWithProps(benchmark::State& state) {
    Engine engine(Config());
    StartSettled(engine);
    const int factor = static_cast<int>(state.range(0));
    std::vector<RigidBody*> added;
    if (factor > 1) added = AddProps(factor);
    for (int i = 0; i < 240; ++i) engine.Frame(kFrame);
    for (auto _ : state) engine.Frame(kFrame);
    int awake = 0;
    for (RigidBody* rb : added) awake += !rb->IsSleeping();
    state.counters["props"] = static_cast<double>(ShippedProps()) + static_cast<double>(added.size());
    state.counters["awake"] = awake;
    state.SetLabel(std::to_string(factor) + "x props");
}
BENCHMARK(PlaySceneFrameWithProps)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// Agents walking between random points of the house's own mesh, beside the granny.
void PlaySceneFrameWithAgents(benchmark::State& state) {
    Engine engine(Config());
    StartSettled(engine);
    std::vector<NavMeshAgent*> agents;
    Random::InitState(5);
    for (int i = 0; i < state.range(0); ++i) {
        Vector3 p;
        if (!NavMesh::RandomPoint(p)) break;
        SceneObject* o = SceneObject::Create("BenchAgent");
        o->transform()->SetPosition(p);
        agents.push_back(o->AddComponent<NavMeshAgent>());
    }
    for (int i = 0; i < 10; ++i) engine.Frame(kFrame);
    for (auto _ : state) {
        for (NavMeshAgent* a : agents) {
            Vector3 target;
            if (!a->hasPath() && NavMesh::RandomPoint(target)) a->SetDestination(target);
        }
        engine.Frame(kFrame);
    }
    state.counters["agents"] = static_cast<double>(agents.size());
}
BENCHMARK(PlaySceneFrameWithAgents)->Arg(0)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
