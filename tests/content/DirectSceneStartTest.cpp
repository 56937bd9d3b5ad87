#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/SdkModule.h"
#include "engine/ui/Button.h"
#include "services/ads/ADDelay.h"
#include "services/ads/Ads.h"
#include "services/ads/AdsManager_Fallback.h"
#include "services/game/ClipsContainer.h"
#include "services/game/GameManager.h"
#include "services/remoteconfig/RC_Manager.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"

using engine::SceneManager;
using engine::SceneObject;

namespace {

// Runs of the shipped game started in any scene (the app's --scene), against the full flow from the
// first scene.
class DirectSceneStartTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Log::SetEnabled(true); }

    // A fresh launch in `scene`, one engine at a time.
    void Launch(const std::string& scene) {
        sandbox.reset();
        sandbox = std::make_unique<engine::test::Sandbox>();
        sandbox->StartRun(scene);
    }
    std::string FirstScene() {
        sandbox.reset();
        engine::test::Sandbox probe;
        return probe.engine().project().firstScene();
    }

    std::string Active() { return SceneManager::GetActiveScene()->name(); }

    // The objects kept across loads, by name: the run-long services.
    std::vector<std::string> KeptObjects() {
        std::vector<std::string> names;
        for (SceneObject* root : sandbox->engine().scenes().keepScene()->GetRootGameObjects())
            names.push_back(root->name());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Waits for the button to take taps (a scene may show its buttons after a delay), then taps it.
    bool Press(const std::string& path) {
        engine::Button* button = nullptr;
        bool ready = sandbox->StepUntil(
            [&] {
                SceneObject* o = SceneObject::Find(path);
                button = o ? o->GetComponent<engine::Button>() : nullptr;
                return button && o->activeInHierarchy() && button->interactable();
            },
            600);
        if (!ready) return false;
        return engine::test::Tap(*sandbox, *button);
    }

    bool Reaches(const std::string& scene) {
        return sandbox->StepUntil([&] { return Active() == scene; }, 60 * 15);
    }

    // Every line at warning or error level.
    static std::vector<std::string> Complaints(const engine::Log::Capture& log) {
        std::vector<std::string> out;
        for (const auto& line : log.lines())
            if (line.level != engine::Log::Level::Info) out.push_back(line.text);
        return out;
    }

    std::unique_ptr<engine::test::Sandbox> sandbox;
};

struct ButtonCase {
    const char* start;
    const char* button;
    const char* target;
    friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.start << ": " << c.button; }
};

class DirectStartButtonTest : public DirectSceneStartTest,
                              public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(DirectStartButtonTest, TheButtonReachesItsSceneWithNothingComplained) {
    const ButtonCase& c = GetParam();
    engine::Log::Capture log;
    Launch(c.start);
    ASSERT_TRUE(Press(c.button)) << c.button;
    EXPECT_TRUE(Reaches(c.target)) << "still in " << Active();
    sandbox->Step(5);
    EXPECT_EQ(Complaints(log), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Scenes, DirectStartButtonTest,
                         ::testing::Values(ButtonCase{"MainMenu", "Canvas/Play", "DressUp"},
                                           ButtonCase{"DressUp", "Canvas/StartView/Next", "Level 1"},
                                           ButtonCase{"DressUp", "Canvas/StartView/Back", "MainMenu"}),
                         [](const auto& info) {
                             std::string name = std::string(info.param.start) + "To" + info.param.target;
                             std::erase(name, ' ');
                             return name;
                         });

// The full flow, Splash → menu → dress-up, keeps these; a direct start of any scene keeps the same,
// each once, with the game's own classes registered, and nothing complains.
TEST_F(DirectSceneStartTest, EverySceneStartedDirectlyHasTheFirstScenesServices) {
    std::vector<std::string> fullFlow;
    {
        engine::Log::Capture log;
        Launch(FirstScene());
        ASSERT_TRUE(Reaches("MainMenu"));
        ASSERT_TRUE(Press("Canvas/Play"));
        ASSERT_TRUE(Reaches("DressUp"));
        fullFlow = KeptObjects();
        EXPECT_EQ(Complaints(log), std::vector<std::string>{});
    }
    ASSERT_FALSE(fullFlow.empty());

    std::vector<std::string> scenes;
    for (const auto& scene : sandbox->engine().project().scenes()) scenes.push_back(scene.name);
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        engine::Log::Capture log;
        Launch(scene);
        sandbox->StepSeconds(2.0f);
        std::vector<std::string> kept = KeptObjects();
        // The framework sample places kit managers that keep themselves across loads as well.
        if (scene == "FrameworkSample") {
            std::erase_if(kept, [](const std::string& name) {
                return name == "CharacterManager" || name == "OfflineEarningManager" || name == "Ads" ||
                       name == "Quests";
            });
        }
        EXPECT_EQ(kept, fullFlow);
        EXPECT_NO_THROW(GameManager::Get());
        EXPECT_NE(ClipsContainer::Instance(), nullptr);
        EXPECT_TRUE(Ads::ins && ADDelay::ins && AdsManager_Fallback::ins && RC_Manager::Instence);
        EXPECT_EQ(Complaints(log), std::vector<std::string>{});
    }
}

// The wrapper starts before the pacer in a direct start too, so interstitials are set up.
TEST_F(DirectSceneStartTest, TheAdBreakPacerFindsTheWrapperInADirectStart) {
    Launch("Level 1");
    sandbox->Step();
    EXPECT_GT(engine::SdkModule::Get().Mediation().Interstitial().OnLoaded.Count(), 0u);
}

// The break panel lives with the services; its Continue still takes the tap over the play scene.
TEST_F(DirectSceneStartTest, TheAdBreakPanelWorksOverADirectlyStartedScene) {
    Launch("Level 1");
    sandbox->Step();
    ADDelay::ins->ShowBreakPanel();
    SceneObject* panel = SceneObject::Find("RunServices/AdBreak/Canvas/BreakPanel");
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    ASSERT_TRUE(Press("RunServices/AdBreak/Canvas/BreakPanel/Continue"));
    EXPECT_FALSE(panel->activeSelf());
}

// Starting in the first scene adds nothing: it places its services itself.
TEST_F(DirectSceneStartTest, TheFirstSceneIsNotGivenASecondSetOfServices) {
    Launch(FirstScene());
    sandbox->Step();
    std::vector<std::string> kept = KeptObjects();
    EXPECT_EQ(std::adjacent_find(kept.begin(), kept.end()), kept.end()) << "a service twice";
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "RunServices"), 1);
}

}  // namespace
