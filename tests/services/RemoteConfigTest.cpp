/*
 * Checks how remote values travel from the SDK client into the saved flags of GlobalData, and
 * which conditions keep them from arriving. RC_Manager gets most of the cases: defaults,
 * successful fetches, and failed, throttled, pending or offline ones. RemoteConfigHandler,
 * RemoteConfigManager and RC_Demo follow with shorter tests. Everything runs on simulated time, so
 * a test sets up the client first, triggers the fetch, steps the sandbox and only then reads the
 * flags.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/RemoteConfigClient.h"
#include "engine/sdk/SdkModule.h"
#include "services/economy/GlobalData.h"
#include "services/remoteconfig/RC_Manager.h"
#include "services/remoteconfig/RemoteConfigHandler.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "support/Sandbox.h"

namespace {

using engine::SdkModule;
using engine::sdk::RemoteConfigClient;

class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        rc = sandbox.CreateWith<RC_Manager>("RemoteConfig");
        sandbox.StepSeconds(0.5f);  // dependency check and defaults
    }
    RemoteConfigClient& client() { return SdkModule::Get().RemoteConfig(); }
    void FetchAndSettle() {
        // The fetch finishes asynchronously; without the step after it, the flags would be read
        // before the values arrive.
        rc->FetchAndFeedData();
        sandbox.StepSeconds(2);
    }
    // Reads the saved flags and not the client, so it shows what was really copied over.
    void ExpectFlags(int pacing, int adsDisabled) {
        EXPECT_EQ(GlobalData::showInterOnClosePanel(), pacing);
        EXPECT_EQ(GlobalData::AdsDisabled(), adsDisabled);
    }

    engine::test::Sandbox sandbox;
    RC_Manager* rc = nullptr;
};

// The in-app default of 1 lives in the client alone. GlobalData keeps reading 0, with no key
// stored, until a fetch copies the values across.
TEST_F(RemoteConfigTest, FreshInstallReadsZeroZeroDespiteTheInAppDefault) {
    EXPECT_EQ(rc->DependencyStatus(), 0);
    EXPECT_EQ(client().GetValue("ShowInterOnClosePanel").LongValue(), 1) << "the in-app default is set";
    ExpectFlags(0, 0);
    EXPECT_FALSE(engine::Prefs::HasKey("showInterOnClosePanel"));
    EXPECT_EQ(RC_Manager::Instence.get(), rc);
}

TEST_F(RemoteConfigTest, ASuccessfulFetchCopiesBothValuesAsTheyCome) {
    struct Case {
        const char* server;
        int pacing;
        int adsDisabled;
    };
    const Case cases[] = {
        {R"({"ShowInterOnClosePanel": 1, "RemoveAds": 0})", 1, 0},
        {R"({"ShowInterOnClosePanel": 0, "RemoveAds": 1})", 0, 1},
        {R"({"ShowInterOnClosePanel": 1, "RemoveAds": 5})", 1, 5},
        // A key the server lacks reads its in-app default.
        {R"({"RemoveAds": 2})", 1, 2},
    };
    // All cases share one manager and one store, so each fetch also has to replace what the
    // previous one saved.
    for (const Case& c : cases) {
        client().SetServerJson(std::string(c.server));
        FetchAndSettle();
        // Placed after the fetch but before the checks, so a failing flag is reported together
        // with the JSON that caused it.
        SCOPED_TRACE(c.server);
        ExpectFlags(c.pacing, c.adsDisabled);
        EXPECT_EQ(rc->RemoveAdsFetchedValue(), c.adsDisabled);
        EXPECT_EQ(rc->FetchedValue(), c.pacing);
    }
}

TEST_F(RemoteConfigTest, FailedThrottledAndPendingFetchesChangeNothing) {
    // Saves 1 and 1 first, then switches the server to 0 and 0. Any later fetch that fed its
    // values by mistake would visibly change the flags.
    client().SetServerJson(std::string(R"({"ShowInterOnClosePanel": 1, "RemoveAds": 1})"));
    FetchAndSettle();
    ExpectFlags(1, 1);
    client().SetServerJson(std::string(R"({"ShowInterOnClosePanel": 0, "RemoveAds": 0})"));

    client().SetFailFetch(true);
    FetchAndSettle();
    ExpectFlags(1, 1);
    // Turned off again so that the next fetch is held back by throttling alone.
    client().SetFailFetch(false);

    client().ThrottleFor(3600);
    FetchAndSettle();
    ExpectFlags(1, 1);
    EXPECT_EQ(client().Info().lastFetchFailureReason, engine::sdk::FetchFailureReason::Throttled);
}

TEST_F(RemoteConfigTest, APendingStatusChangesNothing) {
    client().SetServerJson(std::string(R"({"ShowInterOnClosePanel": 1, "RemoveAds": 3})"));
    // Started directly on the client, with no time stepped afterwards, so the status is still
    // Pending when the manager's callback is invoked.
    client().Fetch(0.0, [](const engine::sdk::TaskResult&) {});  // still in flight
    ASSERT_EQ(client().Info().lastFetchStatus, engine::sdk::LastFetchStatus::Pending);
    // Called by hand with a default result. The manager must go by the client's fetch status: had
    // it copied the values, the flags would read 1 and 3.
    rc->FetchComplete(engine::sdk::TaskResult{});
    sandbox.StepSeconds(0.2f);
    ExpectFlags(0, 0);
}

TEST_F(RemoteConfigTest, OfflineFetchesFeedNothing) {
    engine::Platform::SetInternetReachability(engine::NetworkReachability::NotReachable);
    FetchAndSettle();
    ExpectFlags(0, 0);
}

TEST(RemoteConfigDependencyTest, UnavailableSkipsTheDefaultsButFetchesStillFeed) {
    engine::test::Sandbox sandbox;
    // Set before the manager exists, because the dependency check belongs to its start-up.
    SdkModule::Get().Context().MutableSettings().remoteConfig.dependencyStatus = 7;
    auto* rc = sandbox.CreateWith<RC_Manager>("RemoteConfig");
    sandbox.StepSeconds(0.5f);
    EXPECT_EQ(rc->DependencyStatus(), 7);
    // With no default registered, a missing key reads as 0, where the normal start-up gives 1.
    EXPECT_EQ(SdkModule::Get().RemoteConfig().GetValue("ShowInterOnClosePanel").LongValue(), 0)
        << "no defaults";
    SdkModule::Get().RemoteConfig().SetServerJson(
        std::string(R"({"ShowInterOnClosePanel": 1, "RemoveAds": 0})"));
    rc->FetchAndFeedData();
    sandbox.StepSeconds(2);
    // Only the defaults depend on the check; a fetch requested afterwards still reaches the saved
    // flag.
    EXPECT_EQ(GlobalData::showInterOnClosePanel(), 1);
}

TEST(RemoteConfigHandlerTest, FetchesOneKeyIntoThePacingFlagAndASecondCopyGoes) {
    engine::test::Sandbox sandbox;
    SdkModule::Get().RemoteConfig().SetServerJson(std::string(R"({"my_integer_key": 7})"));
    auto* handler = sandbox.CreateWith<RemoteConfigHandler>("Handler");
    auto* second = sandbox.CreateWith<RemoteConfigHandler>("Second");
    // The second object is destroyed during the test. This reference turns false when that
    // happens, whereas the raw pointer could not be tested at all.
    engine::Ref<RemoteConfigHandler> secondRef(second);
    int heard = 0;
    handler->AddOnRemoteIntUpdated([&](int v) { heard = v; });
    // A throwing listener must not upset the handler: it still becomes ready and the value 7 still
    // reaches the saved flag.
    handler->AddOnRemoteIntUpdated([](int) { throw std::runtime_error("ignored"); });
    sandbox.StepSeconds(3);
    EXPECT_FALSE(secondRef) << "the second copy destroyed its object";
    EXPECT_EQ(RemoteConfigHandler::Instance(), handler);
    EXPECT_TRUE(handler->IsReady());
    EXPECT_EQ(handler->myScore(), 7);
    EXPECT_EQ(heard, 7);
    EXPECT_EQ(GlobalData::showInterOnClosePanel(), 7);
}

TEST(RemoteConfigHandlerTest, WaitsGiveUpWhenTheClientNeverAnswers) {
    engine::test::Sandbox sandbox;
    // The check takes far longer than the handler waits.
    SdkModule::Get().Context().MutableSettings().remoteConfig.dependencySeconds = 1000;
    auto* handler = sandbox.CreateWith<RemoteConfigHandler>("Handler");
    // Two waits of 12 s: the initialisation, then again before the fetch, which then stops.
    sandbox.StepSeconds(20);
    // The first wait ended at 12 seconds and the second runs until 24, so at 20 the routine is
    // still alive. The next step reaches 26, past both.
    EXPECT_EQ(handler->routineCount(), 1u);
    sandbox.StepSeconds(6);
    EXPECT_FALSE(handler->IsReady());
    EXPECT_EQ(handler->routineCount(), 0u) << "the start-up routine ended";
}

}  // namespace

namespace {

TEST(AlternativeRemoteConfigTest, TheManagerStoresThePacingFlagOnItsFirstFrame) {
    engine::test::Sandbox sandbox;
    // RemoveAds is 4 on the server so that the 0 expected below proves it was left alone, not that
    // it happened to match.
    SdkModule::Get().RemoteConfig().SetServerJson(
        std::string(R"({"ShowInterOnClosePanel": 1, "RemoveAds": 4})"));
    sandbox.CreateWith<RemoteConfigManager>("Manager");
    sandbox.StepSeconds(2);
    EXPECT_EQ(GlobalData::showInterOnClosePanel(), 1);
    EXPECT_EQ(GlobalData::AdsDisabled(), 0) << "it writes the pacing flag only";
}

TEST(AlternativeRemoteConfigTest, TheDemoKeepsWholeLinesWithinItsLimit) {
    engine::test::Sandbox sandbox;
    auto* demo = sandbox.CreateWith<RC_Demo>("Demo");
    const std::string line(1000, 'x');
    // The leading digit marks each line, running 0 to 9 over and over, so the first character of
    // the trimmed log tells which line it begins with.
    for (int i = 0; i < 40; ++i) demo->DebugLog(std::to_string(i % 10) + line);
    EXPECT_LE(demo->LogText().size(), RC_Demo::kMaxLogLength);
    // The last line added has digit 9. A log that begins with 4 has therefore dropped whole lines
    // from the front; a cut in mid-line would begin with x.
    EXPECT_EQ(demo->LogText().front(), '4') << "starts at a line";
    EXPECT_EQ(demo->LogText().substr(demo->LogText().size() - 3), "xx\n");
}

}  // namespace
