#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/object/SceneObject.h"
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

// A returning player's house, settled for two seconds: three tasks active and every one of their
// items marked on screen (range 1), or the task manager and its list switched off (range 0).
void PlaySceneFrame(benchmark::State& state) {
    Engine engine(Config());
    Prefs::SetInt(kTaskTutorialKey, 1);
    engine.scenes().StartRun("Level 1");
    for (int i = 0; i < 120; ++i) engine.Frame(kFrame);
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

}  // namespace

BENCHMARK(PlaySceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
