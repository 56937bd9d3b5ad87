/*
 * Pins down how SdkEvent copes when its handler list changes, either in the middle of a raise or
 * because a bound owner has died.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/sdk/SdkEvent.h"

namespace engine::sdk {
namespace {

TEST(SdkEventTest, CallsHandlersInOrderAndHonoursRemovalDuringARaise) {
    SdkEvent<int> event;
    std::string calls;
    SdkEvent<int>::Token second = 0;
    event.Add([&](int v) {
        calls += "a" + std::to_string(v);
        // On the second raise this token is already gone, so a repeated Remove has to be harmless.
        // That raise also adds another `late`, which waits in turn.
        event.Remove(second);
        event.Add([&](int) { calls += "late"; });
    });
    second = event.Add([&](int) { calls += "b"; });
    event.Invoke(1);
    EXPECT_EQ(calls, "a1") << "a handler removed during the raise is not called; one added waits";
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, "a2late");
}

TEST(SdkEventTest, HandlerBoundToADestroyedOwnerIsDropped) {
    SdkEvent<> event;
    int calls = 0;
    auto owner = std::make_unique<Object>();
    event.Add(*owner, [&] { ++calls; });
    event.Invoke();
    owner.reset();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 0u);
}

}  // namespace
}  // namespace engine::sdk
