// The knock-out: the first sleep record takes the cat's control away and, 1.5 s of real time later,
// loads the scene it names through the loading screen, or offers the revive button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/KvGlobalTimeManagerEvent.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/SdkModule.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "services/ads/Ads.h"
#include "tests/world/player/RecordProbe.h"
#include "tests/world/player/SleepHouse.h"
#include "world/player/PlayerCameraLookEvent.h"
#include "world/player/PlayerMovementEvent.h"
#include "world/player/PlayerSleep.h"
#include "world/player/PlayerSleepEvent.h"

namespace {

// A cat's sleep with its overlay and a hidden revive button, in a scene named like the play scene so a
// reload brings the shipped house.
std::string SleepScene(const std::string& sleepFields = "") {
    // sleepFields is spliced in right after the spawnPoint entry, inside the PlayerSleep object,
    // so a non-empty value must begin with a comma, as in `, "getHitEffect": {...}`. The eye and
    // the revive button start inactive, so finding them active later shows that the sleep turned
    // them on.
    return R"({"objects": [
  {"name": "Cat", "children": [{"name": "Head"}],
   "components": [{"type": "PlayerSleep", "spawnPoint": {"ref": "Cat/Head", "component": "Transform"})" +
           sleepFields + R"(}]},
  {"name": "SleepCanvas", "transform": {"type": "RectTransform"},
   "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize"},
                  {"type": "PlayerSleepUI", "eye": {"ref": "SleepCanvas/Eye"}, "reviveButton": {"ref": "SleepCanvas/Revive"}}],
   "children": [
     {"name": "Eye", "active": false, "transform": {"type": "RectTransform"}},
     {"name": "Revive", "active": false, "transform": {"type": "RectTransform", "sizeDelta": [200, 100]},
      "components": [{"type": "Image"}, {"type": "Button"}, {"type": "ReviveButton"}]}]}
]})";
}

// Runs the sleep in a minimal scene instead of the shipped house. Both are named "Level 1", so a
// test that cares which one is up asks InTheHouse(), not the scene name.
class SleepTest : public sleep_test::SleepHouse {
protected:
    void Open(const std::string& fields = "") {
        sandbox.LoadSceneJson(SleepScene(fields), "Level 1");
        sandbox.Step();
    }
    static PlayerSleep* Sleep() { return Find("Cat")->GetComponent<PlayerSleep>(); }
    // The shipped house, not the fixture, is up.
    static bool InTheHouse() { return engine::SceneObject::Find("Granny") != nullptr; }

    // Both probes listen from before SetUp, so their counts also cover records raised while scenes
    // load. An expected count of 1 therefore means nothing else changed control.
    RecordProbe<PlayerMovementEvent> movement;
    RecordProbe<PlayerCameraLookEvent> look;
};

// Sleeps once, pauses the game, sleeps again with another destination, and checks that the first
// destination still loads on time.
TEST_F(SleepTest, TheFirstKnockOutWinsAndItsLoadRunsInRealTimeThroughTheLoadingScreen) {
    Open();
    PlayerSleepEvent::Sleep(false, false, "DressUp", true);
    // No frame has been stepped yet: the overlay and both loss-of-control records come from within
    // the Sleep call itself.
    EXPECT_TRUE(Find("SleepCanvas/Eye")->activeSelf()) << "the sleep overlay";
    ASSERT_EQ(movement.Count(PlayerMovementEvents::SetControllable), 1);
    EXPECT_FALSE(movement.records.back().CanControl);
    ASSERT_EQ(look.Count(PlayerCameraLookEvents::SetControllable), 1);
    EXPECT_FALSE(look.records.back().CanControl);

    // With the time scale at 0 a countdown on scaled time would never finish, so reaching the next
    // scene proves that the delay uses real time.
    KvGlobalTimeManagerEvent::StopTime();  // paused right after falling asleep
    ASSERT_EQ(engine::Time::timeScale(), 0);
    sandbox.StepSeconds(0.5f);
    PlayerSleepEvent::Sleep(false, false, "MainMenu", true);  // the granny's blow lands as well
    EXPECT_EQ(movement.Count(PlayerMovementEvents::SetControllable), 1) << "the second is ignored";
    // 0.5 s and 0.9 s make 1.4 s since the first sleep, just short of the 1.5 s delay. Had the
    // second sleep restarted the countdown, only 0.9 s would have counted.
    sandbox.StepSeconds(0.9f);
    EXPECT_EQ(ActiveScene(), "Level 1") << "not before 1.5 s";

    std::vector<std::string> passed;
    ASSERT_TRUE(ReachScene("DressUp", &passed)) << "a paused game does not freeze the load";
    EXPECT_EQ(passed, (std::vector<std::string>{"Level 1", "Loading", "DressUp"}));
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the next scene opens in real time";
}

