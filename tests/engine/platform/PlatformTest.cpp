/*
 * Tests Platform directly on PlatformState objects, without an engine. Installing a state makes
 * the static Platform calls act on it, and destroying it brings back the one installed before. The
 * headless fixture records addresses and toasts, while the desktop fixture also starts a launcher
 * process and queues toasts for drawing. To watch that launcher, the desktop fixture puts its own
 * xdg-open script first on PATH.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformState.h"
#include "tests/engine/prefs/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(PlatformURL, OnlyHttpAndHttpsAddressesAreOpenable) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com", true},
        {"http://example.com/privacy?x=1&y=2#top", true},
        {"HTTPS://Example.com", true},
        {"https://example.com/a;b$(c)`d`", true},  // odd but legal characters, never seen by a shell
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n--flag", false},
        {"", false},
        {" https://example.com", false},
    };
    for (const auto& [url, openable] : cases) EXPECT_EQ(Platform::IsOpenableURL(url), openable) << url;
}

class PlatformHeadless : public ::testing::Test {
protected:
    // Members are built before the constructor body runs, so the state is complete when it is
    // installed.
    PlatformHeadless() { state_.Install(); }
    // The first flag starts the state offline, the second turns on desktop behaviour.
    PlatformState state_{false, false};
};

TEST_F(PlatformHeadless, UrlsAreRecordedAndRefusalsWarned) {
    Log::Capture capture;
    EXPECT_TRUE(Platform::OpenURL("https://example.com/privacy"));
    EXPECT_FALSE(Platform::OpenURL("file:///etc/passwd"));
    EXPECT_EQ(Platform::OpenedURLs(), std::vector<std::string>{"https://example.com/privacy"});
    // One line for two calls: the accepted address logs nothing, the refused one a warning that
    // names it.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, Log::Level::Warn);
    EXPECT_TRUE(capture.Contains("file:///etc/passwd"));
    EXPECT_EQ(state_.runningLaunchers(), 0u);
}

TEST_F(PlatformHeadless, ToastsAreLoggedAndRecordedNotQueuedForDrawing) {
    Log::Capture capture;
    Platform::ShowToast("Ad not loaded");
    Platform::ShowToast("No Ads Available", ToastDuration::Long);
    ASSERT_EQ(Platform::Toasts().size(), 2u);
    EXPECT_EQ(Platform::Toasts()[0].text, "Ad not loaded");
    EXPECT_EQ(Platform::Toasts()[1].duration, ToastDuration::Long);
    EXPECT_EQ(capture.Count("Toast: "), 2u);
    // Without a desktop nothing is kept for drawing, although the record holds both toasts.
    EXPECT_TRUE(Platform::TakePendingToasts().empty());
}

TEST(PlatformState, NewestInstalledStateIsCurrentAndUninstallRestores) {
    // The state in force before this test installs its own; it must be current again at the end.
    PlatformState& standalone = PlatformState::Current();
    {
        PlatformState online(false, false);
        online.Install();
        EXPECT_EQ(Platform::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
        {
            PlatformState offline(true, false);
            offline.Install();
            EXPECT_EQ(Platform::internetReachability(), NetworkReachability::NotReachable);
            // Setters write to the newest installed state, here the inner one, so the outer state
            // keeps its own values.
            Platform::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
            Platform::SetApplicationIdentifier("com.example.cat");
            EXPECT_EQ(offline.reachability, NetworkReachability::ReachableViaCarrierDataNetwork);
            EXPECT_EQ(Platform::applicationIdentifier(), "com.example.cat");
        }
        // The inner state was destroyed at the end of its scope, which uninstalled it. The
        // identifier set on it is gone too.
        EXPECT_EQ(&PlatformState::Current(), &online);
        EXPECT_EQ(Platform::applicationIdentifier(), "");
        int ran = 0;
        Platform::mainThreadQueue().Post([&] { ++ran; });
        EXPECT_EQ(online.queue.Pending(), 1u);
        online.queue.Drain();
        EXPECT_EQ(ran, 1);
    }
    EXPECT_EQ(&PlatformState::Current(), &standalone);
    EXPECT_FALSE(Platform::isEditor());
}

// Desktop runs hand the address to xdg-open as one argument, without a shell. A stand-in xdg-open
// on PATH writes what it received.
class PlatformDesktop : public ::testing::Test {
protected:
    PlatformDesktop() {
        const fs::path script = dir_ / "xdg-open";
        test::WriteBytes(script, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" +
                                     (dir_ / "received").string() + ".tmp\"\nmv \"" +
                                     (dir_ / "received").string() + ".tmp\" \"" +
                                     (dir_ / "received").string() + "\"\n");
        // Without the execute bit the script could not be started as a program.
        chmod(script.c_str(), 0755);
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
        // The old entries stay behind the new one because the script itself needs mv.
        setenv("PATH", (dir_.path().string() + ":" + oldPath_).c_str(), 1);
        state_.Install();
    }
    ~PlatformDesktop() override { setenv("PATH", oldPath_.c_str(), 1); }

    std::string WaitForReceived() {
        // Polls for up to 1000 times 10 ms, about ten seconds, since the launcher runs as a
        // separate process. When time runs out the read is tried anyway and the caller's
        // comparison decides.
        for (int i = 0; i < 1000 && !fs::exists(dir_ / "received"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return test::ReadBytes(dir_ / "received");
    }

    // Declared before state_, so it is destroyed after it: the directory outlives the platform
    // state.
    test::TempDir dir_;
    std::string oldPath_;
    PlatformState state_{false, true};
};

TEST_F(PlatformDesktop, AddressReachesTheLauncherAsOneUntouchedArgument) {
    // A shell would split this at the ampersand and semicolon and run the command in the
    // parentheses, creating a file named pwned. A count of 1 and the same text show that no shell
    // took part.
    const std::string url = "https://example.com/a?b=1&c=$(touch${IFS}pwned);d`id`";
    EXPECT_TRUE(Platform::OpenURL(url));
    EXPECT_EQ(WaitForReceived(), "1|" + url);
    EXPECT_FALSE(fs::exists("pwned"));
    // No engine frame runs here, so the test calls ReapLaunchers itself until the finished process
    // is collected, for about five seconds at most.
    for (int i = 0; i < 1000 && state_.runningLaunchers() > 0; ++i) {
        state_.ReapLaunchers();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(state_.runningLaunchers(), 0u);
}

TEST_F(PlatformDesktop, ToastsAreQueuedForTheDrawer) {
    Platform::ShowToast("+20");
    // Taking the pending toasts empties that queue, while the record behind Toasts keeps its
    // entry.
    auto pending = Platform::TakePendingToasts();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].text, "+20");
    EXPECT_TRUE(Platform::TakePendingToasts().empty());
    EXPECT_EQ(Platform::Toasts().size(), 1u);
}

TEST_F(PlatformDesktop, MissingLauncherIsAnErrorNotASuccess) {
    setenv("PATH", "/nonexistent", 1);
    Log::Capture capture;
    EXPECT_FALSE(Platform::OpenURL("https://example.com"));
    EXPECT_TRUE(capture.Contains("Could not open https://example.com"));
}

}  // namespace
}  // namespace engine
