// Cost of a bus raise next to calling the same listeners directly through their interface.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/events/KvEventManager.h"

// Named (not anonymous) types with two listener classes, so the compiler cannot turn either path
// into a direct call.
namespace busbench {

using Korvane::Tools::Events::IKvEventListener;
using Korvane::Tools::Events::KvEventManager;

// About the size of a typical record: a kind and a couple of payload fields.
struct BenchEvent {
    int Event = 0;
    int Id = 0;
    float Amount = 0;
};

class Sink : public IKvEventListener<BenchEvent> {
public:
    void OnKvEvent(BenchEvent e) override {
        total += e.Id;
        benchmark::DoNotOptimize(total);
    }
    int total = 0;
};

class OtherSink : public Sink {
public:
    void OnKvEvent(BenchEvent e) override {
        total -= e.Id;
        benchmark::DoNotOptimize(total);
    }
};

std::vector<std::unique_ptr<Sink>> MakeSinks(int count) {
    std::vector<std::unique_ptr<Sink>> sinks;
    for (int i = 0; i < count; ++i) {
        sinks.push_back(i % 2 ? std::make_unique<OtherSink>() : std::make_unique<Sink>());
    }
    return sinks;
}

void BM_BusRaise(benchmark::State& state) {
    auto sinks = MakeSinks(static_cast<int>(state.range(0)));
    for (auto& s : sinks) KvEventManager::AddListener<BenchEvent>(s.get());
    BenchEvent e{1, 2, 0.5f};
    for (auto _ : state) {
        benchmark::DoNotOptimize(e);
        KvEventManager::TriggerEvent(e);
    }
    for (auto& s : sinks) KvEventManager::RemoveListener<BenchEvent>(s.get());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BusRaise)->Arg(1)->Arg(10);

// The same calls made directly: what a component would pay without the bus.
void BM_DirectVirtualCalls(benchmark::State& state) {
    auto sinks = MakeSinks(static_cast<int>(state.range(0)));
    std::vector<IKvEventListener<BenchEvent>*> targets;
    for (auto& s : sinks) targets.push_back(s.get());
    BenchEvent e{1, 2, 0.5f};
    for (auto _ : state) {
        benchmark::DoNotOptimize(e);
        for (auto* t : targets) t->OnKvEvent(e);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DirectVirtualCalls)->Arg(1)->Arg(10);

}  // namespace busbench

BENCHMARK_MAIN();
