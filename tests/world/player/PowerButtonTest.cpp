// The pee, poop and speed buttons of the shipped HUD: two free uses each, a greyed fill while a power
// runs, then a rewarded video that refills the free uses; the counts are stored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/SdkModule.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/Ads.h"
#include "tests/world/player/RecordProbe.h"
#include "tests/world/player/SleepHouse.h"
#include "world/player/PlayerMovementEvent.h"
#include "world/player/PowerButtons.h"
#include "world/player/PowerPee.h"
#include "world/player/PowerPoop.h"

namespace {

using engine::SceneObject;

class PowerButtonTest : public sleep_test::SleepHouse {
protected:
    void SetUp() override {
        SleepHouse::SetUp();
        OpenHouse();
    }
    static PowerButton* Power(const std::string& name) {
        return Find("Powers/" + name)->GetComponent<PowerButton>();
    }
    static bool Interactable(const std::string& name) {
        return Find("Powers/" + name)->GetComponent<engine::Button>()->interactable();
    }
    static std::string Badge(const std::string& name) {
        if (!Find("Powers/" + name + "/Badge")->activeSelf()) return "video";
        return Find("Powers/" + name + "/Badge/Count")->GetComponent<engine::Text>()->text();
    }
    static float Fill(const std::string& name) {
        return Find("Powers/" + name + "/Fill")->GetComponent<engine::Image>()->fillAmount();
    }
    // The boost as the movement last heard it: sprint speed as walk speed, or not.
    bool Boosted() const {
        for (auto it = movement.records.rbegin(); it != movement.records.rend(); ++it)
            if (it->Event == PlayerMovementEvents::SetSpeed) return it->SetSprintSpeed;
        return false;
    }

    engine::sdk::AdMediation& Mediation() { return engine::SdkModule::Get().Mediation(); }
    bool VideoReady() {
        const std::string unit =
            engine::SdkModule::Get().Context().Settings().mediation.adUnits.at("rewarded");
        if (!sandbox.StepUntil([&] { return Mediation().IsInitialized(); })) return false;
        if (Ads::ins) Ads::ins->InitializeRewardedAds();
        return sandbox.StepUntil([&] { return Mediation().IsReady(engine::sdk::AdFormat::Rewarded, unit); });
    }

