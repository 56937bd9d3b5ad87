/*
 * Runs real Engine objects with in-memory preferences and checks, through the static Platform
 * functions, what the engine sets up behind them. Those functions answer for the engine alive at
 * the time, so the tests query them before it goes out of scope. Work posted to the main-thread
 * queue waits there until Engine::Frame runs it on the calling thread.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformModule.h"
#include "engine/scene/Project.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(PlatformModule, ReachabilityStartsFromTheOfflineSetting) {
    for (bool offline : {false, true}) {
        EngineConfig config;
        config.inMemoryPrefs = true;
        config.offline = offline;
        Engine engine(config);
        EXPECT_EQ(Platform::internetReachability(), offline
                                                        ? NetworkReachability::NotReachable
                                                        : NetworkReachability::ReachableViaLocalAreaNetwork);
    }
}

TEST(PlatformModule, DataDirectoryIsTheConfiguredOne) {
    EngineConfig config;
    config.inMemoryPrefs = true;
    config.dataDir = "/tmp/somewhere";
    Engine engine(config);
    EXPECT_EQ(Platform::dataDirectory(), std::filesystem::path("/tmp/somewhere"));
}

TEST(PlatformModule, WorkPostedFromAnotherThreadRunsInTheNextFrame) {
    EngineConfig config;
    config.inMemoryPrefs = true;
    Engine engine(config);
    int ran = 0;
    std::thread sdk([&] { Platform::mainThreadQueue().Post([&] { ++ran; }); });
    // Joining first rules out a race: the post is complete, and the increment happens later on
    // this thread, inside Frame.
    sdk.join();
    EXPECT_EQ(ran, 0);
    engine.Frame(kFrame);
    EXPECT_EQ(ran, 1);
    // A second frame shows that finished work has left the queue.
    engine.Frame(kFrame);
    EXPECT_EQ(ran, 1);
}

TEST(PlatformModule, EveryEngineStartsFresh) {
    EngineConfig config;
    config.inMemoryPrefs = true;
    {
        // Leaves a mark on everything checked below, then dies with its scope before the second
        // engine is built.
        Engine first(config);
        Platform::ShowToast("Ad not loaded");
        Platform::OpenURL("https://example.com");
        Platform::SetInternetReachability(NetworkReachability::NotReachable);
        Platform::SetApplicationIdentifier("com.example.first");
        Platform::mainThreadQueue().Post([] { FAIL() << "work of a finished engine ran"; });
        Log::SetEnabled(false);
    }
    Engine second(config);
    EXPECT_TRUE(Platform::Toasts().empty());
    EXPECT_TRUE(Platform::OpenedURLs().empty());
    EXPECT_EQ(Platform::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Platform::applicationIdentifier(), second.project().applicationIdentifier());
    EXPECT_EQ(Platform::mainThreadQueue().Pending(), 0u);
    EXPECT_TRUE(Log::enabled());
    // Would run the FAIL above if the first engine's work were still queued.
    second.Frame(kFrame);
}

}  // namespace
}  // namespace engine
