#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/events/KvEventManager.h"

// Counts every allocation made through operator new in this test program.
namespace {
std::atomic<std::size_t> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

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
    std::vector<std::unique_ptr<Sink>> sinks;
    for (int i = 0; i < 10; ++i) {
        sinks.push_back(std::make_unique<Sink>());
        KvEventManager::AddListener<CountedEvent>(sinks.back().get());
    }
    const std::size_t before = allocations;
    for (int i = 0; i < 100; ++i) KvEventManager::TriggerEvent(CountedEvent{1, 0.5f});
    EXPECT_EQ(allocations - before, 0u);
    for (auto& s : sinks) EXPECT_EQ(s->total, 100);
    for (auto& s : sinks) KvEventManager::RemoveListener<CountedEvent>(s.get());
}

}  // namespace
