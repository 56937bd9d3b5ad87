#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManagerImpl.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "progression/minigames/MgFoodRunGame.h"
#include "progression/minigames/MiniGamesManagerEvent.h"
#include "progression/minigames/MiniGamesStartPanel.h"
#include "progression/tasks/TaskFirstShow.h"
#include "world/dog/DogArcadeTruce.h"
#include "world/dog/DogAttacker.h"
#include "world/dog/DogStatesManager.h"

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

void Frames(Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
}

void PutCat(SceneObject* cat, Vector3 at) {
    cat->transform()->SetPosition(at);
    if (auto* rb = cat->GetComponent<RigidBody>()) rb->SetVelocity({});
}

// A returning player's house, settled for two seconds, then: range 0 nothing more (the idle play
// scene: the granny on her route, the dog idling and patrolling its corner); range 1 the food run
// running (five foods fleeing, its timer and counter); range 2 the food run running while the guard
// dog chases the cat round its corner (the cat hops between the corner's ends every second; the
// dog's truce with the arcade and its bite are switched off, so the chase goes on).
void ArcadeAndDogFrame(benchmark::State& state) {
    Engine engine(Config());
    Prefs::SetInt(kTaskTutorialKey, 1);
    engine.scenes().StartRun("Level 1");
    Frames(engine, 120);
    const int mode = static_cast<int>(state.range(0));
    SceneObject* cat = SceneObject::Find("Cat");
    if (mode == 2) {
        SceneObject::Find("DogRoom/ChaseZone")->GetComponent<DogArcadeTruce>()->SetEnabled(false);
        SceneObject::Find("Dog/Mouth")->GetComponent<DogAttacker>()->SetEnabled(false);
    }
    if (mode >= 1) {
        MiniGamesManagerEvent::ActiveGame<MgFoodRunGame>();
        Frames(engine, 40);
        SceneObject* gotIt = SceneObject::Find("MiniGamesHud/HowToPlay/Content/Box/GotIt");
        if (gotIt) KvUIButtonEvent::Triggered(gotIt->GetComponent<MiniGamesStartGotItButton>());
        Frames(engine, 200);  // the 3-2-1, then the foods run
    }
    const Vector3 ends[2] = {{-9.3f, 0.6f, 4.7f}, {-9.3f, 0.6f, 7.0f}};
    DogStatesManager* dog = SceneObject::Find("Dog")->GetComponent<DogStatesManager>();
    int frame = 0;
    int chasing = 0;
    if (mode == 2) PutCat(cat, ends[0]);
    for (auto _ : state) {
        if (mode == 2 && ++frame % 60 == 0) PutCat(cat, ends[(frame / 60) % 2]);
        engine.Frame(kFrame);
        chasing += dog->CurrentState() == &dog->ChaseState || dog->CurrentState() == &dog->AttackState ? 1 : 0;
    }
    SceneObject* game = SceneObject::Find("MiniGames/FoodRun");
    state.counters["food run on"] = game && game->activeInHierarchy() ? 1 : 0;
    state.counters["dog chasing"] = benchmark::Counter(static_cast<double>(chasing), benchmark::Counter::kAvgIterations);
    state.SetLabel(mode == 0 ? "idle play scene" : mode == 1 ? "food run running" : "food run and the dog chasing");
}

}  // namespace

BENCHMARK(ArcadeAndDogFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
