#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"

using namespace engine;

namespace {

class Ticker : public Behaviour {
public:
    float value = 0.0f;
    void OnUpdate() override { value += 1.0f; }
};

class Dormant : public Behaviour {
public:
    float value = 0.0f;
};

EngineConfig Config() {
    EngineConfig c;
    c.inMemoryPrefs = true;
    c.headless = true;
    return c;
}

// One frame with `updating` behaviours that update and `idle` that have no per-frame hook.
void Frame(benchmark::State& state) {
    Engine engine(Config());
    const int updating = static_cast<int>(state.range(0));
    const int idle = static_cast<int>(state.range(1));
    for (int i = 0; i < updating; ++i) SceneObject::Create("u")->AddComponent<Ticker>();
    for (int i = 0; i < idle; ++i) SceneObject::Create("d")->AddComponent<Dormant>();
    engine.Frame(1.0f / 60.0f);
    for (auto _ : state) engine.Frame(1.0f / 60.0f);
    state.counters["behaviours"] = updating + idle;
}

}  // namespace

// The idle behaviours should cost nothing: compare the second and third rows with the first.
BENCHMARK(Frame)->Args({1000, 0})->Args({1000, 10000})->Args({0, 10000})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
