/*
 * Plays the framework sample through its own buttons and checks both what the screen shows and
 * what the managers and saved values hold. Each test starts on a new engine with the sample
 * running; Press, Shown, Find and Label then address widgets by their path in the scene. Scene
 * reloads and a second Start replace the objects, so pointers taken earlier must be fetched again.
 * Waits are counted in frames or game seconds, since panels, videos and reloads take time to
 * arrive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/object/Objects.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/characters/KvAddonSelectionTab.h"
#include "framework/characters/KvCharacterManager.h"
#include "framework/flow/KvGameManager.h"
#include "framework/kits/KvHealth.h"
#include "framework/kits/KvLocalClock.h"
#include "framework/kits/KvUserData.h"
#include "framework/kits/KvUsernameSelection.h"
#include "framework/flow/KvLevelManager.h"
#include "framework/kits/KvClickToSelect.h"
#include "framework/kits/KvLeaderBoard.h"
#include "framework/kits/KvSpawnedObject.h"
#include "framework/sample/KvFrameworkSample.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"

using engine::SceneObject;

namespace {

// Paths follow the object tree of the scene, so renaming or moving an object there breaks the
// tests that use it.
const std::string kWindow = "Canvas/SelectionUI/Window";
const std::string kPages = kWindow + "/Pages";

// The shipped framework sample, played through its own buttons.
class FrameworkSampleTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // A fresh launch of the sample; `before` runs on the new engine before the scene starts.
    void Start(const std::function<void()>& before = {}) {
        // The old engine has to go first: assigning the new one directly would build it while the
        // old one still lived.
        sandbox.reset();
        engine::Screen::SetResolution(1920, 1080);
        sandbox = std::make_unique<engine::test::Sandbox>();
        // The engine exists but the scene has not started, so values stored here are in place when
        // its objects first read them.
        if (before) before();
        sandbox->StartRun("FrameworkSample");
        sandbox->Step(2);
    }

    // A missing object is recorded as a failure with its path, but the test goes on with null.
    // Shown and Label accept a missing object without failing.
    static SceneObject* Find(const std::string& path) {
        SceneObject* obj = SceneObject::Find(path);
        EXPECT_NE(obj, nullptr) << path;
        return obj;
    }
    // A missing object and a hidden one give the same answer, and a hidden parent hides its
    // children.
    static bool Shown(const std::string& path) {
        SceneObject* obj = SceneObject::Find(path);
        return obj && obj->activeInHierarchy();
    }

    // Taps a widget once it is on screen, then lets the window settle.
    void Press(const std::string& path) {
        SceneObject* obj = Find(path);
        // These assertions leave Press only; the calling test records the failure and carries on
        // with its next line.
        ASSERT_NE(obj, nullptr);
        ASSERT_TRUE(obj->activeInHierarchy()) << path << " is hidden";
        ASSERT_TRUE(engine::test::Tap(*sandbox, *obj->transform())) << path;
        sandbox->Step(3);
    }

    void OpenWindow() {
        Press("Canvas/Wardrobe");
        sandbox->StepSeconds(0.3f);  // the default tab opens a moment after the window
    }

    // Asked for on each call, so a test does not hold on to the manager of an earlier scene.
    static KvCharacterManager* Manager() { return KvCharacterManager::Instance(); }

    static std::string Label(const std::string& path) {
        SceneObject* obj = SceneObject::Find(path);
        auto* text = obj ? obj->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }

    std::unique_ptr<engine::test::Sandbox> sandbox;
};

TEST_F(FrameworkSampleTest, WardrobeButtonTogglesTheWindowAndItOpensOnTheCharacters) {
    EXPECT_FALSE(Shown(kWindow));
    OpenWindow();
    ASSERT_TRUE(Shown(kWindow));
    EXPECT_TRUE(Shown(kPages + "/Characters"));
    ASSERT_NE(Manager()->LoadedCharacterData(), nullptr);
    EXPECT_EQ(Manager()->LoadedCharacterData()->Id(), 1);  // the selected Tabby is previewed
    // The window is closed once by the button that opened it and once by its own Close, and must
    // open again in between.
    Press("Canvas/Wardrobe");
    EXPECT_FALSE(Shown(kWindow));
    OpenWindow();
    EXPECT_TRUE(Shown(kWindow));
    Press(kWindow + "/Close");
    EXPECT_FALSE(Shown(kWindow));
}

TEST_F(FrameworkSampleTest, BrowsingCharactersOffersBuyOrSelectAndHidesTabsTheyLack) {
    OpenWindow();
    const std::string page = kPages + "/Characters";
    EXPECT_FALSE(Shown(page + "/Buy"));
    EXPECT_TRUE(Shown(page + "/Select"));
    EXPECT_TRUE(Shown(kWindow + "/Tabs/TabHair"));
    EXPECT_FALSE(Shown(kWindow + "/Tabs/TabPacks"));

    // Robo is still locked, so Buy takes the place of Select, and the tabs change with the
    // character: hair goes, packs appear.
    Press(page + "/CellRobo");
    EXPECT_EQ(Manager()->LoadedCharacterData()->Id(), 2);
    EXPECT_TRUE(Shown(page + "/CellRobo/Highlight"));
    EXPECT_FALSE(Shown(page + "/CellTabby/Highlight"));
    EXPECT_TRUE(Shown(page + "/Buy"));
    EXPECT_FALSE(Shown(page + "/Select"));
    EXPECT_EQ(Label(page + "/Buy/Count"), "2 ads to go");
    EXPECT_FALSE(Shown(kWindow + "/Tabs/TabHair"));
    EXPECT_TRUE(Shown(kWindow + "/Tabs/TabPacks"));

    // Two watched advertisements buy Robo; then it can be played. Each press asks for a rewarded video
    // and only its reward, at the end of the video, counts.
    sandbox->StepSeconds(4.0f);  // the ads layer starts and loads a video
    Press(page + "/Buy");
    EXPECT_EQ(Label(page + "/Buy/Count"), "2 ads to go") << "nothing counts before the video ends";
    // Allows 1800 frames for the video to end, and goes on as soon as the count drops.
    ASSERT_TRUE(sandbox->StepUntil([&] { return Label(page + "/Buy/Count") == "1 ads to go"; }, 60 * 30));
    // One of the two videos has been watched, which must not unlock Robo yet.
    EXPECT_TRUE(Manager()->LoadedCharacterData()->IsLocked());
    sandbox->StepSeconds(3.0f);  // the next video loads
    Press(page + "/Buy");
    ASSERT_TRUE(sandbox->StepUntil([&] { return !Manager()->LoadedCharacterData()->IsLocked(); }, 60 * 30));
    sandbox->Step(3);
    EXPECT_FALSE(Shown(page + "/Buy"));
    ASSERT_TRUE(Shown(page + "/Select"));
    // Buying alone does not change the played character: it is still Tabby, number 1, until Select
    // is pressed.
    EXPECT_EQ(Manager()->SelectedPlayerData()->Id(), 1);
    Press(page + "/Select");
    EXPECT_EQ(Manager()->SelectedPlayerData()->Id(), 2);
    // Searches the saved text itself, so the order of the fields and the lack of spaces matter.
    EXPECT_NE(KvCharacterManager::CharactersData().find(R"({"Id":2,"IsLocked":false,"IsSelected":true)"),
              std::string::npos);
}

TEST_F(FrameworkSampleTest, HatTabPreviewsOnThePuppetAndBuysWithPoints) {
    OpenWindow();
    Press(kWindow + "/Tabs/TabHats");
    const std::string page = kPages + "/Hat";
    ASSERT_TRUE(Shown(page));
    SceneObject* content = Find(page + "/Content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->transform()->childCount(), 8);  // three hats and five empty cells
    auto* tab = Find(page)->GetComponent<KvAddonSelectionTab>();
    // Later lines use addons[1], so the list must be known to hold three hats.
    ASSERT_EQ(tab->addons.size(), 3u);
    EXPECT_EQ(Manager()->LoadedCharacterAddon()->Id(), 0);  // the worn "no hat"

    // The hair's mesh tells whether a hat is on: Sphere when bare, Box once the top hat is
    // previewed.
    auto* hair = Find("PuppetTabby/HairHolder/BrownHair")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(hair->mesh, "Sphere");
    // Tap the top hat's cell: it is previewed on the puppet and the hair goes under it.
    ASSERT_TRUE(engine::test::Tap(*sandbox, *tab->addons[1]));
    sandbox->Step(3);
    EXPECT_EQ(Manager()->LoadedCharacterAddon()->Id(), 1);
    EXPECT_TRUE(Shown("PuppetTabby/HatHolder/TopHat"));
    EXPECT_EQ(hair->mesh, "Box");
    EXPECT_TRUE(Shown(page + "/Buy"));
    EXPECT_EQ(Label(page + "/Buy/Cost"), "30 points");

    // The hat costs 30. With 20 points the purchase is refused and the hat stays locked; with 100
    // it goes through and 70 are left.
    KvGameManager::SetPoints(20);
    Press(page + "/Buy");
    EXPECT_TRUE(Manager()->LoadedCharacterAddon()->IsLocked());  // not enough points
    KvGameManager::SetPoints(100);
    Press(page + "/Buy");
    EXPECT_FALSE(Manager()->LoadedCharacterAddon()->IsLocked());
    EXPECT_TRUE(Manager()->LoadedCharacterAddon()->IsSelected());  // bought add-ons are worn at once
    EXPECT_EQ(KvGameManager::Points(), 70);
    EXPECT_FALSE(Shown(page + "/Buy"));
    EXPECT_TRUE(Shown(page + "/Select"));
}

TEST_F(FrameworkSampleTest, ScratchingWearsThePostDownAndMendingRestoresIt) {
    auto* post = Find("ScratchPost")->GetComponent<KvHealth>();
    auto* fill = Find("Canvas/PostHealth/Fill")->GetComponent<engine::Image>();
    ASSERT_NE(post, nullptr);
    EXPECT_FLOAT_EQ(post->CurrentHealth(), 100.0f);
    // One scratch takes 25 of 100, and the bar shows the rest as a fraction, 0.75. Three more
    // bring it to 0.
    Press("Canvas/Scratch");
    EXPECT_FLOAT_EQ(post->CurrentHealth(), 75.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.75f);
    for (int i = 0; i < 3; ++i) Press("Canvas/Scratch");
    EXPECT_FLOAT_EQ(post->CurrentHealth(), 0.0f);
    EXPECT_FALSE(Shown("ScratchPost/Rope"));  // scratched to pieces
    // A fifth scratch checks that health stops at zero and does not go negative.
    Press("Canvas/Scratch");
    EXPECT_FLOAT_EQ(post->CurrentHealth(), 0.0f);
    Press("Canvas/Mend");
    EXPECT_FLOAT_EQ(post->CurrentHealth(), 100.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_TRUE(Shown("ScratchPost/Rope"));
}

TEST_F(FrameworkSampleTest, PointsEarnedWhileAwayAreClaimedAndSpentInTheWardrobe) {
    // First start: nothing stored, so nothing is offered.
    EXPECT_FALSE(Shown("Canvas/OfflineEarnings/Content"));
    // Launches again with a last active time already stored, as if the player had returned after
    // three hours.
    Start([] {
        const int64_t threeHoursAgo = KvLocalClock::LocalNowSeconds() - 3 * 3600;
        // Written with the clock's own formatter, so the stored text has the form the game reads
        // back.
        engine::Prefs::SetString("KvLastActiveTime", KvLocalClock::FormatInvariant(threeHoursAgo));
        // Starting from zero makes the 30 points below come from the claim alone.
        KvGameManager::SetPoints(0);
    });
    ASSERT_TRUE(Shown("Canvas/OfflineEarnings/Content"));
    EXPECT_EQ(Label("Canvas/OfflineEarnings/Content/Amount"), "You earned 30 points");
    Press("Canvas/OfflineEarnings/Content/Claim");
    EXPECT_FALSE(Shown("Canvas/OfflineEarnings/Content"));
    EXPECT_EQ(KvGameManager::Points(), 30);

    // Enough for Tabby's top hat.
    OpenWindow();
    Press(kWindow + "/Tabs/TabHats");
    auto* tab = Find(kPages + "/Hat")->GetComponent<KvAddonSelectionTab>();
    // The hat costs exactly the 30 points just claimed, so the purchase must leave zero.
    ASSERT_TRUE(engine::test::Tap(*sandbox, *tab->addons[1]));
    sandbox->Step(3);
    Press(kPages + "/Hat/Buy");
    EXPECT_EQ(KvGameManager::Points(), 0);
    EXPECT_FALSE(tab->addons[1]->Data()->IsLocked());
}

TEST_F(FrameworkSampleTest, ProfileEntryChecksTheNameAndStoresItWithTheChosenGender) {
    const std::string panel = "Canvas/Profile/Content";
    EXPECT_FALSE(Shown(panel));
    Press("Canvas/ProfileButton");
    ASSERT_TRUE(Shown(panel));
    auto* name = Find(panel + "/Name")->GetComponent<engine::InputField>();
    auto* submit = Find(panel + "/Submit")->GetComponent<engine::Button>();

    // The space makes the name invalid, and the hint appears while typing, before Submit is
    // touched.
    name->SetText("Tom 1");
    EXPECT_TRUE(Shown(panel + "/Info"));
    EXPECT_EQ(Label(panel + "/Info"), "Username Shouldn't Contain Spaces");
    name->SetText("Whiskers");
    EXPECT_FALSE(Shown(panel + "/Info"));
    // The typed name can already be read here; the stored profile is checked after Submit.
    EXPECT_EQ(KvUsernameSelection::UserName(), "Whiskers");

    Press(panel + "/Queen");
    EXPECT_TRUE(Shown(panel + "/Queen/Mark"));
    // Choosing one gender must clear the mark of the other.
    EXPECT_FALSE(Shown(panel + "/Tom/Mark"));
    EXPECT_TRUE(submit->interactable());
    Press(panel + "/Submit");
    EXPECT_FALSE(Shown(panel));
    const auto stored = KvUserData::GetUserData();
    // The optional has to hold a value before it is read below.
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Name, "Whiskers");
    EXPECT_EQ(stored->Gender, Gender::Female);
}

// The level flow around the sample's mouse level: Play starts it, a pounce in the ring
// wins it (points, a win, the leaderboard entry, the complete panel), a pounce outside fails it.
TEST_F(FrameworkSampleTest, PlayThenPounceInTheRingWinsAndUploadsTheWinCount) {
    KvLevelManager* level = KvLevelManager::Instance();
    ASSERT_NE(level, nullptr);
    // Gives the flow time to reach the Load state, in which the home panel offers Play.
    sandbox->StepSeconds(1.5f);
    EXPECT_EQ(level->LevelState(), KvLevelState::Load);
    ASSERT_TRUE(Shown("Canvas/Flow/Home"));
    Press("Canvas/Flow/Home/Play");
    EXPECT_EQ(level->LevelState(), KvLevelState::Progress);
    EXPECT_FALSE(Shown("Canvas/Flow/Home"));
    auto* mouseLevel = Find("MouseLevel")->GetComponent<KvSampleMouseLevel>();
    // The mouse moves, so the pounce waits until it is inside the ring, for 600 frames at most.
    ASSERT_TRUE(sandbox->StepUntil([&] { return mouseLevel->InReach(); }, 600));
    EXPECT_TRUE(Shown("MouseLevel/Ring/InReach"));
    // Noted beforehand so that only the reward of 25 for this win is measured.
    const int points = KvGameManager::Points();
    Press("Canvas/Pounce");
    EXPECT_EQ(level->LevelState(), KvLevelState::End);
    // The state changes at once, but the panel follows after a short delay.
    sandbox->StepSeconds(1.2f);
    EXPECT_TRUE(Shown("Canvas/Flow/Complete/View"));
    EXPECT_EQ(KvGameManager::WinCount(), 1);
    EXPECT_EQ(KvGameManager::Points(), points + 25);
    ASSERT_TRUE(KvLeaderBoard::LastComposedEntry().has_value());
    EXPECT_EQ(KvLeaderBoard::LastComposedEntry()->score, 1);
    // rfind from position 0 returns 0 only when the name begins with "Guest"; what follows it is
    // left open.
    EXPECT_EQ(KvLeaderBoard::LastComposedEntry()->name.rfind("Guest", 0), 0u);

    Press("Canvas/Flow/Complete/View/Board");
    EXPECT_TRUE(Shown("Canvas/Flow/Board/View"));
    EXPECT_TRUE(Shown("Canvas/Flow/Board/View/Loading"));
    Press("Canvas/Flow/Board/View/Close");
    EXPECT_FALSE(Shown("Canvas/Flow/Board/View"));

    // Again: the sample reloads and its clock fails the next level when it runs out.
    Press("Canvas/Flow/Complete/View/Restart");
    // While the scene is replaced the button or the manager may be absent, so both are tested for
    // null before the state is read.
    ASSERT_TRUE(sandbox->StepUntil([] {
        return SceneObject::Find("Canvas/Flow/Home/Play") != nullptr && KvLevelManager::Instance() &&
               KvLevelManager::Instance()->LevelState() == KvLevelState::Load;
    }, 1200));
    Press("Canvas/Flow/Home/Play");
    // The reload made a new level object, so the earlier mouseLevel pointer must not be used from
    // here on.
    auto* again = Find("MouseLevel")->GetComponent<KvSampleMouseLevel>();
    sandbox->StepSeconds(5.0f);
    EXPECT_LT(again->TimeLeft(), 5.5f) << "the clock runs";
    // With the 5 seconds above, 11 have passed, more than the level allows.
    sandbox->StepSeconds(6.0f);
    EXPECT_EQ(KvLevelManager::Instance()->LevelState(), KvLevelState::End);
    // The lost level adds nothing, and the first win has outlived the reload.
    EXPECT_EQ(KvGameManager::WinCount(), 1);
}

TEST_F(FrameworkSampleTest, APounceOutsideTheRingOrTheTimeRunningOutFailsTheLevel) {
    KvLevelManager* level = KvLevelManager::Instance();
    sandbox->StepSeconds(1.5f);
    Press("Canvas/Flow/Home/Play");
    auto* mouseLevel = Find("MouseLevel")->GetComponent<KvSampleMouseLevel>();
    // The pounce only proves a failure if the mouse has not reached the ring yet.
    ASSERT_FALSE(mouseLevel->InReach());
    Press("Canvas/Pounce");
    EXPECT_EQ(level->LevelState(), KvLevelState::End);
    sandbox->StepSeconds(1.2f);
    EXPECT_TRUE(Shown("Canvas/Flow/Failed/View"));
    EXPECT_FALSE(Shown("Canvas/Flow/Complete/View"));
    EXPECT_EQ(KvGameManager::WinCount(), 0);

    // Try again reloads the sample through the loading screen; this time the clock runs out.
    Press("Canvas/Flow/Failed/View/Restart");
    ASSERT_TRUE(sandbox->StepUntil([] {
        return SceneObject::Find("Canvas/Flow/Home/Play") != nullptr && KvLevelManager::Instance() &&
               KvLevelManager::Instance()->LevelState() == KvLevelState::Load;
    }, 1200));
    Press("Canvas/Flow/Home/Play");
    // Fetched again, because the scene was reloaded since the first lookup.
    level = KvLevelManager::Instance();
    // The two waits enclose the time limit: still running after 9 seconds, ended after 10.5.
    sandbox->StepSeconds(9.0f);
    EXPECT_EQ(level->LevelState(), KvLevelState::Progress);
    sandbox->StepSeconds(1.5f);
    EXPECT_EQ(level->LevelState(), KvLevelState::End);
    EXPECT_EQ(KvLevelManager::LevelAttempt(), 1) << "a new scene, a new count";
}

// Quests (2.134, 2.135): the win completes "Mouse hunter", three treats complete "Treat time"; the
// rows show the progress and each finished quest is claimed once for its points.
TEST_F(FrameworkSampleTest, QuestsProgressWithTreatsAndWinsAndAreClaimedOnce) {
    Press("Canvas/SpawnTreat");
    EXPECT_EQ(Find("TreatSpawner")->GetComponent<KvSampleTreatSpawner>()->SpawnedCount(), 1);
    Press("Canvas/QuestsButton");
    SceneObject* content = Find("Canvas/Flow/QuestScreens/View/Content");
    // Two rows are expected: 0 is the mouse hunt, which needs a win, and 1 is the treat quest.
    ASSERT_EQ(content->transform()->childCount(), 2);
    // Looks the row up on each call, so it stays right if the list is filled anew when the window
    // opens.
    auto row = [&](int i) { return content->transform()->GetChild(i); };
    auto fill = [&](int i) {
        return row(i)->Find("Bar/Fill")->gameObject()->GetComponent<engine::Image>()->fillAmount();
    };
    EXPECT_FLOAT_EQ(fill(0), 0.0f);
    // One treat of three fills a third of the bar, and the claim button stays hidden until the bar
    // is full.
    EXPECT_NEAR(fill(1), 1.0f / 3.0f, 1e-4);
    EXPECT_FALSE(row(1)->Find("Claim")->gameObject()->activeSelf());
    Press("Canvas/Flow/QuestScreens/View/Close");
    Press("Canvas/SpawnTreat");
    Press("Canvas/SpawnTreat");
    Press("Canvas/QuestsButton");
    ASSERT_TRUE(row(1)->Find("Claim")->gameObject()->activeSelf());
    EXPECT_TRUE(Shown("Canvas/QuestsButton/Mark")) << "a quest waits to be claimed";
    const int points = KvGameManager::Points();
    ASSERT_TRUE(engine::test::Tap(*sandbox, *row(1)->Find("Claim")));
    sandbox->Step(3);
    EXPECT_EQ(KvGameManager::Points(), points + 20);
    // The second tap still lands on the button, but must pay nothing more.
    ASSERT_TRUE(engine::test::Tap(*sandbox, *row(1)->Find("Claim")));
    sandbox->Step(3);
    EXPECT_EQ(KvGameManager::Points(), points + 20) << "claimed once";
    Press("Canvas/Flow/QuestScreens/View/Close");
    EXPECT_FALSE(Shown("Canvas/Flow/QuestScreens/View"));
}

// Settings (2.109) and the tutorial sequencer (2.110).
TEST_F(FrameworkSampleTest, SettingsTogglesAndSwitchesAndTheTutorialSteps) {
    Press("Canvas/SettingsButton");
    ASSERT_TRUE(Shown("Canvas/Flow/Settings/View"));
    Press("Canvas/Flow/Settings/View/Music");
    // The default of 1 stands for a value never stored, so reading 0 proves that the switch was
    // saved.
    EXPECT_EQ(engine::Prefs::GetInt("KvMusicOn", 1), 0);
    Press("Canvas/Flow/Settings/View/WardrobeNext");
    EXPECT_TRUE(KvLevelManager::ForceOpenCharacterSelection);
    Press("Canvas/Flow/Settings/View/Close");
    EXPECT_FALSE(Shown("Canvas/Flow/Settings/View"));
    // This flag is static and outlives the scene, so it is put back for the tests that follow in
    // the same process.
    KvLevelManager::ForceOpenCharacterSelection = false;

    Press("Canvas/HowToPlay");
    EXPECT_TRUE(Shown("Canvas/Tips/Tip1"));
    Press("Canvas/Tips/Tip1/Next");
    EXPECT_FALSE(Shown("Canvas/Tips/Tip1"));
    EXPECT_TRUE(Shown("Canvas/Tips/Tip2"));
    // Goes back once before walking through all three tips, so both directions are covered.
    Press("Canvas/Tips/Tip2/Back");
    EXPECT_TRUE(Shown("Canvas/Tips/Tip1"));
    Press("Canvas/Tips/Tip1/Next");
    Press("Canvas/Tips/Tip2/Next");
    Press("Canvas/Tips/Tip3/Next");
    for (const char* tip : {"Canvas/Tips/Tip1", "Canvas/Tips/Tip2", "Canvas/Tips/Tip3"}) EXPECT_FALSE(Shown(tip)) << tip;
}

// The kits of 2.162-2.166: the mouse runs on its Bezier curve, the follow camera keeps up with it, a
// tapped yarn ball is selected, and the spawner drops treats.
TEST_F(FrameworkSampleTest, KitsFollowCurveSelectAndSpawn) {
    sandbox->StepSeconds(1.5f);
    Press("Canvas/Flow/Home/Play");
    auto* mouse = Find("MouseLevel/Mouse");
    auto* cam = Find("FollowCam");
    // A copy of the position, which stays put while the mouse runs on.
    const engine::Vector3 start = mouse->transform()->position();
    sandbox->StepSeconds(1.0f);
    EXPECT_GT(engine::Vector3::Distance(start, mouse->transform()->position()), 0.5f) << "runs on its curve";
    // The camera is compared with an anchor that moves along with the mouse, and may trail it by
    // less than 0.05.
    const engine::Vector3 anchor = Find("MouseLevel/Mouse/CamAnchor")->transform()->position();
    EXPECT_LT(engine::Vector3::Distance(anchor, cam->transform()->position()), 0.05f) << "the camera follows";

    auto* relay = Find("Toys")->GetComponent<KvSampleSelectRelay>();
    // Raises the selection event directly, so this checks the reaction to a selection and not the
    // tap that leads to it.
    KvClickToSelectEvent::OnSelection(Find("Toys/Yarn2"));
    EXPECT_EQ(relay->Selected(), Find("Toys/Yarn2"));
    EXPECT_TRUE(Shown("Toys/Yarn2/Picked"));
    KvClickToSelectEvent::OnSelection(Find("Toys/Yarn1"));
    // Only one toy is picked at a time: choosing the first clears the mark on the second.
    EXPECT_FALSE(Shown("Toys/Yarn2/Picked"));
    EXPECT_TRUE(Shown("Toys/Yarn1/Picked"));

    auto* spawner = Find("TreatSpawner")->GetComponent<KvSampleTreatSpawner>();
    for (int i = 0; i < 8; ++i) Press("Canvas/SpawnTreat");
    // This counts the treats ever dropped, so it stays at 8 although only 6 remain in the scene.
    EXPECT_EQ(spawner->SpawnedCount(), 8);
    sandbox->Step(2);
    EXPECT_EQ(engine::FindObjectsOfType<KvSpawnedObject>().size(), 6u) << "the oldest go beyond six";
}

}  // namespace
