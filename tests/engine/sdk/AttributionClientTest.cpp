/*
 * Checks AttributionClient's start-up callbacks and the JSON lines it writes for ad impressions.
 * Initialisation runs against the simulated clock and reports through the rig's queue, first with
 * a usable key and then with a refused one. Impressions are compared as complete lines, which pins
 * field order, number format and how unset fields appear.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/sdk/AttributionClient.h"
#include "tests/engine/sdk/SdkTestRig.h"

namespace engine::sdk {
namespace {

using test::ReadLines;
using test::ScratchDir;
using test::SdkTestRig;

TEST(AttributionClientTest, InitialisationReportsItsCodeThroughTheQueue) {
    for (const char* key : {"app-key", ""}) {
        SCOPED_TRACE(key);
        SdkTestRig rig;
        rig.ctx.MutableSettings().attribution.initSeconds = 0.5f;
        AttributionClient client(rig.ctx);
        std::optional<int> initCode;
        std::optional<int> resultCode;
        std::map<std::string, std::string> data;
        AttributionConfig config;
        config.onInitCompleted = [&](int code) { initCode = code; };
        config.onAttributionResult = [&](int code, const std::map<std::string, std::string>& d) {
            resultCode = code;
            data = d;
        };
        client.PreInit(key);
        client.Init(key, config, true);
        // Two steps of 0.25 make up initSeconds (0.5), so the code must be absent halfway and
        // present at the end.
        rig.Step(0.25);
        EXPECT_FALSE(initCode.has_value());
        rig.Step(0.25);
        // Worked out from the key, so the same checks cover both outcomes.
        const bool ok = *key != '\0';
        EXPECT_EQ(initCode, ok ? AttributionClient::kInitOk : AttributionClient::kInitInvalidKey);
        // A refused key still triggers both callbacks, with the same code; only the data map is
        // then empty.
        EXPECT_EQ(resultCode, initCode);
        EXPECT_EQ(data.empty(), !ok);
        EXPECT_EQ(client.IsInitialized(), ok);
        // Holds for both keys, so it does not depend on initialisation having succeeded.
        EXPECT_TRUE(client.RemoteConfigEnabled());
    }
}

TEST(AttributionClientTest, AdImpressionsAreAppendedAsJsonLinesInFieldOrder) {
    ScratchDir dir;
    SdkTestRig rig;
    rig.ctx.SetDataDir(dir.path);
    AttributionClient client(rig.ctx);

    // Fields left unset here are still written: ad_appid and checkId as null, is_rendered as its
    // default true.
    AdImpression mediation;
    mediation.ad_platform = "StandInMediation";
    mediation.mediation_platform = "StandInMediation";
    mediation.ad_id = "product_id";
    mediation.ad_type = 3;
    mediation.ad_ecpm = 2.0;
    mediation.currency_type = "USD";
    // Values keep their type in the output: K1 and K2 are quoted, while the int64_t in K3 becomes
    // a bare 2.
    mediation.customProperties = std::map<std::string, AttributionValue>{
        {"K1", std::string("V1")}, {"K2", std::string("V2")}, {"K3", int64_t{2}}};
    // Init was never called, yet the record is expected in the file.
    client.TrackAdImpression(mediation);

    // Fills ad_appid and leaves customProperties unset, the reverse of the first record, so both
    // fields are seen with a value and as null.
    AdImpression fallback;
    fallback.ad_platform = "StandInSourceB";
    fallback.mediation_platform = "StandInAdNetwork";
    fallback.ad_appid = "source-b-2";
    fallback.ad_id = "source-b";
    fallback.ad_type = 1;
    fallback.ad_ecpm = 1.5;
    fallback.currency_type = "EUR";
    client.TrackAdImpression(fallback);

    // The clock was never stepped, so both lines carry time 0.0 and the same utcMs.
    const auto lines = ReadLines(dir.path + "/attribution.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[0],
        R"({"time":0.0,"utcMs":1767225600000,"kind":"ad_impression","record":{"ad_platform":"StandInMediation",)"
        R"("mediation_platform":"StandInMediation","ad_appid":null,"ad_id":"product_id","ad_type":3,)"
        R"("ad_ecpm":2.0,"currency_type":"USD","is_rendered":true,)"
        R"("customProperties":{"K1":"V1","K2":"V2","K3":2},"checkId":null}})");
    EXPECT_EQ(
        lines[1],
        R"({"time":0.0,"utcMs":1767225600000,"kind":"ad_impression","record":{"ad_platform":"StandInSourceB",)"
        R"("mediation_platform":"StandInAdNetwork","ad_appid":"source-b-2","ad_id":"source-b","ad_type":1,)"
        R"("ad_ecpm":1.5,"currency_type":"EUR","is_rendered":true,"customProperties":null,"checkId":null}})");
    EXPECT_EQ(client.TrackedRecords(), 2);
}

}  // namespace
}  // namespace engine::sdk
