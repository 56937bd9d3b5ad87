/*
 * Proves that raising an event on the bus does no heap allocation. Hooks in the sanitizer's
 * allocator bump an atomic counter; the test reads it before and after a burst of raises and
 * expects no difference. Without the sanitizer the test skips itself.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/events/KvEventManager.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime; its header is not shipped with the compiler here.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));
#define KV_COUNT_ALLOCATIONS 1
#endif

// Counts every heap allocation of the process through the sanitizer's allocator hooks.
namespace {
std::atomic<std::size_t> allocations{0};
#ifdef KV_COUNT_ALLOCATIONS
void CountMalloc(const volatile void*, std::size_t) {
    // Runs inside the allocator, so it must not allocate. Relaxed order is enough because no other
    // data depends on the counter.
    allocations.fetch_add(1, std::memory_order_relaxed);
}
void IgnoreFree(const volatile void*) {}
#endif

bool StartCounting() {
#ifdef KV_COUNT_ALLOCATIONS
    // The static makes the installation happen once; a second set of hooks would count each
    // allocation twice.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(&CountMalloc, &IgnoreFree) != 0;
    return installed;
#else
    return false;
#endif
}
}  // namespace

namespace {

using Korvane::Tools::Events::IKvEventListener;
using Korvane::Tools::Events::KvEventManager;

struct CountedEvent {
    int value = 0;
    float amount = 0;
};

class Sink : public IKvEventListener<CountedEvent> {
public:
    void OnKvEvent(CountedEvent e) override { total += e.value; }
    int total = 0;
};

TEST(KvEventManagerAllocation, RaiseAllocatesNothing) {
    if (!StartCounting()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    std::vector<std::unique_ptr<Sink>> sinks;
    const std::size_t atStart = allocations;
    for (int i = 0; i < 10; ++i) {
        sinks.push_back(std::make_unique<Sink>());
        KvEventManager::AddListener<CountedEvent>(sinks.back().get());
    }
    const std::size_t before = allocations;
    // Guards against a dead counter: the ten sinks were allocated since atStart, so an unchanged
    // count would make the zero check below meaningless.
    ASSERT_GT(before, atStart) << "the counter sees allocations";
    for (int i = 0; i < 100; ++i) KvEventManager::TriggerEvent(CountedEvent{1, 0.5f});
    EXPECT_EQ(allocations - before, 0u);
    // A hundred raises of value 1 reach each of the ten sinks, so the loop above did real work.
    for (auto& s : sinks) EXPECT_EQ(s->total, 100);
    for (auto& s : sinks) KvEventManager::RemoveListener<CountedEvent>(s.get());
}

}  // namespace
