/*
 * Raises analytics events through the static KvAnalyticsEvent functions and checks which adapter
 * operation each one ends in. The recording adapter turns every call into a short text, so one
 * comparison covers routing, order and the payload fields that matter. Events travel over the
 * shared event bus, which a small probe also joins to look at the raw record. The last test runs
 * the real adapter and its handling of a second instance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/KvEventManager.h"
#include "framework/analytics/KvAnalyticsBase.h"
#include "framework/analytics/KvOrvikAnalytics.h"
#include "tests/support/Sandbox.h"

namespace {

// Names each operation it receives, with the level number where there is one.
class RecordingAnalytics : public KvAnalyticsBase<RecordingAnalytics> {
public:
    bool IsReady() override { return true; }
    void LevelStart(int n, const KvAnalyticsParameters& d) override { Level("LevelStart", n, d); }
    void LevelComplete(int n, const KvAnalyticsParameters& d) override { Level("LevelComplete", n, d); }
    void LevelFailed(int n, const KvAnalyticsParameters& d) override { Level("LevelFailed", n, d); }
    void LevelRestart(int n, const KvAnalyticsParameters& d) override { Level("LevelRestart", n, d); }
    void Tutorial(const std::shared_ptr<const TutorialDataBase>&) override { calls.push_back("Tutorial"); }
    void DailyReward(const std::shared_ptr<const DailyRewardDataBase>& d) override {
        // Needs a DailyRewardData payload: rewardName is read from the derived type, and the cast
        // gives null for anything else.
        calls.push_back("DailyReward:" + std::dynamic_pointer_cast<const DailyRewardData>(d)->rewardName);
    }
    void CustomEvent(const std::shared_ptr<const CustomEventDataBase>& d) override {
        // The name is available on the base type, so unlike the reward and power-up operations
        // this one needs no cast.
        calls.push_back("CustomEvent:" + d->eventName);
    }
    void PowerUpUsed(const std::shared_ptr<const PowerUpAnalyticsDataBase>& d) override {
        calls.push_back("PowerUpUsed:" + std::dynamic_pointer_cast<const PowerUpAnalyticsData>(d)->powerUpName);
    }
    void EconomyEvent(const std::shared_ptr<const EconomyAnalyticsDataBase>&) override {
        calls.push_back("EconomyEvent");
    }
    void LogEvent(const std::shared_ptr<const LogEventAnalyticsDataBase>&) override { calls.push_back("LogEvent"); }
    void UIInteraction(const std::shared_ptr<const UIInteractionAnalyticsDataBase>&) override {
        calls.push_back("UIInteraction");
    }
    void ShopEntered(const std::shared_ptr<const ShopEnteredAnalyticsDataBase>&) override {
        calls.push_back("ShopEntered");
    }
    void AdImpression(const KvAnalyticsParameters& d) override {
        calls.push_back("AdImpression:" + std::to_string(d.size()));
    }
    void AdClick(const KvAnalyticsParameters&) override { calls.push_back("AdClick"); }

    std::vector<std::string> calls;

private:
    // Writes name, level number and number of extra parameters, so LevelStart for level 3 with one
    // parameter becomes "LevelStart:3:1".
    void Level(const char* name, int n, const KvAnalyticsParameters& d) {
        calls.push_back(std::string(name) + ":" + std::to_string(n) + ":" + std::to_string(d.size()));
    }
};

// The whole list is compared, so a lost, doubled or misrouted event fails the test. LevelFailed is
// expected with 0 parameters although LevelStart had sent one before: a level event without data
// does not inherit the data of an earlier one.
TEST(KvAnalyticsTest, EachKindReachesItsOperation) {
    engine::test::Sandbox sandbox;
    auto* adapter = sandbox.CreateWith<RecordingAnalytics>("Analytics");
    KvAnalyticsEvent::LevelStart(3, {{"mode", std::string("hard")}});
    KvAnalyticsEvent::PowerUpUsed(std::make_shared<PowerUpAnalyticsData>("magnet", 3, 1));
    KvAnalyticsEvent::LevelFailed(3);
    KvAnalyticsEvent::LevelRestart(3);
    KvAnalyticsEvent::LevelComplete(4);
    KvAnalyticsEvent::TutorialStepEvent(std::make_shared<TutorialDataBase>());
    KvAnalyticsEvent::DailyRewardEvent(std::make_shared<DailyRewardData>(2, "coins"));
    KvAnalyticsEvent::CustomEvent(std::make_shared<CustomEventData>("opened", KvAnalyticsParameters{}));
    KvAnalyticsEvent::AdImpressionEvent({{"AdIdKey", 1}, {"AdTypeKey", 2}});
    KvAnalyticsEvent::AdClickEvent({});
    KvAnalyticsEvent::ShopEntered(
        std::make_shared<ShopEnteredAnalyticsData>("shop", "1", "soft", KvAnalyticsParameters{}));
    KvAnalyticsEvent::UIInteraction(std::make_shared<UIInteractionAnalyticsData>("tap", "play"));
    KvAnalyticsEvent::LogEvent(std::make_shared<LogEventAnalyticsData>("x"));
    KvAnalyticsEvent::EconomyEvent(std::make_shared<EconomyAnalyticsData>(5, "fish", "soft", "", 0.0f, "", "",
                                                                          "", "", KvAnalyticsParameters{}));
    const std::vector<std::string> expected{
        "LevelStart:3:1", "PowerUpUsed:magnet", "LevelFailed:3:0",    "LevelRestart:3:0", "LevelComplete:4:0",
        "Tutorial",       "DailyReward:coins",  "CustomEvent:opened", "AdImpression:2",   "AdClick",
        "ShopEntered",    "UIInteraction",      "LogEvent",           "EconomyEvent"};
    EXPECT_EQ(expected, adapter->calls);
}

TEST(KvAnalyticsTest, UnassignedKindReachesNothingAndPayloadsKeepTheLevelFields) {
    engine::test::Sandbox sandbox;
    auto* adapter = sandbox.CreateWith<RecordingAnalytics>("Analytics");
    KvAnalyticsEvent unassigned;
    // The number 5 has no operation behind it. The record is built by hand and sent straight to
    // the event manager, and the adapter has to drop it without calling anything.
    unassigned.Event = static_cast<KvAnalyticsEvents>(5);
    Korvane::Tools::Events::KvEventManager::TriggerEvent(unassigned);
    EXPECT_TRUE(adapter->calls.empty());

    // Keeps a copy of the latest record, so its fields can be read after the event has passed.
    struct Probe : Korvane::Tools::Events::IKvEventListener<KvAnalyticsEvent> {
        void OnKvEvent(KvAnalyticsEvent e) override { last = e; }
        KvAnalyticsEvent last;
    } probe;
    Korvane::Tools::Events::KvEventManager::AddListener<KvAnalyticsEvent>(&probe);
    KvAnalyticsEvent::LevelStart(7, {{"k", 1}});
    // The power-up record still holds level 7 and the single entry given to LevelStart. Such
    // left-over fields are part of what listeners receive, so they have to decide by Event which
    // ones to read.
    KvAnalyticsEvent::PowerUpUsed(std::make_shared<PowerUpAnalyticsData>("bomb", 7, 2));
    // The bus was given the address of a local object, so it has to be taken off before the test
    // returns.
    Korvane::Tools::Events::KvEventManager::RemoveListener<KvAnalyticsEvent>(&probe);
    EXPECT_EQ(KvAnalyticsEvents::PowerUpUsed, probe.last.Event);
    EXPECT_EQ(7, probe.last.LevelNumber);
    EXPECT_EQ(1u, probe.last.AdditionalData.size());
}

TEST(KvAnalyticsTest, OrvikAdapterAcceptsEverythingAndAStrayCopyGoes) {
    engine::test::Sandbox sandbox;
    auto* adapter = sandbox.CreateWith<KvOrvikAnalytics>("Analytics");
    auto* copy = sandbox.CreateWith<KvOrvikAnalytics>("Copy");
    // The adapter is not ready, yet the events below must still be accepted without an exception.
    EXPECT_FALSE(adapter->IsReady());
    EXPECT_NO_THROW(KvAnalyticsEvent::LevelComplete(1));
    EXPECT_NO_THROW(KvAnalyticsEvent::CustomEvent(std::make_shared<CustomEventData>("e", KvAnalyticsParameters{})));
    // Taken while the copy is alive: the reference turns false once the object is destroyed,
    // whereas the raw pointer could no longer be used to find out.
    engine::Ref<engine::SceneObject> copyObj(copy->gameObject());
    sandbox.Step(2);
    EXPECT_FALSE(copyObj);
    // The first adapter stays registered; removing the copy must not clear the instance.
    EXPECT_EQ(adapter, KvOrvikAnalytics::Instance());
}

}  // namespace
