// The rare items of the shipped "Level 1", entered as the game starts it (past the first-play
// tutorial): the golden fish toy rented at its display object and through the offer panel, carried
// and let go when its time runs out; the offers' timer, paused and resumed by the other panels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/time/KvTimeStops.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/Prefs.h"
#include "world/rareitems/RareItemGlow.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/SdkModule.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "framework/ui/KvUIButton.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "progression/PausePanel.h"
#include "progression/tasks/TaskFirstShow.h"
#include "support/CatControl.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"
#include "tests/world/player/RecordProbe.h"
#include "world/player/PlayerInteractionsEvent.h"
#include "world/props/Poppable.h"
#include "world/rareitems/RareItem.h"
#include "world/rareitems/RareItemData.h"
#include "world/rareitems/RareItemPanel.h"
#include "world/rareitems/RareItemPickableEvent.h"
#include "world/rareitems/RareItemsManager.h"
#include "world/rareitems/RareItemsManagerEvent.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Runs the real play scene in a sandbox, from the press of a button to the state of a rental. The
// fixture loads the scene, takes the manager, the first catalogue entry, the cat and the toy from
// it, and offers helpers that open an offer, play a video or pick up the toy. Tests move time on
// by stepping frames and count events through a RecordProbe, which has to exist before the action
// it watches. Tests that need a rewarded video first step ten seconds so that one can load.
constexpr const char* kToy = "RareItems/GoldenFishToy";
constexpr const char* kOffer = "RareItemsHud/Offer/Content";
// Rentals shortened where their length is not what is tested (the shipped 300 s is checked at a claim).
constexpr float kShortRental = 30.0f;

class ShippedRareItems : public ::testing::Test {
protected:
    // The tutorial preference and the static offers switch are set before the run starts. The
    // switch outlives a scene, so without this line a test that turned offers off would leave them
    // off for the next one. The cast to RareItemPickable gives null when the first entry holds
    // another kind of item, which the assertion on fish reports.
    void SetUp() override {
        engine::Screen::SetResolution(1920, 1080);
        engine::Prefs::SetInt(kTaskTutorialKey, 1);
        RareItemsManager::SetOffersAllowed(true);
        sandbox.StartRun("Level 1");
        sandbox.Step(3);
        manager = Find("RareItems")->GetComponent<RareItemsManager>();
        fish = dynamic_cast<RareItemPickable*>(manager->Catalogue().at(0)->item.get());
        cat = SceneObject::Find("Cat");
        toy = Find(kToy);
        ASSERT_NE(toy, nullptr);
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(fish, nullptr);
        ASSERT_NE(cat, nullptr);
    }

