/*
 * Runs whole starts of the app against a stored last-active time and a shifted wall clock, and
 * checks what the player is offered and paid for the time away. Start writes the stored time to
 * the prefs, moves the clock and loads a small scene, after which the panel is either open or
 * still hidden. PauseNow supplies a time written by the manager itself. Shown and TapClaim work
 * through the screen pointer, so they need a Start first, and any pointer into the earlier scene
 * ends with the sandbox that the next Start replaces.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/flow/KvGameManager.h"
#include "framework/kits/KvLocalClock.h"
#include "framework/kits/KvOfflineEarningManager.h"
#include "support/UiDriver.h"

namespace {

// The first scene as it would hold the manager, its panel, the amount label and the claim button.
std::string Scene(const std::string& managerFields = "") {
    // The extra fields are pasted straight after the manager's last field, so a non-empty value
    // has to begin with a comma or the JSON breaks. Screen starts inactive, so finding it active
    // after loading means that the run opened it.
    return R"({"objects": [{"name": "Canvas", "transform": {"type": "RectTransform"},
      "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize"},
                     {"type": "OfflineEarningPanel", "panelObject": {"ref": "Canvas/Screen"},
                      "earningText": {"ref": "Canvas/Screen/Amount", "component": "KvCostText"}}],
      "children": [{"name": "Screen", "active": false, "transform": {"type": "RectTransform", "sizeDelta": [800, 600]},
        "children": [
          {"name": "Amount", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}, {"type": "KvCostText"}]},
          {"name": "Claim", "transform": {"type": "RectTransform", "sizeDelta": [100, 50]},
           "components": [{"type": "Image"}, {"type": "Button"}, {"type": "KvOfflineEarningClaimButton"}]}]}]},
      {"name": "Earnings", "components": [{"type": "KvOfflineEarningManager",
        "offlineEarningPanel": {"ref": "Canvas", "component": "OfflineEarningPanel"})" +
           managerFields + "}]}]}";
}

class KvOfflineEarningTest : public ::testing::Test {
protected:
    // A start of the app, `hoursAway` after the stored time (when given).
    void Start(std::optional<std::string> stored, double hoursAway, const std::string& managerFields = "") {
        // The old sandbox is destroyed before the new one is built. With the assignment alone, the
        // second would be constructed while the first was still alive.
        sandbox.reset();
        sandbox = std::make_unique<engine::test::Sandbox>();
        engine::Screen::SetResolution(800, 600);
        // The time must be in the prefs before the scene loads, because the tests look at the
        // panel right after Start without stepping a frame.
        if (stored) engine::Prefs::SetString("KvLastActiveTime", *stored);
        // The clock lands in the middle of the second `hoursAway` after a readable stored time, so the
        // whole seconds between them are exact.
        const std::optional<int64_t> then = stored ? KvLocalClock::ParseInvariant(*stored) : std::nullopt;
        // For 2.5 hours the clock lands 9000.5 seconds after the stored time, so a load taking a
        // few tenths of a second still counts 9000 whole seconds. With no readable time there is
        // nothing to measure from, and the clock is just moved by the hours given.
        engine::Time::state().wallClockOffset = then ? static_cast<double>(*then) + hoursAway * 3600.0 + 0.5 -
                                                           KvLocalClock::LocalNowSecondsPrecise()
                                                     : hoursAway * 3600.0;
        sandbox->LoadSceneJson(Scene(managerFields), "First");
        screen = engine::SceneObject::Find("Canvas")->transform()->Find("Screen")->gameObject();
    }
    // Stores the time of a pause now, in a run of its own.
    std::string PauseNow() {
        sandbox.reset();
        sandbox = std::make_unique<engine::test::Sandbox>();
        sandbox->LoadSceneJson(Scene(), "First");
        sandbox->engine().Pause(true);
        // The text is returned by value because the next Start discards this sandbox and writes
        // the time into the prefs again.
        return engine::Prefs::GetString("KvLastActiveTime");
    }
    std::string Shown() const {
        return screen->transform()->Find("Amount")->gameObject()->GetComponent<engine::Text>()->text();
    }
    bool TapClaim() {
        return engine::test::Tap(
            *sandbox, *screen->transform()->Find("Claim")->gameObject()->GetComponent<engine::Button>());
    }

    std::unique_ptr<engine::test::Sandbox> sandbox;
    // Not owned: it points into the scene held by the sandbox and is looked up again on each
    // Start.
    engine::SceneObject* screen = nullptr;
};

TEST_F(KvOfflineEarningTest, PaysOnePointPerHourFromOneHourOnUpToTheCap) {
    struct Case {
        double hours;
        bool shown;
        const char* text;
        int paid;
    };
    // The halves fix the rounding: 2.5 gives 2 and 3.5 gives 4, so ties go to the even number,
    // where rounding up would give 3 and 4 and truncating 2 and 3. Half an hour is below the
    // one-hour minimum, 250 hours stop at the cap of 100, and a clock set back by 5 hours pays
    // nothing.
    for (const Case& c : {Case{0.5, false, "", 0}, Case{1.0, true, "1", 1}, Case{2.5, true, "2", 2},
                          Case{3.5, true, "4", 4}, Case{250.0, true, "100", 100}, Case{-5.0, false, "", 0}}) {
        const std::string stored = PauseNow();
        Start(stored, c.hours);
        EXPECT_EQ(screen->activeSelf(), c.shown) << c.hours;
        if (!c.shown) continue;
        EXPECT_EQ(Shown(), c.text) << c.hours;
        // A balance other than zero shows that the claim adds to the points: 2.5 hours must end at
        // 9, not at 2.
        KvGameManager::SetPoints(7);
        ASSERT_TRUE(TapClaim());
        EXPECT_FALSE(screen->activeSelf());
        EXPECT_EQ(KvGameManager::Points(), 7 + c.paid) << c.hours;
        // The amount is paid once.
        KvUIButtonEvent::Triggered(
            screen->transform()->Find("Claim")->gameObject()->GetComponent<KvOfflineEarningClaimButton>());
        // The panel is hidden by now, so the second claim is raised on the button component
        // instead of tapped. Paying again after 2.5 hours would give 11 instead of 9.
        EXPECT_EQ(KvGameManager::Points(), 7 + c.paid) << c.hours;
    }
}

TEST_F(KvOfflineEarningTest, StoredTimeIsMonthFirstWhateverTheDeviceOrder) {
    // 7 March 2025 18:05:09 and the device three hours later; read day first it would lie in July.
    const std::string stored = "03/07/2025 18:05:09";
    const std::optional<int64_t> then = KvLocalClock::ParseInvariant(stored);
    ASSERT_TRUE(then.has_value());
    // Formatting the parsed value must give the same text back, so reader and writer agree on
    // field order and zero padding.
    EXPECT_EQ(KvLocalClock::FormatInvariant(*then), stored);
    Start(stored, 3.0);
    ASSERT_TRUE(screen->activeSelf());
    EXPECT_EQ(Shown(), "3");
}

TEST_F(KvOfflineEarningTest, PauseAndQuitStoreTheTimeResumeDoesNot) {
    Start(std::nullopt, 0);
    EXPECT_FALSE(engine::Prefs::HasKey("KvLastActiveTime"));
    // No key exists yet, so a resume that stored the time would show up here as a new key.
    sandbox->engine().Pause(false);
    EXPECT_FALSE(engine::Prefs::HasKey("KvLastActiveTime"));
    sandbox->engine().Pause(true);
    const std::string paused = engine::Prefs::GetString("KvLastActiveTime");
    ASSERT_TRUE(KvLocalClock::ParseInvariant(paused).has_value()) << paused;
    // Two hours are put between pause and quit so that the quit has to write a time of its own; a
    // leftover pause time would differ by 0.
    engine::Time::state().wallClockOffset += 7200.0;
    sandbox->engine().Quit();
    const std::string quit = engine::Prefs::GetString("KvLastActiveTime");
    ASSERT_TRUE(KvLocalClock::ParseInvariant(quit).has_value()) << quit;
    // The real clock keeps running and stored times are whole seconds, hence the tolerance of two
    // seconds.
    EXPECT_NEAR(
        static_cast<double>(*KvLocalClock::ParseInvariant(quit) - *KvLocalClock::ParseInvariant(paused)),
        7200.0, 2.0);
}

TEST_F(KvOfflineEarningTest, FirstStartOrUnreadableTimePaysNothing) {
    // The unreadable texts fail in different ways: no date at all, month 13, 30 February, year
    // first, and a valid time with extra text after it. The elements are all spelled as optionals
    // because a braced list in a range-for needs a single element type.
    for (const std::optional<std::string>& stored :
         {std::optional<std::string>{}, std::optional<std::string>{"yesterday"},
          std::optional<std::string>{"13/01/2025 10:00:00"},
          std::optional<std::string>{"02/30/2025 10:00:00"},
          std::optional<std::string>{"2025-03-07 18:05:09"},
          std::optional<std::string>{"03/07/2025 18:05:09 PM"}}) {
        engine::Log::Capture log;
        Start(stored, 10.0);
        EXPECT_FALSE(screen->activeSelf()) << stored.value_or("(none)");
        // An unreadable time is reported with the same message as a missing one.
        EXPECT_TRUE(log.Contains("No stored last active time found.")) << stored.value_or("(none)");
    }
}

TEST_F(KvOfflineEarningTest, TestingSimulatesAnAbsenceOnAFreshInstall) {
    // Nothing is stored and the clock is not moved, so the 5 can only come from hoursPassed.
    Start(std::nullopt, 0, R"(, "testing": true, "hoursPassed": 5)");
    ASSERT_TRUE(screen->activeSelf());
    EXPECT_EQ(Shown(), "5");
}

TEST_F(KvOfflineEarningTest, RateAndCapComeFromTheFields) {
    const std::string stored = PauseNow();
    // 10.2 hours at 2.5 points are 25.5, which the cap cuts to 20.
    Start(stored, 10.2, R"(, "baseEarningRate": 2.5, "maxEarnings": 20)");
    ASSERT_TRUE(screen->activeSelf());
    EXPECT_EQ(Shown(), "20");
    auto* manager = engine::SceneObject::Find("Earnings")->GetComponent<KvOfflineEarningManager>();
    // Called directly, the calculation applies rate and cap by itself: 4 hours give 10, and 100
    // hours would give 250 but stop at 20.
    EXPECT_FLOAT_EQ(manager->CalculateEarnings(4.0f), 10.0f);
    EXPECT_FLOAT_EQ(manager->CalculateEarnings(100.0f), 20.0f);
}

}  // namespace
