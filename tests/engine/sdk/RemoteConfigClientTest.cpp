/*
 * Follows RemoteConfigClient's values from defaults through fetch to activation, including
 * failures, throttling, caching and pushed updates. A fetch only stores the server's values; reads
 * keep returning the old ones until Activate succeeds. The fixture supplies defaults and a server
 * text, and its helpers start one operation, step the clock a second and hand back the outcome. As
 * every helper call moves the clock, the time-based tests count those seconds too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/RemoteConfigClient.h"
#include "tests/engine/sdk/SdkTestRig.h"

namespace engine::sdk {
namespace {

using test::SdkTestRig;

class RemoteConfigClientTest : public ::testing::Test {
protected:
    RemoteConfigClientTest() {
        auto& r = rig.ctx.MutableSettings().remoteConfig;
        r.fetchSeconds = 0.5f;
        r.activateSeconds = 0.25f;
        r.throttleMaxFetches = 5;
        r.throttleWindowSeconds = 3600;
        r.throttleSeconds = 600;
        client = std::make_unique<RemoteConfigClient>(rig.ctx);
        client->SetServerJson(
            R"({"ShowInterOnClosePanel": 0, "RemoveAds": 5, "config_test_string": "remote"})");
        client->SetDefaults({{"ShowInterOnClosePanel", int64_t{1}},
                             {"RemoveAds", int64_t{0}},
                             {"config_test_string", std::string("default local string")},
                             {"config_test_float", 1.0},
                             {"showAds", false}});
        // Leaves the clock at 1.0, which tests comparing absolute times have to include.
        rig.Step(1);
    }

    // Fetches and waits for the continuation.
    std::optional<TaskResult> FetchNow(double cacheAge = 0) {
        std::optional<TaskResult> result;
        client->Fetch(cacheAge, [&](const TaskResult& r) { result = r; });
        rig.Step(1);
        return result;
    }
    // One second covers activateSeconds (0.25). False means either that nothing new was there to
    // activate or that the callback did not run.
    bool ActivateNow() {
        bool activated = false;
        client->Activate([&](bool a) { activated = a; });
        rig.Step(1);
        return activated;
    }

    SdkTestRig rig;
    std::unique_ptr<RemoteConfigClient> client;
};

TEST_F(RemoteConfigClientTest, DependencyCheckReportsTheConfiguredStatusOnTheQueue) {
    for (int status : {0, 7}) {
        rig.ctx.MutableSettings().remoteConfig.dependencyStatus = status;
        std::optional<DependencyStatus> seen;
        client->CheckDependencies([&](DependencyStatus s) { seen = s; });
        // The status must not be handed over inside the call itself, only once the rig has
        // stepped.
        EXPECT_FALSE(seen.has_value());
        rig.Step(1);
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(static_cast<int>(*seen), status);
    }
}

TEST_F(RemoteConfigClientTest, ValuesMoveFromDefaultsToRemoteOnlyWhenActivated) {
    EXPECT_EQ(client->GetValue("ShowInterOnClosePanel").LongValue(), 1);
    EXPECT_EQ(client->GetValue("ShowInterOnClosePanel").Source(), ValueSource::Default);
    // A key with neither a default nor a remote value still reads, as Static with the number 0.
    EXPECT_EQ(client->GetValue("unknown").Source(), ValueSource::Static);
    EXPECT_EQ(client->GetValue("unknown").LongValue(), 0);
    EXPECT_EQ(client->Info().lastFetchStatus, LastFetchStatus::NotFetched);

    const auto result = FetchNow();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->IsCompleted());
    EXPECT_EQ(client->Info().lastFetchStatus, LastFetchStatus::Success);
    // 1000 ms from the constructor's step plus 500 ms of fetchSeconds: the time recorded is when
    // the fetch ended, not when it began.
    EXPECT_EQ(client->Info().fetchTimeMs, rig.ctx.Settings().clockEpochMs + 1500);
    EXPECT_EQ(client->GetValue("RemoveAds").Source(), ValueSource::Default) << "fetched is not yet active";

    EXPECT_TRUE(ActivateNow());
    EXPECT_EQ(client->GetValue("ShowInterOnClosePanel").LongValue(), 0);
    EXPECT_EQ(client->GetValue("RemoveAds").LongValue(), 5);
    EXPECT_EQ(client->GetValue("RemoveAds").Source(), ValueSource::Remote);
    // The server text has no such key, so activation leaves its default in place.
    EXPECT_EQ(client->GetValue("config_test_float").Source(), ValueSource::Default);
    EXPECT_FALSE(ActivateNow()) << "nothing new to activate";
}

TEST_F(RemoteConfigClientTest, FailedFetchesChangeNothing) {
    struct Case {
        const char* name;
        bool offline;
        bool failFetch;
        // Empty means the valid text with RemoveAds 1 is used, so a wrongly accepted fetch would
        // change the value checked at the end.
        std::optional<std::string> server;
        double throttle;
        FetchFailureReason reason;
    };
    const Case cases[] = {
        {"offline", true, false, std::nullopt, 0, FetchFailureReason::Other},
        {"configured failure", false, true, std::nullopt, 0, FetchFailureReason::Other},
        {"malformed server", false, false, std::string("{not json"), 0, FetchFailureReason::Other},
        {"throttled", false, false, std::nullopt, 120, FetchFailureReason::Throttled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdkTestRig r;
        RemoteConfigClient rc(r.ctx);
        rc.SetDefaults({{"RemoveAds", int64_t{0}}});
        if (c.server)
            rc.SetServerJson(c.server);
        else
            rc.SetServerJson(R"({"RemoveAds": 1})");
        r.ctx.SetOffline(c.offline);
        rc.SetFailFetch(c.failFetch);
        // The new rig's clock is still at 0, hence the expected end of exactly 120000 ms after the
        // epoch.
        if (c.throttle > 0) rc.ThrottleFor(c.throttle);
        std::optional<TaskResult> result;
        rc.Fetch(0, [&](const TaskResult& t) { result = t; });
        r.Step(2);
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(result->IsFaulted());
        EXPECT_EQ(rc.Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(rc.Info().lastFetchFailureReason, c.reason);
        // Without this call the default would be read even if the failed fetch had stored
        // something.
        rc.Activate();
        r.Step(1);
        EXPECT_EQ(rc.GetValue("RemoveAds").LongValue(), 0);
        EXPECT_EQ(rc.GetValue("RemoveAds").Source(), ValueSource::Default);
        if (c.throttle > 0) {
            EXPECT_EQ(rc.Info().throttledEndTimeMs, r.ctx.Settings().clockEpochMs + 120000);
        }
    }
}

TEST_F(RemoteConfigClientTest, TooManyServerFetchesThrottleUntilTheEndTime) {
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(FetchNow()->IsCompleted()) << i;
    // The constructor's step and five helper calls put this at 6.0. The sixth fetch is refused at
    // 6.5, so throttling ends at 6.5 + 600 = 606.5.
    const double sixthAt = rig.ctx.Now();
    EXPECT_TRUE(FetchNow()->IsFaulted());
    EXPECT_EQ(client->Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    const int64_t end = client->Info().throttledEndTimeMs;
    EXPECT_EQ(end, rig.ctx.Settings().clockEpochMs + std::llround((sixthAt + 0.5 + 600) * 1000));
    // From 7 to 597, still before the end at 606.5.
    rig.Step(590);
    EXPECT_TRUE(FetchNow()->IsFaulted());
    // From 598 to 608: throttling is over, but the five fetches from the first seconds still lie
    // inside the 3600-second window, so the next is refused too.
    rig.Step(10);
    EXPECT_TRUE(FetchNow()->IsFaulted()) << "the window still holds five fetches";
    // From 609 to 4209, which clears both the window and the throttling started by the last
    // refusal.
    rig.Step(3600);
    EXPECT_TRUE(FetchNow()->IsCompleted());
}

TEST_F(RemoteConfigClientTest, OfflineAttemptsDoNotCountTowardThrottling) {
    rig.ctx.SetOffline(true);
    // Eight attempts exceed the limit of five, so counting them would make the online fetch below
    // fail.
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(FetchNow()->IsFaulted());
    rig.ctx.SetOffline(false);
    EXPECT_TRUE(FetchNow()->IsCompleted());
}

TEST_F(RemoteConfigClientTest, AFetchCompletingWhileAnotherIsInFlightReadsPending) {
    std::vector<LastFetchStatus> seen;
    // The status is read inside the continuation, since after both fetches only the final Success
    // could be seen.
    client->Fetch(0, [&](const TaskResult&) { seen.push_back(client->Info().lastFetchStatus); });
    rig.Step(0.25);
    // Starts 0.25 seconds after the first, so it is still running when the first ends at 0.5 and
    // finishes at 0.75 itself.
    client->Fetch(0, [&](const TaskResult&) { seen.push_back(client->Info().lastFetchStatus); });
    rig.Step(2);
    EXPECT_EQ(seen, (std::vector<LastFetchStatus>{LastFetchStatus::Pending, LastFetchStatus::Success}));
}

TEST_F(RemoteConfigClientTest, CacheAgeServesRecentValuesWithoutTheServer) {
    ASSERT_TRUE(FetchNow()->IsCompleted());
    ActivateNow();
    client->SetServerJson(R"({"RemoveAds": 9})");
    // The last fetch is only seconds old, well under 3600, so this succeeds without seeing the new
    // server text and leaves nothing to activate.
    EXPECT_TRUE(FetchNow(3600)->IsCompleted());
    EXPECT_FALSE(ActivateNow());
    EXPECT_EQ(client->GetValue("RemoveAds").LongValue(), 5);
    EXPECT_TRUE(FetchNow(0)->IsCompleted());
    EXPECT_TRUE(ActivateNow());
    EXPECT_EQ(client->GetValue("RemoveAds").LongValue(), 9);
}

TEST_F(RemoteConfigClientTest, FetchLongerThanTheTimeoutFails) {
    // The 0.25-second timeout is shorter than the 0.5 seconds a fetch takes.
    client->SetConfigSettings({0.25, 0});
    const auto result = FetchNow();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->IsFaulted());
    EXPECT_EQ(client->Info().lastFetchStatus, LastFetchStatus::Failure);
}

TEST_F(RemoteConfigClientTest, ReadsTheShippedServerFile) {
    // Removes the fixture's text, so the fetch reads the file named in the settings.
    client->SetServerJson(std::nullopt);
    ASSERT_TRUE(FetchNow()->IsCompleted());
    ActivateNow();
    // Only the source is checked: the file's values may change, but these two keys must stay in
    // it.
    EXPECT_EQ(client->GetValue("ShowInterOnClosePanel").Source(), ValueSource::Remote);
    EXPECT_EQ(client->GetValue("showAds").Source(), ValueSource::Remote);

    // Changed after the client was built and still takes effect, so the path is read when
    // fetching.
    rig.ctx.MutableSettings().remoteConfig.serverFile = "sdk/missing.json";
    EXPECT_TRUE(FetchNow()->IsFaulted());
}

TEST_F(RemoteConfigClientTest, ListsKeysByPrefix) {
    // The prefix ends in "s" to leave out config_test_float, which shares everything before it.
    EXPECT_EQ(client->KeysByPrefix("config_test_s"), std::vector<std::string>{"config_test_string"});
    // These are the five defaults; nothing has been fetched yet.
    EXPECT_EQ(client->Keys().size(), 5u);
}

TEST_F(RemoteConfigClientTest, ServerUpdateNamesTheChangedKeys) {
    ASSERT_TRUE(FetchNow()->IsCompleted());
    std::optional<ConfigUpdate> update;
    client->OnConfigUpdate.Add([&](const ConfigUpdate& u) { update = u; });
    // Only RemoveAds differs from the fetched text (5 becomes 1), so the update must not list the
    // other two keys.
    client->SetServerJson(R"({"ShowInterOnClosePanel": 0, "RemoveAds": 1, "config_test_string": "remote"})");
    client->PushServerUpdate();
    rig.Frame();
    ASSERT_TRUE(update.has_value());
    EXPECT_EQ(update->updatedKeys, std::vector<std::string>{"RemoveAds"});
    // No Fetch was called after the push, so the push itself must have brought the new values in.
    EXPECT_TRUE(ActivateNow());
    EXPECT_EQ(client->GetValue("RemoveAds").LongValue(), 1);
}

TEST(ConfigValueTest, TypedReadsConvertTheText) {
    struct Case {
        const char* text;
        bool b;
        int64_t l;
        double d;
    };
    // The columns are converted independently: "5" is not true yet reads as 5, and "true" is true
    // yet reads as 0. Whole-number reads drop the fraction towards zero (-2.5 gives -2) and give 0
    // when the value does not fit, as for 1e30, while 9999999999 shows that more than 32 bits are
    // kept. " ON " shows that case and outer spaces do not matter for booleans.
    const Case cases[] = {
        {"1", true, 1, 1.0},
        {"5", false, 5, 5.0},
        {"0", false, 0, 0.0},
        {"1.9", false, 1, 1.9},
        {"-2.5", false, -2, -2.5},
        {"true", true, 0, 0.0},
        {" ON ", true, 0, 0.0},
        {"abc", false, 0, 0.0},
        {"", false, 0, 0.0},
        {"1e30", false, 0, 1e30},
        {"9999999999", false, 9999999999, 9999999999.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ConfigValue v(c.text, ValueSource::Remote);
        EXPECT_EQ(v.BooleanValue(), c.b);
        EXPECT_EQ(v.LongValue(), c.l);
        EXPECT_DOUBLE_EQ(v.DoubleValue(), c.d);
        // The text comes back unchanged, so " ON " keeps its spaces and capitals.
        EXPECT_EQ(v.StringValue(), c.text);
    }
    // A whole double loses its ".0", and 0.1 must come out without extra digits.
    EXPECT_EQ(ConfigDefaultText(ConfigDefault{1.0}), "1");
    EXPECT_EQ(ConfigDefaultText(ConfigDefault{0.1}), "0.1");
    EXPECT_EQ(ConfigDefaultText(ConfigDefault{false}), "false");
    EXPECT_EQ(ConfigDefaultText(ConfigDefault{int64_t{-3}}), "-3");
}

}  // namespace
}  // namespace engine::sdk
