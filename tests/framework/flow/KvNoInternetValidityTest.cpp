/*
 * Checks the component that watches internet reachability and raises an event when the offline
 * panel should appear or go away. Start builds the buttons, the panel and the watcher around a
 * given reachability; the tests then change the reachability and let either time or a tap on Retry
 * trigger the next check. The recorded kinds are compared as a whole sequence, so a repeated event
 * fails a test just as a missing one does.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "framework/flow/KvNoInternetPanelEvent.h"
#include "framework/flow/KvNoInternetValidity.h"
#include "framework/ui/KvMarkerButtons.h"
#include "framework/ui/KvNetworkCheckRetryButton.h"
#include "framework/ui/KvNoInternetPanel.h"
#include "tests/framework/RecordLog.h"
#include "tests/framework/UiRig.h"

using engine::NetworkReachability;
using engine::Platform;

namespace {

class KvNoInternetValidityTest : public ::testing::Test {
protected:
    // The order matters: reachability is set and the panel's listener exists before the watcher is
    // created, because its first check runs in the step at the end and may raise an event at once.
    void Start(NetworkReachability reachability) {
        Platform::SetInternetReachability(reachability);
        retry = ui.Button<KvNetworkCheckRetryButton>("Retry", {-200, 0});
        other = ui.Button<KvHomeButton>("Home", {200, 0});
        offlinePanel = ui.Widget("Offline");
        offlinePanel->SetActive(false);
        ui.Widget("Listener")->AddComponent<KvNoInternetPanel>()->panel = offlinePanel;
        validity = sandbox.CreateWith<KvNoInternetValidity>("Validity");
        sandbox.Step();
    }
    std::vector<KvNoInternetPanelEvents> Kinds() const {
        std::vector<KvNoInternetPanelEvents> out;
        for (const auto& r : records.records) out.push_back(r.Event);
        return out;
    }

    // Members are built in this order, and ui takes the sandbox in its constructor, so the sandbox
    // must stay first. The log exists before Start and so hears the first check.
    engine::test::Sandbox sandbox;
    kvtest::UiRig ui{sandbox};
    kvtest::RecordLog<KvNoInternetPanelEvent> records;
    KvNetworkCheckRetryButton* retry = nullptr;
    KvHomeButton* other = nullptr;
    engine::SceneObject* offlinePanel = nullptr;
    KvNoInternetValidity* validity = nullptr;
};

using K = KvNoInternetPanelEvents;

TEST_F(KvNoInternetValidityTest, OfflineStartRaisesOnceThenThePollAfterTheIntervalSeesTheReturn) {
    Start(NetworkReachability::NotReachable);
    EXPECT_EQ(Kinds(), (std::vector<K>{K::EnablePanel}));
    EXPECT_TRUE(offlinePanel->activeSelf());
    sandbox.StepSeconds(20.0f);
    EXPECT_EQ(Kinds(), (std::vector<K>{K::EnablePanel})) << "staying offline raises nothing more";
    // Polls fall about 15 s apart. The 20 s already passed include the one near 15, and the next
    // is due near 30: at 25 s the return is still unnoticed, at 31 s it has been seen.
    Platform::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    sandbox.StepSeconds(5.0f);
    EXPECT_EQ(Kinds().size(), 1u) << "not before 15 s since the previous poll";
    sandbox.StepSeconds(6.0f);
    EXPECT_EQ(Kinds(), (std::vector<K>{K::EnablePanel, K::DisablePanel}));
    EXPECT_FALSE(offlinePanel->activeSelf());
}

// Little time passes here, so the poll plays no part and each event comes from a tap. A check that
// finds the same state as before raises nothing.
TEST_F(KvNoInternetValidityTest, RetryChecksAtOnceAndOnlyChangesAreRaised) {
    Start(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(Kinds().empty());
    ui.Tap(*retry);
    EXPECT_TRUE(Kinds().empty()) << "online with the panel hidden";
    Platform::SetInternetReachability(NetworkReachability::NotReachable);
    ui.Tap(*other);
    EXPECT_TRUE(Kinds().empty()) << "other buttons do not check";
    ui.Tap(*retry);
    EXPECT_EQ(Kinds(), (std::vector<K>{K::EnablePanel}));
    Platform::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    ui.Tap(*retry);
    EXPECT_EQ(Kinds(), (std::vector<K>{K::EnablePanel, K::DisablePanel}));
}

TEST_F(KvNoInternetValidityTest, StoppedGameTimeStopsThePolling) {
    Start(NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::Time::SetTimeScale(0.0f);
    Platform::SetInternetReachability(NetworkReachability::NotReachable);
    // This would cover two polls at normal speed, but the interval counts game time, which stands
    // still at scale 0.
    sandbox.StepSeconds(30.0f);
    EXPECT_TRUE(Kinds().empty());
    engine::Time::SetTimeScale(1.0f);
    // One second more than the interval, enough for a single poll to notice the loss.
    sandbox.StepSeconds(16.0f);
    EXPECT_EQ(Kinds(), (std::vector<K>{K::EnablePanel}));
}

}  // namespace