    // Splits the path at its first slash: "RareItemsHud/Offer/Content" looks up the root
    // "RareItemsHud", then "Offer/Content" below its transform. Without a slash, find gives npos
    // and substr returns the whole name, so only the root is looked up. A miss is reported with
    // EXPECT because a fatal assertion needs a function returning void; the caller then receives
    // null.
    static SceneObject* Find(const std::string& path) {
        const size_t slash = path.find('/');
        SceneObject* found = SceneObject::Find(path.substr(0, slash));
        if (found && slash != std::string::npos) {
            engine::Transform* child = found->transform()->Find(path.substr(slash + 1));
            found = child ? child->gameObject() : nullptr;
        }
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    // Returns false both when the object carries no Button and when the tap itself fails, so
    // callers wrap it in ASSERT_TRUE to stop before testing the effects of a press that never
    // landed.
    bool Tap(const std::string& path) {
        auto* button = Find(path)->GetComponent<engine::Button>();
        return button && engine::test::Tap(sandbox, *button);
    }
    static bool OfferOpen() { return Find(kOffer)->activeSelf(); }
    // Held, the toy leaves its place in the hierarchy: it is found once.
    SceneObject* Toy() const { return toy; }

    // Frames until the next offer, or -1 when none came within `seconds`.
    int FramesToOffer(RecordProbe<RareItemsManagerEvent>& offers, float seconds) {
        // Offers already recorded by the probe are taken as the baseline, so one probe can serve
        // several calls in a test and each call waits for a new offer.
        const int before = offers.Count(RareItemsManagerEvents::ShowItem);
        int frames = 0;
        // The predicate doubles as the counter: it adds one each time StepUntil asks it. The limit
        // turns seconds into frames at 60 a second, so 45 s allows 2700.
        const bool came = sandbox.StepUntil(
            [&] {
                ++frames;
                return offers.Count(RareItemsManagerEvents::ShowItem) > before;
            },
            static_cast<int>(seconds * 60));
        return came ? frames : -1;
    }

    // The offer panel at once, its buttons armed.
    void OfferNow() {
        // Calls the manager directly instead of waiting for its random delay, so a test reaches
        // the panel in half a second.
        manager->MakeOffer();
        sandbox.StepSeconds(0.5f);
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // to its own next line.
        ASSERT_TRUE(OfferOpen());
    }

    // The rewarded video plays through and pays.
    void WatchVideo() {
        ASSERT_TRUE(engine::SdkModule::Get().ShowingFullScreenAd()) << "a rewarded video shows";
        // The wait comes before completion, so the time spent watching passes while nothing is
        // rented yet. The half second after completion gives the reward time to reach the item.
        sandbox.StepSeconds(20);
        engine::SdkModule::Get().Network().CompleteShowing();
        sandbox.StepSeconds(0.5f);
    }

    // The toy must already be rented and lying in the scene. The cat is set 0.65 short of it along
    // z and the camera aimed slightly above it. The probe is created after the cat is placed and
    // before the button is pressed, so the PickEnd it waits for belongs to this pick-up; 120
    // frames give it two seconds.
    void PickUpToy() {
        const Vector3 at = Toy()->transform()->position();
        engine::test::PutCat(sandbox, *cat, {at.x, 0.6f, at.z - 0.65f}, 2);
        engine::test::LookAt(sandbox, *SceneObject::Find("Cat/Camera")->transform(), at + Vector3{0, 0.05f, 0});
        RecordProbe<PlayerInteractionsEvent> actions;
        engine::test::TapButton(sandbox, "Interact");
        ASSERT_TRUE(sandbox.StepUntil([&] { return actions.Count(PlayerInteractionsEvents::PickEnd) > 0; }, 120))
            << "the cat picks up the toy";
    }

    // Climbs from the toy's parent to the root, so the toy counts as held at whatever depth below
    // the cat it hangs. Running out of parents means it is not held.
    bool IsHeld() const {
        for (auto* t = Toy()->transform()->parent(); t; t = t->parent())
            if (t == cat->transform()) return true;
        return false;
    }

    engine::test::Sandbox sandbox;
    // These four pointers are borrowed from the scene that SetUp loaded. A test that loads the
    // scene again has to look its objects up anew, as the last one does.
    RareItemsManager* manager = nullptr;
    RareItemPickable* fish = nullptr;
    SceneObject* cat = nullptr;
    SceneObject* toy = nullptr;
};

TEST_F(ShippedRareItems, TheHouseHoldsThreeGlowingDisplaysAndTheToyWaitsHidden) {
    // Longer than the half second after which the toy is hidden; checked sooner, it could still be
    // showing.
    sandbox.StepSeconds(0.6f);
    EXPECT_FALSE(Toy()->activeSelf()) << "hidden half a second after the first frame";
    EXPECT_TRUE(fish->meshContainer->activeSelf());
    EXPECT_TRUE(fish->glowEffect->isActiveAndEnabled()) << "the display glows";
    ASSERT_EQ(manager->Catalogue().size(), 3u) << "golden fish, cake and cage";
    EXPECT_TRUE(manager->Catalogue()[0]->Offerable());
    EXPECT_TRUE(manager->Catalogue()[1]->Offerable()) << "the cake";
    EXPECT_TRUE(manager->Catalogue()[2]->Offerable()) << "the cage";
    EXPECT_FALSE(Find("RareItemsHud/RentTimer")->activeSelf());
}

TEST_F(ShippedRareItems, TheFirstOfferComesWithinFifteenToFortySecondsAndStopsGameTime) {
    RecordProbe<RareItemsManagerEvent> offers;
    const int frames = FramesToOffer(offers, 45);
    ASSERT_GT(frames, 0);
    // Five frames of slack, 895 instead of 900, cover the three frames SetUp has already run on
    // the timer. The 45 s search reaches beyond the 40 s limit, so a late offer fails here with
    // its frame count instead of coming back as -1.
    EXPECT_GE(frames, 15 * 60 - 5);
    EXPECT_LE(frames, 40 * 60);
    sandbox.StepSeconds(0.5f);
    EXPECT_TRUE(OfferOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "game time stops";
    EXPECT_EQ(Find("RareItemsHud/Offer/Content/Box/Name")->GetComponent<engine::Text>()->text(), "Golden Fish Toy");
    EXPECT_EQ(Find("RareItemsHud/Offer/Content/Box/Preview/Icon")->GetComponent<engine::Image>()->sprite->assetPath(),
              "sprites/rareitems/icon_goldfish");
    EXPECT_TRUE(Find("RareItems/Preview")->GetComponent<engine::VideoPlayer>()->isPlaying()) << "the preview";
    EXPECT_FALSE(manager->TimerActive()) << "no next offer while this one is up";

    ASSERT_TRUE(Tap("RareItemsHud/Offer/Content/Box/NoThanks"));
    sandbox.StepSeconds(0.5f);
    EXPECT_FALSE(OfferOpen());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Find("RareItems/Preview")->GetComponent<engine::VideoPlayer>()->isPlaying());
    EXPECT_EQ(offers.Count(RareItemsManagerEvents::HideItem), 1);
    EXPECT_FALSE(fish->IsRented());
    const int next = FramesToOffer(offers, 45);
    // The slack is a full second here, 840 frames, because the half second stepped after the
    // refusal has already used about 30 frames of the new delay.
    EXPECT_GE(next, 15 * 60 - 60);
    EXPECT_LE(next, 40 * 60);
}

TEST_F(ShippedRareItems, ClaimAfterAWatchedVideoRentsTheToyInFrontOfTheCat) {
    sandbox.StepSeconds(10);  // the first rewarded video has loaded
    OfferNow();
    // Read before Claim is tapped, so the toy's final place is compared with the point as it stood
    // while the offer was open.
    const Vector3 expected = manager->ClaimPosition();
    ASSERT_TRUE(Tap("RareItemsHud/Offer/Content/Box/Claim"));
    sandbox.Step();
    // Claim only starts the video. The rental, the move and the effect all have to wait for the
    // reward, so none of them may show one frame after the tap.
    EXPECT_FALSE(fish->IsRented()) << "not before the reward";
    EXPECT_EQ(manager->Catalogue()[0]->AppearEffectInstance(), nullptr);
    WatchVideo();
    ASSERT_TRUE(fish->IsRented());
    EXPECT_TRUE(Toy()->activeSelf());
    const Vector3 at = Toy()->transform()->position();
    EXPECT_NEAR(at.x, expected.x, 0.15f);
    EXPECT_NEAR(at.z, expected.z, 0.15f);
    // Height is bounded from above only, which lets the toy settle lower than the claim point
    // during the half second that follows the reward.
    EXPECT_LT(at.y, expected.y + 0.05f);
    EXPECT_NE(manager->Catalogue()[0]->AppearEffectInstance(), nullptr) << "the appear effect played";
    EXPECT_TRUE(manager->Catalogue()[0]->IsActive());
    EXPECT_FALSE(fish->meshContainer->activeSelf());
    EXPECT_FALSE(fish->glowEffect->gameObject()->activeSelf()) << "the glow goes at the first rental";
    // About half a second has passed since the reward, so roughly 299.5 s should remain. A
    // countdown that had also run through the 20 s of video would read about 279.5 and fail this
    // bound.
    EXPECT_GT(fish->TimerValue(), 285.0f) << "the rent countdown runs from 300 s since the reward";
    EXPECT_LE(fish->TimerValue(), 300.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Mended: Claim used to play the appear effect and move the item whatever the video's outcome.
TEST_F(ShippedRareItems, ClaimWhoseVideoIsSkippedNeitherMovesTheToyNorPlaysTheEffect) {
    sandbox.StepSeconds(10);
    const Vector3 before = Toy()->transform()->position();
    OfferNow();
    ASSERT_TRUE(Tap("RareItemsHud/Offer/Content/Box/Claim"));
    sandbox.Step();
    ASSERT_TRUE(engine::SdkModule::Get().ShowingFullScreenAd());
    // Closes the video without CompleteShowing, so no reward is paid. The following second gives a
    // wrongly granted rental time to show itself.
    engine::SdkModule::Get().Network().RequestClose();  // skipped
    sandbox.StepSeconds(1);
    EXPECT_FALSE(fish->IsRented());
    EXPECT_EQ(manager->Catalogue()[0]->AppearEffectInstance(), nullptr);
    const Vector3 after = Toy()->transform()->position();
    EXPECT_NEAR((after - before).magnitude(), 0.0f, 1e-3f);
    EXPECT_FALSE(Toy()->activeSelf());
}

TEST_F(ShippedRareItems, ClaimWithNoVideoToShowRentsNothing) {
    // Only SetUp's three frames have run, in contrast to the ten seconds the other claim tests
    // step first.
    OfferNow();  // nothing has loaded yet
    ASSERT_TRUE(Tap("RareItemsHud/Offer/Content/Box/Claim"));
    sandbox.StepSeconds(1);
    EXPECT_FALSE(fish->IsRented());
    EXPECT_EQ(manager->Catalogue()[0]->AppearEffectInstance(), nullptr);
    // Even a claim that pays nothing has to give game time back, or the house would stay frozen.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ShippedRareItems, UsingTheDisplayAsksForAVideoAndItsRewardRentsTheToyWhereItStands) {
    sandbox.StepSeconds(10);
    // The display's own position is the reference here, not ClaimPosition: a rental started at the
    // display leaves the toy there, within 0.3 on x and z.
    const Vector3 spot = fish->transform()->position();
    engine::test::PutCat(sandbox, *cat, {spot.x, 0.6f, spot.z - 0.8f}, 2);
    engine::test::LookAt(sandbox, *SceneObject::Find("Cat/Camera")->transform(), spot + Vector3{0, 0.25f, 0});
    engine::test::TapButton(sandbox, "Interact");
    sandbox.Step(2);
    WatchVideo();
    ASSERT_TRUE(fish->IsRented());
    const Vector3 at = Toy()->transform()->position();
    EXPECT_NEAR(at.x, spot.x, 0.3f);
    EXPECT_NEAR(at.z, spot.z, 0.3f);
}

// Mended: a rented item whose time ran out in the cat's mouth was hidden there (world countdown) or
// stayed rented until let go; it is dropped first, then goes, whichever way its countdown shows.
class ShippedRareItemsExpiry : public ShippedRareItems, public ::testing::WithParamInterface<bool> {};

TEST_P(ShippedRareItemsExpiry, ARentalThatEndsInTheCatsMouthDropsTheToyFirst) {
    RareItemsManager::SetOffersAllowed(false);  // an offer's panel would stop the countdown
    // The parameter picks where the countdown shows, on the HUD or in the world. Both ways must
    // end the rental alike, so apart from the HUD checks the assertions are shared.
    fish->showOnCanvas = GetParam();
    fish->availabilityDuration = kShortRental;
    // Steps past the half-second hiding of the toy, so that it cannot come after the unlock and
    // hide a toy that has just been rented.
    sandbox.StepSeconds(0.6f);
    fish->UnlockItem();
    sandbox.StepSeconds(1.0f);
    RecordProbe<RareItemPickableEvent> rent;
    PickUpToy();
    ASSERT_TRUE(IsHeld());
    SceneObject* timer = Find("RareItemsHud/RentTimer");
    EXPECT_EQ(timer->activeSelf(), GetParam()) << "the HUD countdown only for a HUD rental";
    if (GetParam()) {
        sandbox.StepSeconds(1.0f);
        // The first four characters accept 00:20 to 00:29. One second before the pick-up, at most
        // about two for it and one after leave some 26 to 28 of the 30 s.
        EXPECT_EQ(Find("RareItemsHud/RentTimer/Text")->GetComponent<engine::Text>()->text().substr(0, 4), "00:2") << "the time left";
    }
    // Created only once the toy is in the mouth, so the single Drop and the single DeactivateItem
    // counted below come from the expiry and not from the pick-up.
    RecordProbe<PlayerInteractionsEvent> actions;
    RecordProbe<RareItemsManagerEvent> offers;
    // Part of the rental is already used up, so stepping its full length again runs beyond its
    // end.
    sandbox.StepSeconds(kShortRental);
    EXPECT_FALSE(fish->IsRented());
    EXPECT_FALSE(fish->Held());
    EXPECT_EQ(actions.Count(PlayerInteractionsEvents::Drop), 1) << "dropped first";
    EXPECT_FALSE(IsHeld());
    EXPECT_FALSE(Toy()->activeSelf());
    EXPECT_TRUE(fish->meshContainer->activeSelf()) << "the display is back";
    EXPECT_FALSE(timer->activeSelf());
    EXPECT_EQ(offers.Count(RareItemsManagerEvents::DeactivateItem), 1);

    // The paw is free: the display rents again and the toy can be taken again.
    fish->UnlockItem();
    // Gives the toy time to come to rest, since PickUpToy reads its position once and aims the cat
    // at that point.
    sandbox.StepSeconds(1.0f);
    PickUpToy();
    EXPECT_TRUE(IsHeld());
}

// Bool() runs the test with false and with true. The generator gives each run a readable suffix;
// gtest requires these to be unique and to hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Countdowns, ShippedRareItemsExpiry, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "OnHud" : "InWorld"; });

TEST_F(ShippedRareItems, ARentalThatEndsOnTheFloorEndsAtOnce) {
    RareItemsManager::SetOffersAllowed(false);  // an offer's panel would stop the countdown
    fish->availabilityDuration = kShortRental;
    sandbox.StepSeconds(0.6f);
    fish->UnlockItem();
    // Nobody holds the toy, so no drop is needed first; one second beyond the 30 s rental is
    // enough to see it end.
    sandbox.StepSeconds(kShortRental + 1.0f);
    EXPECT_FALSE(fish->IsRented());
    EXPECT_FALSE(Toy()->activeSelf());
}

TEST_F(ShippedRareItems, WithEveryItemRentedOffersStopUntilOneRentalEnds) {
    // Has to outlast the 45 s search below, so the fish is still rented throughout it. About 15 s
    // then remain, and the later 20 s step takes the rental past its end.
    fish->availabilityDuration = 60.0f;
    sandbox.StepSeconds(0.6f);
    fish->UnlockItem();
    // Entries whose item is null are skipped, and so is the fish, which keeps its timer.
    for (const auto& entry : manager->Catalogue())
        if (RareItem* other = entry->item.get(); other && other != fish) {
            other->hasDurationTimer = false;  // rented for good: only the fish's rental ends
            other->UnlockItem();
        }
    RecordProbe<RareItemsManagerEvent> offers;
    // The longest delay is 40 s, so 45 s without an offer shows that offers have stopped, not that
    // a long delay was drawn.
    EXPECT_EQ(FramesToOffer(offers, 45), -1);
    EXPECT_TRUE(manager->NoInActiveItemFound());
    EXPECT_FALSE(manager->TimerActive());
    sandbox.StepSeconds(20.0f);
    ASSERT_FALSE(fish->IsRented());
    EXPECT_TRUE(manager->TimerActive()) << "a new offer is scheduled at once";
    EXPECT_GT(FramesToOffer(offers, 45), 0);
}

TEST_F(ShippedRareItems, TheTaskCompletePanelPausesTheOffersAndItsClaimResumesThem) {
    ASSERT_TRUE(manager->TimerRunning());
    // Popping the three balloons, Balloon0 to Balloon2, completes the task and brings up its
    // reward panel. OnAttack is called directly, so the cat need not reach them.
    for (int i = 0; i < 3; ++i) {
        Find("TaskProps/Balloon" + std::to_string(i))->GetComponent<Poppable>()->OnAttack({0, 0, 1}, 1.0f);
        sandbox.Step();
    }
    EXPECT_FALSE(manager->TimerRunning()) << "paused while the reward is up";
    RecordProbe<RareItemsManagerEvent> offers;
    // Longer than the longest possible delay: a timer that was not really paused would have
    // produced an offer by now.
    sandbox.StepSeconds(45);
    EXPECT_EQ(offers.Count(RareItemsManagerEvents::ShowItem), 0);
    ASSERT_TRUE(Tap("Rewards/TaskComplete/Content/Box/Claim"));
    EXPECT_TRUE(manager->TimerRunning());
}

TEST_F(ShippedRareItems, TheMiniGamesPanelPausesTheOffersAndClosingItResumesThem) {
    sandbox.StepSeconds(1.0f);
    // Taken before the tap. The 0.6 s tolerance below allows for the frames that pass until the
    // pause takes hold, while a timer running on would be some 45 s off.
    const float left = manager->TimeToOffer();
    ASSERT_TRUE(Tap("MiniGamesHud/Open"));
    sandbox.StepSeconds(0.5f);
    EXPECT_FALSE(manager->TimerRunning());
    sandbox.StepSeconds(45);
    EXPECT_NEAR(manager->TimeToOffer(), left, 0.6f) << "the remaining time is kept";
    ASSERT_TRUE(Tap("MiniGamesHud/SelectPanel/Content/Box/Close"));
    EXPECT_TRUE(manager->TimerRunning());
}

TEST_F(ShippedRareItems, WalkingIntoTheArcadeMachinePausesTheOffers) {
    // Nothing is tapped: the cat's presence at this spot has to be enough to pause the timer.
    engine::test::PutCat(sandbox, *cat, {8.6f, 0.6f, 2.2f}, 20);
    EXPECT_FALSE(manager->TimerRunning());
}

TEST_F(ShippedRareItems, ThePausePanelPausesTheOffersAndResumeResumesThem) {
    sandbox.StepSeconds(0.5f);
    ASSERT_TRUE(Tap("Menus/Pause"));
    sandbox.StepSeconds(0.5f);
    EXPECT_FALSE(manager->TimerRunning());
    RecordProbe<RareItemsManagerEvent> offers;
    sandbox.StepSeconds(45);
    EXPECT_EQ(offers.Count(RareItemsManagerEvents::ShowItem), 0);
    ASSERT_TRUE(Tap("Menus/PausePanel/Content/Box/Resume"));
    EXPECT_TRUE(manager->TimerRunning());
    // Only an upper limit is checked, since a resumed timer goes on with what was left and may
    // come due sooner than 15 s.
    EXPECT_GT(FramesToOffer(offers, 45), 0);
}

// The mini-game end panel's Claim and Give up, and the reward pop-up's 2X, resume the offers too.
class ShippedRareItemsResume : public ShippedRareItems, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedRareItemsResume, TheButtonResumesPausedOffers) {
    // Pauses through the event itself, so the panels these buttons sit on need not be opened
    // first.
    RareItemsManagerEvent::SetCanShowPanel(false);
    ASSERT_FALSE(manager->TimerRunning());
    auto* button = Find(GetParam())->GetComponent<KvUIButton>();
    ASSERT_NE(button, nullptr);
    // Sends the button's event instead of a tap, because no panel has been opened to tap on. The
    // resume must therefore follow from the event alone.
    KvUIButtonEvent::Triggered(button);
    EXPECT_TRUE(manager->TimerRunning());
}

INSTANTIATE_TEST_SUITE_P(Buttons, ShippedRareItemsResume,
                         ::testing::Values("MiniGamesHud/EndPanel/Content/Box/Win/Claim",
                                           "MiniGamesHud/EndPanel/Content/Box/Lose/Lose",
                                           "Rewards/TaskComplete/Content/Box/Double"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // Keeps what follows the last slash: the path ending in "Win/Claim"
                             // becomes "Claim". Slashes are not allowed in gtest names, and a new
                             // path must end in a segment the others do not use.
                             return name.substr(name.rfind('/') + 1);
                         });

TEST_F(ShippedRareItems, AResumeWithoutAPauseChangesNothing) {
    sandbox.StepSeconds(2.0f);
    const float left = manager->TimeToOffer();
    RareItemsManagerEvent::SetCanShowPanel(true);
    sandbox.Step();
    // One frame may pass and no more: the expected value is the old remainder less 1/60 s, with
    // about three frames of tolerance. A resume that drew a new delay would generally miss it.
    EXPECT_NEAR(manager->TimeToOffer(), left - 1.0f / 60.0f, 0.05f);
}

TEST_F(ShippedRareItems, AnOfferDueWhileAnotherPanelHoldsGameTimeWaitsForIt) {
    auto* pause = Find("Menus/PausePanel")->GetComponent<PausePanel>();
    pause->EnablePanel();  // not through its button: the timer keeps running
    RecordProbe<RareItemsManagerEvent> offers;
    sandbox.StepSeconds(45);
    EXPECT_EQ(offers.Count(RareItemsManagerEvents::ShowItem), 0);
    pause->DisablePanel();
    // A new delay would take at least 15 s, so an offer within 1.5 s can only be the one that had
    // been waiting for game time.
    sandbox.StepSeconds(1.5f);
    EXPECT_EQ(offers.Count(RareItemsManagerEvents::ShowItem), 1);
}

// Two panels hold game time at once here. Closing one may release only its own hold, so the scale
// stays 0 until the pause panel also lets go, after which no hold may be left.
TEST_F(ShippedRareItems, ClosingTheOfferDoesNotResumeTimeUnderThePausePanel) {
    OfferNow();
    auto* pause = Find("Menus/PausePanel")->GetComponent<PausePanel>();
    pause->EnablePanel();
    // The pause panel covers the offer: its button is pressed as its click would.
    Find("RareItemsHud/Offer/Content/Box/NoThanks")->GetComponent<engine::Button>()->onClick.Invoke();
    sandbox.StepSeconds(0.5f);
    EXPECT_FALSE(OfferOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the pause panel still holds time";
    pause->DisablePanel();
    sandbox.Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(KvTimeStops::Get()->Held());
}

TEST_F(ShippedRareItems, AnOfferLeftOpenByASceneLoadLetsGoOfGameTime) {
    OfferNow();
    // The panel is never closed, so its usual way of releasing game time is not taken; unloading
    // the scene has to do it, or the new scene would start frozen.
    sandbox.engine().scenes().LoadNow("Level 1");
    sandbox.Step(2);
    EXPECT_FALSE(KvTimeStops::Get()->Held());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Mended: a rewarded video's success that arrives after the scene reloaded reaches nothing.
TEST_F(ShippedRareItems, AVideoThatEndsAfterTheSceneReloadedRentsNothing) {
    sandbox.StepSeconds(10);
    OfferNow();
    ASSERT_TRUE(Tap("RareItemsHud/Offer/Content/Box/Claim"));
    sandbox.Step();
    ASSERT_TRUE(engine::SdkModule::Get().ShowingFullScreenAd());
    // The reload happens while the video is still up, so its completion below arrives when the
    // scene that asked for it is gone.
    sandbox.engine().scenes().LoadNow("Level 1");
    sandbox.Step(2);
    sandbox.StepSeconds(20);
    engine::SdkModule::Get().Network().CompleteShowing();
    sandbox.StepSeconds(1);
    // The fixture's fish belongs to the old scene, so the item is fetched again through the newly
    // loaded manager.
    auto* fresh = dynamic_cast<RareItemPickable*>(
        Find("RareItems")->GetComponent<RareItemsManager>()->Catalogue().at(0)->item.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsRented());
}

}  // namespace
