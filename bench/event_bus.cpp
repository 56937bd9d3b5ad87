// Cost of a bus raise next to calling the same listeners directly through their interface.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "core/events/KvEventManager.h"

// Every allocation of the process is counted, so a raise can be shown to allocate nothing. GCC
// takes the free() below for a mismatch once it inlines the replaced operator new.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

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
    KvEventManager::TriggerEvent(e);
    const long before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(e);
        KvEventManager::TriggerEvent(e);
    }
    const long during = allocations.load() - before;
    for (auto& s : sinks) KvEventManager::RemoveListener<BenchEvent>(s.get());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["allocs/raise"] =
        static_cast<double>(during) / static_cast<double>(std::max<long>(1, state.iterations()));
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
