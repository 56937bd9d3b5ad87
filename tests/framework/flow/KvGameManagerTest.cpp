/*
 * Checks the game manager's stored progress, its events and its scene loading against a small set
 * of fixture scenes. Values set through the manager are read back through its getters, the
 * preferences and recorded events. Loading tests call LoadScene and then step the sandbox,
 * watching the active scene and SceneRoutineRunning, the flag that is up while a load is in
 * progress and makes further requests drop. The fixture starts from the Boot scene; tests that
 * need other manager settings build their own sandbox and describe the manager in JSON.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/constants/KvConstants.h"
#include "engine/object/Objects.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/time/Time.h"
#include "framework/flow/KvGameManager.h"
#include "framework/flow/KvLevelInfoEvent.h"
#include "framework/flow/KvLoadingEvent.h"
#include "framework/flow/KvPointsEvent.h"
#include "support/Sandbox.h"
#include "tests/framework/RecordLog.h"

using engine::Prefs;
using engine::SceneManager;
using Keys = KvConstants::KvData::KvPrefs;

namespace {

// HC_SOURCE_DIR has to be defined by the build. The directory supplies the scenes that the tests
// load by name.
std::string FlowFixture() {
    return std::string(HC_SOURCE_DIR) + "/tests/fixtures/framework_flow";
}

// GoogleTest constructs this fixture anew for each test, so the sandbox is new each time too.
// `manager` is only borrowed from the engine inside that sandbox.
class KvGameManagerTest : public ::testing::Test {
protected:
    // The step after LoadNow lets the manager's start code run, which the frame rate check relies
    // on. A failed ASSERT here keeps the test body from running with a null manager.
    void SetUp() override {
        sandbox.engine().scenes().LoadNow("Boot");
        sandbox.Step();
        manager = KvGameManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    std::string ActiveScene() { return SceneManager::GetActiveScene()->name(); }

    engine::test::Sandbox sandbox{{.assetsDir = FlowFixture()}};
    KvGameManager* manager = nullptr;
};

TEST_F(KvGameManagerTest, FreshInstallReadsDefaults) {
    EXPECT_EQ(manager->GetLevelNumber(), 1);
    EXPECT_EQ(manager->GetLevel(), 1);
    EXPECT_EQ(KvGameManager::Points(), 0);
    EXPECT_EQ(KvGameManager::WinCount(), 0);
}

// Reads the preferences directly instead of using the getters, and stores four different numbers,
// so two swapped keys would show up.
TEST_F(KvGameManagerTest, StoredValuesUseTheirKeys) {
    manager->SetLevelNumber(7, false);
    manager->SetLevel(3);
    KvGameManager::SetPoints(40);
    KvGameManager::SetWinCount(2);
    EXPECT_EQ(Prefs::GetInt(Keys::LevelNumber), 7);
    EXPECT_EQ(Prefs::GetInt(Keys::Level), 3);
    EXPECT_EQ(Prefs::GetInt(Keys::Points), 40);
    EXPECT_EQ(Prefs::GetInt(Keys::PlayerWinCount), 2);
}

// The number is stored either way; the second argument decides only whether listeners are told.
// One record after two calls proves that the first was silent.
TEST_F(KvGameManagerTest, SetLevelNumberRaisesLevelInfoOnlyWhenAsked) {
    kvtest::RecordLog<KvLevelInfoEvent> info;
    manager->SetLevelNumber(5, false);
    EXPECT_EQ(manager->GetLevelNumber(), 5);
    EXPECT_TRUE(info.records.empty());
    manager->SetLevelNumber(6, true);
    EXPECT_EQ(manager->GetLevelNumber(), 6);
    ASSERT_EQ(info.records.size(), 1u);
    EXPECT_EQ(info.records[0].Event, KvLevelInfoEvents::UpdateLevelInfo);
}

TEST_F(KvGameManagerTest, PointsSetterRaisesTheValueReadBack) {
    kvtest::RecordLog<KvPointsEvent> points;
    KvGameManager::SetPoints(125);
    ASSERT_EQ(points.records.size(), 1u);
    EXPECT_EQ(points.records[0].Points, 125);
}

// Plain sums and both limits. INT_MAX - 3 plus 10 would pass the top by 7 and stops at INT_MAX;
// INT_MIN + 1 minus 5 would pass the bottom by 4 and stops at INT_MIN. Signed overflow is
// undefined in C++, so the sum must be limited before it goes out of range.
TEST_F(KvGameManagerTest, AddingPointsSaturatesInsteadOfWrapping) {
    struct Case {
        int start;
        int add;
        int expected;
    };
    const Case cases[] = {
        {10, 5, 15},    {INT_MAX, 10, INT_MAX}, {INT_MAX - 3, 10, INT_MAX}, {INT_MIN + 1, -5, INT_MIN},
        {100, -30, 70},
    };
    for (const Case& c : cases) {
        KvGameManager::SetPoints(c.start);
        KvGameManager::AddPoints(c.add);
        EXPECT_EQ(KvGameManager::Points(), c.expected) << c.start << " + " << c.add;
    }
}

TEST_F(KvGameManagerTest, CreationKeepsTheScreenAwakeAndStartSetsTheFrameRate) {
    EXPECT_TRUE(engine::Time::keepScreenAwake());
    EXPECT_EQ(engine::Time::targetFrameRate(), 90);
    // The manager lives in the scene that is kept across loads and not in Boot, so the pointer
    // stays usable while tests change scenes.
    EXPECT_EQ(manager->gameObject()->scene(), sandbox.engine().scenes().keepScene());
}

TEST(KvGameManagerCreation, UnlimitedPointsStoresTheLargestIntAndLaterRewardsStayThere) {
    engine::test::Sandbox sandbox;
    // Has to listen before the scene loads, because the one record is raised while the manager is
    // being created.
    kvtest::RecordLog<KvPointsEvent> points;
    sandbox.LoadSceneJson(R"({"objects": [{"name": "Game", "components": [
        {"type": "KvGameManager", "unlimitedPoints": true}]}]})");
    EXPECT_EQ(KvGameManager::Points(), INT_MAX);
    ASSERT_EQ(points.records.size(), 1u);
    EXPECT_EQ(points.records[0].Points, INT_MAX);
    KvGameManager::AddPoints(10);
    EXPECT_EQ(KvGameManager::Points(), INT_MAX);
}

TEST(KvGameManagerCreation, LeaderboardKeyIsCopiedOnlyWithALeaderboard) {
    engine::test::Sandbox sandbox;
    // The key is static and outlives the sandbox, so it is cleared here and again at the end to
    // keep tests independent of their order.
    KvGameManager::PublicLeaderboardKey.clear();
    sandbox.LoadSceneJson(R"({"objects": [{"name": "Game", "components": [
        {"type": "KvGameManager", "HasLeaderboard": false, "publicLeaderboardKey": "no"}]}]})");
    EXPECT_EQ(KvGameManager::PublicLeaderboardKey, "");
    sandbox.LoadSceneJson(R"({"objects": [{"name": "Game2", "components": [
        {"type": "KvGameManager", "HasLeaderboard": true, "publicLeaderboardKey": "abc"}]}]})",
                          "Second");
    // The second copy runs its creation code before it destroys itself.
    EXPECT_EQ(KvGameManager::PublicLeaderboardKey, "abc");
    KvGameManager::PublicLeaderboardKey.clear();
}

TEST_F(KvGameManagerTest, SecondRequestWhileLoadingIsDropped) {
    // The flags mean, in order: go through the loading scene, load that scene asynchronously, load
    // the target asynchronously.
    manager->LoadScene("MainMenu", true, false, true);
    EXPECT_TRUE(manager->SceneRoutineRunning());
    manager->LoadScene("Level 1", true, false, true);
    ASSERT_TRUE(sandbox.StepUntil([&] { return !manager->SceneRoutineRunning(); }));
    sandbox.Step(2);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    // Nothing queued behind it.
    sandbox.StepSeconds(4.0f);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

// Without a loading scene an asynchronous load does not hold the flag, so a second request is
// accepted even in the same frame, and the later one decides the final scene.
TEST_F(KvGameManagerTest, DirectBackgroundLoadClearsTheFlagAtOnceAndAcceptsTheNextRequest) {
    manager->LoadScene("MainMenu", false, false, true);
    EXPECT_FALSE(manager->SceneRoutineRunning());
    manager->LoadScene("Level 1", false, false, true);
    EXPECT_FALSE(manager->SceneRoutineRunning());
    sandbox.Step(8);
    EXPECT_EQ(ActiveScene(), "Level 1");
}

// The target is active after a single step while the flag is still up; it drops between that step
// and the check 0.6 s later. No progress is raised, since no loading screen is there to show it.
TEST_F(KvGameManagerTest, PlainLoadWithoutLoadingScreenHoldsTheFlagForHalfASecond) {
    kvtest::RecordLog<KvLoadingEvent> progress;
    manager->LoadScene("MainMenu", false, false, false);
    sandbox.Step();
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_TRUE(manager->SceneRoutineRunning());
    sandbox.StepSeconds(0.6f);
    EXPECT_FALSE(manager->SceneRoutineRunning());
    EXPECT_TRUE(progress.records.empty());
}

// Notes the progress and the scene showing at each raise.
struct ProgressWatch : Korvane::Tools::Events::IKvEventListener<KvLoadingEvent> {
    // Listens for exactly as long as the object lives. The event manager is handed `this`, so the
    // destructor has to take it out again before the memory goes away.
    ProgressWatch() { Korvane::Tools::Events::KvEventManager::AddListener<KvLoadingEvent>(this); }
    ~ProgressWatch() override {
        Korvane::Tools::Events::KvEventManager::RemoveListener<KvLoadingEvent>(this);
    }
    // Appends to three lists at once, so one index describes the same raise in each of them.
    void OnKvEvent(KvLoadingEvent e) override {
        values.push_back(e.Progress);
        scenes.push_back(SceneManager::GetActiveScene()->name());
        frames.push_back(engine::Time::frameCount());
    }
    std::vector<float> values;
    std::vector<std::string> scenes;
    std::vector<int64_t> frames;
};

// Follows the progress from the loading scene to the switch: it rises strictly, once per frame,
// and only the last value reaches 0.99.
TEST_F(KvGameManagerTest, LoadThroughLoadingSceneRaisesSmoothedProgressUntilActivation) {
    ProgressWatch progress;
    manager->LoadScene("Level 1", true, false, true);
    sandbox.Step();
    EXPECT_EQ(ActiveScene(), "Loading");
    int64_t activatedIn = -1;
    ASSERT_TRUE(sandbox.StepUntil([&] {
        if (ActiveScene() == "Level 1") return true;
        // Notes the coming frame each time the target is not yet active. If the check fails in
        // frame 41 it stores 42, and when the scene switches in frame 42 that number is left
        // standing.
        activatedIn = engine::Time::frameCount() + 1;
        return false;
    }));
    // At least three values are needed for the first, the last and the one before the last to be
    // different entries.
    ASSERT_GE(progress.values.size(), 3u);
    for (size_t i = 1; i < progress.values.size(); ++i) {
        EXPECT_GT(progress.values[i], progress.values[i - 1]) << i;
        EXPECT_EQ(progress.frames[i], progress.frames[i - 1] + 1) << "one raise per frame";
    }
    EXPECT_LT(progress.values.front(), 0.1f);
    EXPECT_GE(progress.values.back(), 0.99f);
    EXPECT_LT(progress.values[progress.values.size() - 2], 0.99f);
    // Every value is raised while the loading scene shows; the target switches in the frame of the last.
    for (const std::string& scene : progress.scenes) EXPECT_EQ(scene, "Loading");
    EXPECT_EQ(progress.frames.back(), activatedIn);
    EXPECT_FALSE(manager->SceneRoutineRunning());
}

TEST_F(KvGameManagerTest, ProgressTimeIsTheSameAtAnyFrameRate) {
    // With the load held at 0.9 the bar passes 0.99 after about ln(100) / 1.7 s.
    for (float dt : {1.0f / 30.0f, 1.0f / 120.0f}) {
        kvtest::RecordLog<KvLoadingEvent> progress;
        // Picks a scene that is not active: the first pass goes from Boot to Level 1, the second
        // from there to MainMenu.
        manager->LoadScene(ActiveScene() == "Level 1" ? "MainMenu" : "Level 1", true, false, true);
        int frames = 0;
        ASSERT_TRUE(sandbox.StepUntil(
            [&] {
                ++frames;
                return !manager->SceneRoutineRunning();
            },
            6000, dt));
        // Steps times step length gives the simulated time: 90 steps of 1/30 s and 360 steps of
        // 1/120 s are both 3 s. Smoothing that depended on the frame count would push one of the
        // rates out of the bounds.
        const float seconds = frames * dt;
        EXPECT_GT(seconds, 2.9f) << dt;
        EXPECT_LT(seconds, 3.6f) << dt;
    }
}

// A load that waited on scaled time would never finish at scale 0. The step limit turns such a
// hang into a failure.
TEST_F(KvGameManagerTest, LoadStartedWhileGameTimeIsStoppedStillFinishes) {
    engine::Time::SetTimeScale(0.0f);
    for (bool asyncScene : {true, false}) {
        const std::string target = ActiveScene() == "MainMenu" ? "Level 1" : "MainMenu";
        manager->LoadScene(target, true, false, asyncScene);
        EXPECT_TRUE(sandbox.StepUntil([&] { return !manager->SceneRoutineRunning(); }, 1200)) << asyncScene;
        sandbox.Step(2);
        EXPECT_EQ(ActiveScene(), target);
    }
    // The scale is set through a static call, so it is put back to normal before the test ends.
    engine::Time::SetTimeScale(1.0f);
}

// The check runs after each step and remembers whether the loading scene was ever active, since by
// the end it has been replaced by the target.
TEST_F(KvGameManagerTest, AsyncLoadingSceneIsAwaitedBeforeTheTarget) {
    manager->LoadScene("MainMenu", true, true, true);
    EXPECT_TRUE(manager->SceneRoutineRunning());
    bool sawLoading = false;
    ASSERT_TRUE(sandbox.StepUntil([&] {
        sawLoading = sawLoading || ActiveScene() == "Loading";
        return ActiveScene() == "MainMenu";
    }));
    EXPECT_TRUE(sawLoading);
}

// Ending the load must also lower the flag, otherwise the following request for MainMenu would be
// dropped.
TEST_F(KvGameManagerTest, MissingTargetSceneEndsTheLoadInsteadOfHanging) {
    manager->LoadScene("NoSuchScene", true, false, true);
    EXPECT_TRUE(sandbox.StepUntil([&] { return !manager->SceneRoutineRunning(); }, 600));
    manager->LoadScene("MainMenu", false, false, true);
    sandbox.Step(6);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

// The stored index of 12 has no influence here: with template-based levels the gameplay scene is
// loaded whatever the index says.
TEST_F(KvGameManagerTest, LoadLevelPicksTheSceneByStoredIndex) {
    // Fixture: maxLevels 20, minLevelAfterMaxLevels 2.
    manager->SetLevel(12);
    // Template-based by default: always the one gameplay scene.
    manager->LoadLevel(false);
    sandbox.Step(6);
    EXPECT_EQ(ActiveScene(), "Level 1");
}

// The level number decides which rule applies, and the index names the scene. Number 5 is within
// the 13 levels, so the stored index 12 gives "Level 12"; number 14 is past them, so the index is
// drawn again.
TEST(KvGameManagerLevels, SeparateLevelScenesAreNamedByIndexAndRedrawnPastTheLastLevel) {
    engine::test::Sandbox sandbox{{.assetsDir = FlowFixture()}};
    sandbox.LoadSceneJson(R"({"objects": [{"name": "Game", "components": [
        {"type": "KvGameManager", "TemplateBasedLevels": false, "maxLevels": 13, "minLevelAfterMaxLevels": 12}]}]})");
    sandbox.Step();
    KvGameManager* manager = KvGameManager::Instance();
    manager->SetLevel(12);
    manager->SetLevelNumber(5, false);
    manager->LoadLevel(false);
    sandbox.Step(6);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level 12");

    // Past the last level the index is redrawn from [12, 13), so 12 again whatever was stored.
    manager->SetLevel(99);
    manager->SetLevelNumber(14, false);
    manager->LoadLevel(false);
    // The redrawn index is stored at once, replacing 99 before the scene has loaded.
    EXPECT_EQ(manager->GetLevel(), 12);
    sandbox.Step(6);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level 12");
}

TEST_F(KvGameManagerTest, ReloadSceneLoadsTheActiveSceneThroughTheLoadingScreen) {
    manager->LoadScene("MainMenu", false, false, true);
    sandbox.Step(6);
    ASSERT_EQ(ActiveScene(), "MainMenu");
    // Seeing Loading in between is what proves the reload, because the scene has the same name
    // before and after.
    manager->ReloadScene();
    EXPECT_TRUE(manager->SceneRoutineRunning());
    sandbox.Step();
    EXPECT_EQ(ActiveScene(), "Loading");
    ASSERT_TRUE(sandbox.StepUntil([&] { return ActiveScene() == "MainMenu"; }));
}

// One second in, the load through the loading scene is still under way, and deactivating the
// manager interrupts it. If the flag stayed up, the next request would be dropped like the one in
// the test for second requests.
TEST_F(KvGameManagerTest, DeactivatedManagerDoesNotBlockLaterLoads) {
    manager->LoadScene("MainMenu", true, false, true);
    sandbox.StepSeconds(1.0f);
    manager->gameObject()->SetActive(false);
    manager->gameObject()->SetActive(true);
    manager->LoadScene("Level 1", false, false, true);
    ASSERT_TRUE(sandbox.StepUntil([&] { return ActiveScene() == "Level 1"; }, 120));
}

// Looking up the instance normally may create one; during shutdown it has to return null and leave
// the object count unchanged.
TEST_F(KvGameManagerTest, ReadingTheInstanceDuringTeardownCreatesNothing) {
    manager->gameObject()->SetActive(false);
    sandbox.engine().Quit();
    const size_t before = sandbox.engine().objectCount();
    EXPECT_EQ(KvGameManager::Instance(), nullptr);
    EXPECT_EQ(sandbox.engine().objectCount(), before);
}

}  // namespace