TEST_F(SleepTest, ARevivingSleepOffersTheButtonWhosePressReloadsOnce) {
    Open();
    PlayerSleepEvent::Sleep(false, true, "DressUp", true);
    // The checks at 1.4 s and 1.6 s sit on either side of the 1.5 s delay.
    sandbox.StepSeconds(1.4f);
    EXPECT_FALSE(Find("SleepCanvas/Revive")->activeSelf());
    sandbox.StepSeconds(0.2f);
    EXPECT_TRUE(Find("SleepCanvas/Revive")->activeSelf());
    sandbox.StepSeconds(3);
    EXPECT_EQ(ActiveScene(), "Level 1") << "the button instead of the load";
    // The reload is recognised by the granny appearing, so she must be absent before the button is
    // pressed.
    ASSERT_FALSE(InTheHouse());

    std::vector<std::string> passed{ActiveScene()};
    ASSERT_TRUE(Tap("SleepCanvas/Revive"));
    auto note = [&] {
        if (passed.empty() || passed.back() != ActiveScene()) passed.push_back(ActiveScene());
    };
    // The comma operator records the scene on each check and then returns whether the house is up.
    ASSERT_TRUE(sandbox.StepUntil([&] { return note(), InTheHouse(); }));
    // Keeps watching for 240 more frames after the house appears. A second load would add another
    // "Loading" to the list and fail the comparison.
    for (int frame = 0; frame < 240; ++frame) sandbox.Step(), note();
    EXPECT_EQ(passed, (std::vector<std::string>{"Level 1", "Loading", "Level 1"})) << "one reload";
}

// Gets an interstitial ready and waits out the pacing gap first, so that the sleep's delay is the
// only thing left holding the ad back.
TEST_F(SleepTest, TheLoadComesWithAnInterstitialOnTop) {
    Open();
    const std::string unit =
        engine::SdkModule::Get().Context().Settings().mediation.adUnits.at("interstitial");
    engine::sdk::AdMediation& mediation = engine::SdkModule::Get().Mediation();
    // The order matters: mediation must be initialized before the ads are requested, and the unit
    // must be ready before the cat falls asleep.
    ASSERT_TRUE(sandbox.StepUntil([&] { return mediation.IsInitialized(); }));
    Ads::ins->InitializeInterstitialAds();
    ASSERT_TRUE(
        sandbox.StepUntil([&] { return mediation.IsReady(engine::sdk::AdFormat::Interstitial, unit); }));
    sandbox.StepSeconds(Ads::kInterstitialGapSeconds + 1);  // the pacing gap since the run started

    PlayerSleepEvent::Sleep(false, false, "DressUp", true);
    sandbox.StepSeconds(1.4f);
    EXPECT_FALSE(mediation.Showing().has_value());
    sandbox.StepSeconds(0.2f);
    // This has to be a fatal assertion, because the lines below dereference the optional.
    ASSERT_TRUE(mediation.Showing().has_value());
    EXPECT_FALSE(mediation.Showing()->rewarded);
    EXPECT_EQ(mediation.Showing()->adUnitId, unit);
}

// Putting the cat away while it sleeps holds the end back; putting it back brings the end, so the cat
// is never left without control and nothing to come.
TEST_F(SleepTest, ACatPutBackWhileAsleepStillEndsItsVisit) {
    Open();
    PlayerSleepEvent::Sleep(false, false, "DressUp", true);
    Sleep()->SetEnabled(false);
    // Three seconds is twice the normal delay, so a countdown still running on the disabled
    // component would have loaded the scene by now.
    sandbox.StepSeconds(3);
    EXPECT_EQ(ActiveScene(), "Level 1");
    EXPECT_FALSE(Sleep()->EndPending());

    Sleep()->SetEnabled(true);
    EXPECT_TRUE(Sleep()->EndPending());
    // Being put back does not count as waking: this later sleep must not replace the destination,
    // and "DressUp" is still the scene that loads.
    PlayerSleepEvent::Sleep(false, false, "MainMenu", true);
    ASSERT_TRUE(ReachScene("DressUp"));
}

TEST_F(SleepTest, TheHitEffectPlaysOnlyWhenAskedForAndSet) {
    struct Case {
        const char* name;
        bool ask;
        bool set;
        int effects;
    };
    for (const Case& c : {Case{"asked and set", true, true, 1}, Case{"asked, none set", true, false, 0},
                          Case{"set, not asked", false, true, 0}}) {
        SCOPED_TRACE(c.name);
        // Each case loads a new scene, since a cat that has already slept ignores further sleep
        // records. No time is stepped after the sleep, so no scene load gets in between the cases.
        Open(c.set ? R"(, "getHitEffect": {"asset": "templates/props/PopEffect"})" : "");
        PlayerSleepEvent::Sleep(c.ask, false, "DressUp", true);
        // The head is the spawn point and has no children in the scene text, so its child count is
        // the number of effects spawned.
        EXPECT_EQ(Find("Cat/Head")->transform()->childCount(), c.effects);
        EXPECT_TRUE(Sleep()->HasSlept()) << "the cat sleeps all the same";
    }
}

}  // namespace