    RecordProbe<PlayerMovementEvent> movement;
};

TEST_F(PowerButtonTest, TwoFreeUsesThenAVideoWhoseRewardOnlyRefills) {
    RecordProbe<PowerPeeEvent> pees;
    EXPECT_EQ(Badge("Pee"), "2");
    ASSERT_TRUE(Tap("Powers/Pee"));
    EXPECT_EQ(pees.records.size(), 1u);
    EXPECT_EQ(Badge("Pee"), "1");
    EXPECT_FALSE(Interactable("Pee")) << "greyed while the power runs";
    sandbox.StepSeconds(2.5f);
    EXPECT_NEAR(Fill("Pee"), 0.5f, 0.05f);
    EXPECT_FALSE(Tap("Powers/Pee") && pees.records.size() > 1u) << "no press while the fill runs";
    sandbox.StepSeconds(2.6f);
    EXPECT_TRUE(Interactable("Pee"));
    EXPECT_EQ(Fill("Pee"), 1.0f);

    ASSERT_TRUE(Tap("Powers/Pee"));
    EXPECT_EQ(pees.records.size(), 2u);
    EXPECT_EQ(Badge("Pee"), "video");
    sandbox.StepSeconds(5.2f);

    // Third press: a video, closed early, refills nothing.
    ASSERT_TRUE(VideoReady());
    ASSERT_TRUE(Tap("Powers/Pee"));
    sandbox.Step(3);
    Mediation().RequestClose();
    sandbox.Step(5);
    EXPECT_EQ(Badge("Pee"), "video");
    EXPECT_EQ(Power("Pee")->ClickCount(), 3);

    // Watched to its end: the free uses come back, the power itself does not.
    ASSERT_TRUE(VideoReady());
    ASSERT_TRUE(Tap("Powers/Pee"));
    sandbox.Step(3);
    Mediation().CompleteShowing();
    sandbox.Step(5);
    EXPECT_EQ(Badge("Pee"), "2");
    EXPECT_EQ(pees.records.size(), 2u) << "the reward is not a power";
    EXPECT_EQ(Power("Poop")->ClickCount(), 0) << "each button counts its own uses";
}

// The reward can come after the house was left: it lands on nothing and breaks nothing.
TEST_F(PowerButtonTest, AVideoEndingAfterTheHouseReloadedIsHarmless) {
    engine::Prefs::SetInt("PowerPoopButton", 3);
    OpenHouse();
    ASSERT_EQ(Badge("Poop"), "video");
    ASSERT_TRUE(VideoReady());
    ASSERT_TRUE(Tap("Powers/Poop"));
    sandbox.Step(3);
    OpenHouse();
    Mediation().CompleteShowing();
    sandbox.Step(5);
    EXPECT_EQ(Badge("Poop"), "video");
}

TEST_F(PowerButtonTest, SpeedRaisesTheWalkSpeedForTheDuration) {
    ASSERT_TRUE(Tap("Powers/Speed"));
    EXPECT_TRUE(Boosted());
    sandbox.StepSeconds(4.9f);
    EXPECT_TRUE(Boosted());
    sandbox.StepSeconds(0.2f);
    EXPECT_FALSE(Boosted());
    EXPECT_EQ(movement.Count(PlayerMovementEvents::SetSpeed), 2);
    EXPECT_TRUE(Interactable("Speed"));
}

// Hiding the buttons mid-power (another HUD over them) ends the power rather than dropping it: the
// boost goes and the button is usable again when it comes back.
TEST_F(PowerButtonTest, ButtonsPutAwayMidPowerEndTheirPower) {
    ASSERT_TRUE(Tap("Powers/Speed"));
    ASSERT_TRUE(Boosted());
    sandbox.StepSeconds(1);
    SceneObject* powers = Find("Powers");
    powers->SetActive(false);
    EXPECT_FALSE(Boosted());
    sandbox.StepSeconds(1);
    powers->SetActive(true);
    sandbox.Step();
    EXPECT_TRUE(Interactable("Speed"));
    EXPECT_FALSE(Power("Speed")->PowerRunning());
    EXPECT_EQ(Badge("Speed"), "1");
}

TEST_F(PowerButtonTest, PoopIsALivePropShotAlongTheView) {
    const PowerPoop* poop = SceneObject::Find("Cat/PoopPoint")->GetComponent<PowerPoop>();
    ASSERT_EQ(poop->Pool().size(), 10);
    ASSERT_TRUE(Tap("Powers/Poop"));
    EXPECT_EQ(poop->Pool().available(), 9);
    const PowerPee* pee = SceneObject::Find("Cat/PeePoint")->GetComponent<PowerPee>();
    ASSERT_TRUE(Tap("Powers/Pee"));
    EXPECT_NE(pee->_peeEffect, nullptr) << "the pee effect plays at the cat";
}

// A whole restart: a store on disk, a second engine on it.
TEST(PowerButtonRestartTest, TheFreeUsesLeftSurviveARestart) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hc_powers_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto run = [&](auto&& body) {
        engine::EngineConfig config;
        config.dataDir = dir.string();
        config.inMemoryPrefs = false;
        engine::Engine engine(config);
        engine.scenes().LoadNow(engine.project().firstScene());
        engine.Frame(1.0f / 60);
        engine.scenes().LoadNow("Level 1");
        engine.Frame(1.0f / 60);
        body(engine);
        engine.Frame(1.0f / 60);
    };
    auto press = [](const char* name) {
        engine::SceneObject::Find("Powers")
            ->transform()
            ->Find(name)
            ->gameObject()
            ->GetComponent<engine::Button>()
            ->onClick.Invoke();
    };
    auto badge = [](const char* name) {
        return engine::SceneObject::Find("Powers")
            ->transform()
            ->Find(std::string(name) + "/Badge/Count")
            ->gameObject()
            ->GetComponent<engine::Text>()
            ->text();
    };
    run([&](engine::Engine&) {
        press("Pee");
        press("Poop");
    });
    run([&](engine::Engine& engine) {
        EXPECT_EQ(badge("Pee"), "1");
        EXPECT_EQ(badge("Poop"), "1");
        EXPECT_EQ(badge("Speed"), "2");
        for (int i = 0; i < 330; ++i) engine.Frame(1.0f / 60);
        press("Pee");
    });
    run([&](engine::Engine&) { EXPECT_EQ(engine::Prefs::GetInt("PowerPeeButton"), 2); });
    std::filesystem::remove_all(dir);
}

}  // namespace

// With keys and mouse the look holds the mouse at the reticle, so the number keys press the powers.
TEST_F(PowerButtonTest, NumberKeysPressThePowersAndTheirLabelsSaySo) {
    auto& input = sandbox.engine().Module<engine::InputModule>();
    input.SetKey("w", true);
    sandbox.Step();
    input.SetKey("w", false);
    sandbox.Step();
    EXPECT_EQ(Find("Powers/Speed/Label")->GetComponent<engine::Text>()->text(), "<b>3</b> Speed");
    input.SetKey("3", true);
    sandbox.Step();
    input.SetKey("3", false);
    sandbox.Step();
    EXPECT_TRUE(Boosted());
    EXPECT_EQ(Badge("Speed"), "1");
}
