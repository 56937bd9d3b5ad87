/*
 * Plays the menu flow through fixture scenes, from First through Loading to MainMenu and on to
 * DressUp. Simulated drags and taps act on the loaded scene objects, and the results are read from
 * those objects, from stored values and from the recorded sound requests. Scene changes take
 * several steps, so the tests wait for a scene by name and then step once more before they look at
 * its contents. A second test returns to the menu repeatedly to check from which visit an offer
 * opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/KvEventManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/SdkModule.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "services/economy/GlobalData.h"
#include "services/game/GameManager.h"
#include "services/menu/MenuManager.h"
#include "services/menu/SwipeController.h"
#include "services/shop/OffersHandler.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"

namespace {

using engine::SceneObject;
using Korvane::Tools::Events::IKvEventListener;
using Korvane::Tools::Events::KvEventManager;

// Remembers every sound request.
struct SoundProbe : IKvEventListener<KvSoundManagerEvent> {
    // The event manager is given this object's address, so the destructor has to take it out again
    // before the probe is gone.
    SoundProbe() { KvEventManager::AddListener<KvSoundManagerEvent>(this); }
    ~SoundProbe() override { KvEventManager::RemoveListener<KvSoundManagerEvent>(this); }
    // Keeps a bare pointer used only to compare identity; the probe does not own the clip.
    void OnKvEvent(KvSoundManagerEvent e) override { seen.push_back({e.Event, e.Clip.get()}); }
    bool Heard(KvSoundManagerEvents kind, const engine::AudioClip* clip) const {
        for (const auto& [k, c] : seen)
            if (k == kind && c == clip) return true;
        return false;
    }
    std::vector<std::pair<KvSoundManagerEvents, const engine::AudioClip*>> seen;
};

class MenuSceneTest : public ::testing::Test {
protected:
    // Called while the sandbox member is being initialised, before SetUp, so it relies on no
    // fixture state.
    static engine::test::SandboxOptions Options() {
        engine::test::SandboxOptions options;
        options.assetsDir = std::string(HC_SOURCE_DIR) + "/tests/fixtures/services";
        return options;
    }
    void SetUp() override {
        // The drag in the first test uses pixel positions, which fit the layout only at this
        // screen size. It is set before the scene loads.
        engine::Screen::SetResolution(1000, 1000);
        sandbox.engine().scenes().LoadNow("First");
    }
    void TearDown() override { engine::Log::SetEnabled(true); }

    std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->name(); }
    // Steps until the named scene is active. With a list given, it notes each scene once per stay:
    // First, First, Loading becomes First, Loading. The name is added before the comparison, so
    // the target itself is the last entry.
    bool ReachScene(const std::string& name, std::vector<std::string>* passed = nullptr) {
        return sandbox.StepUntil([&] {
            const std::string now = ActiveScene();
            if (passed && (passed->empty() || passed->back() != now)) passed->push_back(now);
            return now == name;
        });
    }
    // Uses each lookup unchecked, so the menu scene must be active when this is called.
    SceneObject* FishOfferContent() {
        return SceneObject::Find("Canvas/Offers/FishOffer")->transform()->Find("Content")->gameObject();
    }

    engine::test::Sandbox sandbox{Options()};
    // Declared after the sandbox, so it stops listening before the sandbox goes. It exists before
    // SetUp loads the first scene and therefore also hears sounds from the start.
    SoundProbe sounds;
};

TEST_F(MenuSceneTest, SplashToMenuToDressUp) {
    std::vector<std::string> passed;
    ASSERT_TRUE(ReachScene("MainMenu", &passed));
    EXPECT_EQ(passed, (std::vector<std::string>{"First", "Loading", "MainMenu"}))
        << "through the loading screen";
    sandbox.Step();

    // Music, rewarded videos and the remote fetch on the visit.
    EXPECT_TRUE(sounds.Heard(KvSoundManagerEvents::ChangeBgMusic, KvClipsContainer::MenuMusic()));
    // Rules out that the check above matched a request without a clip against a missing menu clip.
    ASSERT_NE(KvClipsContainer::MenuMusic(), nullptr);
    // The rewarded video needs time to load after the visit requested it, hence the wait.
    EXPECT_TRUE(sandbox.StepUntil([] {
        const auto& units = engine::SdkModule::Get().Context().Settings().mediation.adUnits;
        return engine::SdkModule::Get().Mediation().IsReady(engine::sdk::AdFormat::Rewarded,
                                                            units.at("rewarded"));
    }));
    EXPECT_EQ(GlobalData::showInterOnClosePanel(), 1) << "the fixture's server value was stored";

    // The first visit shows no offer.
    EXPECT_EQ(OffersHandler::MenuOpenedCount(), 1);
    EXPECT_FALSE(FishOfferContent()->activeSelf());

    // Dragging the carousel's bar to 0.6 and letting go selects the middle chapter.
    auto* carousel = SceneObject::Find("Canvas/Carousel")->GetComponent<SwipeController>();
    auto* bar = SceneObject::Find("Canvas/Bar")->GetComponent<engine::Scrollbar>();
    auto* header = SceneObject::Find("Canvas/Header")->GetComponent<engine::Text>();
    EXPECT_EQ(carousel->CurrentIndex(), 0);
    EXPECT_EQ(header->text(), "The Kitchen");
    // The pointer travels 180 pixels to the right, which takes the bar from 0 to 0.6. That is
    // nearer to the stop at 0.5 than to the one at 1, so index 1 wins.
    engine::test::Drag(sandbox, {350, 500}, {530, 500});
    // Gives the glide from 0.6 to 0.5 time to settle before position and scales are compared.
    sandbox.StepSeconds(1);
    EXPECT_EQ(carousel->CurrentIndex(), 1);
    EXPECT_NEAR(bar->value(), 0.5f, 0.01f) << "glided to the item";
    EXPECT_EQ(header->text(), "The Garden");
    EXPECT_EQ(SceneObject::Find("Canvas/Items/Chapter2")->transform()->localScale(),
              engine::Vector3(1, 1, 0));
    EXPECT_EQ(SceneObject::Find("Canvas/Items/Chapter1")->transform()->localScale(),
              engine::Vector3(0.8f, 0.8f, 0));

    // Play: its click, then the dress-up scene through the loading screen.
    sounds.seen.clear();
    ASSERT_TRUE(
        engine::test::Tap(sandbox, *SceneObject::Find("Canvas/Play")->GetComponent<engine::Button>()));
    EXPECT_TRUE(sounds.Heard(KvSoundManagerEvents::PlayOneShot, KvClipsContainer::ClickPlayButton()));
    passed.clear();
    ASSERT_TRUE(ReachScene("DressUp", &passed));
    // The list was emptied after the tap, so Loading in first place shows that the change was
    // already under way by then.
    EXPECT_EQ(passed.front(), "Loading");
}

TEST_F(MenuSceneTest, AnOfferFromTheSecondVisitOn) {
    ASSERT_TRUE(ReachScene("MainMenu"));
    sandbox.Step();
    EXPECT_FALSE(FishOfferContent()->activeSelf());
    // The count is 1 after the first visit and 2 after the second, which opens the offer. The
    // third visit opens it too but leaves the count at 2.
    for (int visit = 2; visit <= 3; ++visit) {
        GameManager::Get()->LoadMenu(true);
        // Waits until the menu has been left. Without this, ReachScene would be satisfied at once
        // by the MainMenu still active from the visit before.
        sandbox.StepUntil([&] { return ActiveScene() == "Loading"; });
        ASSERT_TRUE(ReachScene("MainMenu"));
        sandbox.Step();
        EXPECT_TRUE(FishOfferContent()->activeSelf()) << "visit " << visit;
        EXPECT_EQ(OffersHandler::MenuOpenedCount(), 2) << "the count stops past the threshold";
    }
    // No thanks closes it, once.
    ASSERT_TRUE(engine::test::Tap(
        sandbox,
        *SceneObject::Find("Canvas/Offers/FishOffer/Content/NoThanks")->GetComponent<engine::Button>()));
    EXPECT_FALSE(FishOfferContent()->activeSelf());
}

}  // namespace
