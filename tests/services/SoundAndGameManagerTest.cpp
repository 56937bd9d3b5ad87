/*
 * Follows a button press to the clip it sounds, the game manager's calls to the scenes they pass
 * through, and the typed getters to the instance registered first. The click tests press a button
 * made by the UI rig and read the resulting one-shot events through a probe. The scene tests step
 * frames and list the active scenes on the way. The last tests cover what the getters return with
 * nothing registered, with two containers, and with a framework base class in place of the game's
 * own.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/KvEventManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Objects.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManagerImpl.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "services/game/ClipsContainer.h"
#include "services/game/GameManager.h"
#include "services/menu/MenuManager.h"
#include "services/menu/SoundManager.h"
#include "services/shop/OfferButtons.h"
#include "tests/services/UiRig.h"

namespace services_test {
// Stand-ins for buttons of later subsystems, known to the click sounds by class name only.
class DressupNextButton : public KvUIButton {};
class TaskBarHintButton : public KvUIButton {};
class TaskComplete2XValueButton : public KvUIButton {};
class TaskComplete2XValueTutorialButton : public KvUIButton {};
class KvHapticsToggleButton : public KvUIButton {};
class SpecialPlayButton : public PlayButton {};
}  // namespace services_test

// SpecialPlayButton is registered under PlayButton rather than KvUIButton, matching its C++ base.
HC_REGISTER_TYPE(services_test::DressupNextButton, KvUIButton)
HC_REGISTER_TYPE(services_test::TaskBarHintButton, KvUIButton)
HC_REGISTER_TYPE(services_test::TaskComplete2XValueButton, KvUIButton)
HC_REGISTER_TYPE(services_test::TaskComplete2XValueTutorialButton, KvUIButton)
HC_REGISTER_TYPE(services_test::KvHapticsToggleButton, KvUIButton)
HC_REGISTER_TYPE(services_test::SpecialPlayButton, PlayButton)

namespace {

using namespace services_test;
using Korvane::Tools::Events::IKvEventListener;
using Korvane::Tools::Events::KvEventManager;

// Subscribed for exactly its own lifetime, so the event manager holds no pointer to a destroyed
// probe. The clips are kept as raw pointers, for comparing identity and not for keeping them
// alive.
struct OneShotProbe : IKvEventListener<KvSoundManagerEvent> {
    OneShotProbe() { KvEventManager::AddListener<KvSoundManagerEvent>(this); }
    ~OneShotProbe() override { KvEventManager::RemoveListener<KvSoundManagerEvent>(this); }
    void OnKvEvent(KvSoundManagerEvent e) override {
        if (e.Event == KvSoundManagerEvents::PlayOneShot) clips.push_back(e.Clip.get());
    }
    std::vector<const engine::AudioClip*> clips;
};

class ClickSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& assets = sandbox.engine().assets();
        auto* holder = sandbox.Create("Clips");
        // The holder stays inactive until the four clips are set, so the container does not come
        // up with empty fields.
        holder->SetActive(false);
        auto* clips = holder->AddComponent<ClipsContainer>();
        // Four different assets, so comparing pointers tells the cases apart; the settings click
        // borrows the menu music for this.
        clips->clickButton = assets.Load<engine::AudioClip>("clips/click");
        clips->clickPlayButton = assets.Load<engine::AudioClip>("clips/click_play");
        clips->clickAdButton = assets.Load<engine::AudioClip>("clips/click_ad");
        clips->clickInSettings = assets.Load<engine::AudioClip>("clips/menu_music");
        holder->SetActive(true);
        sandbox.CreateWith<SoundManager>("Sound");
    }
    template <class T>
    const engine::AudioClip* ClipFor() {
        // The button is made before the probe is cleared, so anything sounded during its creation
        // is not counted.
        T* button = MakeButton<T>(sandbox, "Button");
        probe.clips.clear();
        Press(button);
        // Silence and a double sound both give null, so a match also proves that the press sounded
        // exactly once.
        return probe.clips.size() == 1 ? probe.clips[0] : nullptr;
    }
    engine::test::Sandbox sandbox{ServicesFixture()};
    // Declared after the sandbox: it subscribes once the sandbox has reset the run statics, and
    // unsubscribes before the engine is destroyed.
    OneShotProbe probe;
};

TEST_F(ClickSoundTest, TheButtonsClassChoosesTheClip) {
    const auto* play = KvClipsContainer::ClickPlayButton();
    const auto* ad = KvClipsContainer::ClickAdButton();
    // Without this check a missing clip would equal the null that ClipFor returns for silence, and
    // the comparisons below would pass wrongly.
    ASSERT_TRUE(play && ad && KvClipsContainer::ClickButton() && KvClipsContainer::ClickInSettings());
    EXPECT_EQ(ClipFor<PlayButton>(), play);
    EXPECT_EQ(ClipFor<SpecialPlayButton>(), play) << "subclasses count";
    EXPECT_EQ(ClipFor<DressupNextButton>(), play);
    EXPECT_EQ(ClipFor<services_test::KvHapticsToggleButton>(), KvClipsContainer::ClickInSettings());
    EXPECT_EQ(ClipFor<TaskBarHintButton>(), ad);
    EXPECT_EQ(ClipFor<TaskComplete2XValueButton>(), ad);
    EXPECT_EQ(ClipFor<TaskComplete2XValueTutorialButton>(), ad);
    EXPECT_EQ(ClipFor<OfferPanelNoThanksButton>(), KvClipsContainer::ClickButton());
    probe.clips.clear();
    // A trigger that carries no button still gets the ordinary click, once.
    KvUIButtonEvent::Triggered(nullptr);
    EXPECT_EQ(probe.clips, std::vector<const engine::AudioClip*>{KvClipsContainer::ClickButton()});
}

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox.engine().scenes().LoadNow("First");
        sandbox.Step();
    }
    std::string Active() { return engine::SceneManager::GetActiveScene()->name(); }
    // Lists each scene as it becomes active, dropping consecutive repeats. StepUntil tests the
    // condition before its first frame, so the list opens with the scene active at the call. Its
    // result is not checked here: on a timeout the list simply lacks the target, and the caller's
    // comparison fails.
    std::vector<std::string> ScenesUntil(const std::string& name) {
        std::vector<std::string> passed;
        sandbox.StepUntil([&] {
            if (passed.empty() || passed.back() != Active()) passed.push_back(Active());
            return Active() == name;
        });
        return passed;
    }
    engine::test::Sandbox sandbox{ServicesFixture()};
};

TEST_F(GameManagerTest, EachGameSceneLoadsAsIntended) {
    ASSERT_NE(GameManager::Get(), nullptr);
    ScenesUntil("MainMenu");  // the splash's own load
    GameManager::Get()->LoadDressup();
    // MainMenu comes first because the load call leaves it active until frames are stepped.
    EXPECT_EQ(ScenesUntil("DressUp"), (std::vector<std::string>{"MainMenu", "Loading", "DressUp"}));
    GameManager::Get()->LoadMenu(false);
    EXPECT_EQ(ScenesUntil("MainMenu"), (std::vector<std::string>{"DressUp", "MainMenu"}))
        << "no loading screen";
    GameManager::Get()->LoadGameplay();
    EXPECT_EQ(ScenesUntil("Level 1"), (std::vector<std::string>{"MainMenu", "Loading", "Level 1"}));
    EXPECT_EQ(GameManager::Get()->DressupSceneName(), "DressUp");
}

// With a plain KvGameManager registered, the typed getters throw instead of returning null, and
// the menu's accessor fails the same way.
TEST(GameManagerClassTest, TheFrameworksClassFailsTheCheckedConversion) {
    engine::test::Sandbox sandbox;
    sandbox.CreateWith<KvGameManager>("Manager");
    EXPECT_THROW(GameManager::Get(), std::logic_error);
    EXPECT_THROW(MenuManager::Manager(), std::logic_error);
}

TEST(ClipsContainerTest, GettersReadTheFirstContainerAcrossSceneChanges) {
    engine::test::Sandbox sandbox(ServicesFixture());
    // With no container the getters give null or an empty list; they do not throw, unlike with a
    // container of the wrong class.
    EXPECT_EQ(ClipsContainer::CatAttack(), nullptr) << "none registered yet";
    EXPECT_TRUE(ClipsContainer::GrannyHurt().empty());
    auto* clip = sandbox.engine().assets().Load<engine::AudioClip>("clips/click");
    auto* other = sandbox.engine().assets().Load<engine::AudioClip>("clips/click_ad");
    auto* first = sandbox.Create("First");
    first->SetActive(false);
    auto* container = first->AddComponent<ClipsContainer>();
    container->catAttack = clip;
    container->grannyHurt = {clip, other};
    first->SetActive(true);
    // Only the first container is kept across the load, so the getters must still reach it once
    // the scene it was created in has been replaced.
    engine::KeepAcrossLoads(first);
    auto* second = sandbox.CreateWith<ClipsContainer>("Second");
    // A different clip from the first container's, so the check after the load would show if the
    // second had taken over.
    second->catAttack = other;
    sandbox.engine().scenes().LoadFromText(R"({"objects": []})", "Next");
    sandbox.Step();
    EXPECT_EQ(ClipsContainer::CatAttack(), clip);
    EXPECT_EQ(ClipsContainer::GrannyHurt().size(), 2u);
}

TEST(ClipsContainerTest, AFrameworkContainerRegisteredFirstFailsTheConversion) {
    engine::test::Sandbox sandbox;
    sandbox.CreateWith<KvClipsContainer>("Framework");
    EXPECT_THROW(ClipsContainer::CatAttack(), std::logic_error);
}

}  // namespace
