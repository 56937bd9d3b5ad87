// Cost of stepping many running tweens and sequences, and the heap allocations a frame makes (expected 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/object/Object.h"
#include "engine/tween/TweenScheduler.h"

namespace {

// Atomic because operator new can run on different threads. Its constant initialiser makes it
// ready before any static initialiser allocates.
std::atomic<long> g_allocations{0};

}  // namespace

// The replacement pair below is matched (malloc/free); g++ cannot see that once it inlines them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++g_allocations;
    // malloc(0) may return null, which would look like exhausted memory, so a zero-byte request
    // asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may pick this sized form instead of the plain one, so both must release with free
// to match malloc above.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

struct Owner : engine::Object {};

// Sets up `count` endless tweens, then times single frames of 1/60 s and reports the allocations
// made per frame.
void BM_TweenFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::TweenScheduler tweens;
    Owner owner;
    // Sized once and not resized afterwards: the tween lambdas keep raw pointers to its elements.
    std::vector<float> values(static_cast<size_t>(count));
    int updates = 0;
    for (int i = 0; i < count; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        // One index in four becomes a two-step sequence, the rest single tweens: a count of 100
        // gives 25 sequences and 75 tweens.
        if (i % 4 == 3) {
            engine::TweenSequence seq = tweens.Sequence(&owner);
            seq.Append(tweens.To<float>(
                           &owner, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f))
                .AppendCallback([&updates] { ++updates; })
                .Append(tweens.To<float>(
                    &owner, [v] { return *v; }, [v](float x) { *v = x; }, 0.0f, 0.5f))
                .SetLoops(-1);
        } else {
            tweens
                .To<float>(
                    &owner, [v] { return *v; }, [v](float x) { *v = x; }, 10.0f, 1.0f)
                .SetEase(engine::Ease::OutBack)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .OnUpdate([&updates] { ++updates; });
        }
    }
    // A zero-length step taken before the counter is read, so whatever the first update allocates
    // stays out of the per-frame figure.
    tweens.Update(0.0f, 0.0f);
    const long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
        ++frames;
    }
    // The right side is evaluated before the counter lookup on the left, so allocations made by
    // that lookup are not counted. A run with no frames divides by 1 instead of 0.
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames ? frames : 1);
    benchmark::DoNotOptimize(updates);
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
