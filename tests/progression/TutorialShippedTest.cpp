// The first play of the shipped "Level 1", walked through as a new player does it: the prompts at each
// milestone, the view turns, the yarn-ball task, the tutorial's own 2X and the three tasks after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "progression/tasks/Task.h"
#include "progression/tasks/TaskCompleteButtons.h"
#include "progression/tasks/TaskEvent.h"
#include "progression/tasks/TaskFirstShow.h"
#include "progression/tasks/TasksManager.h"
#include "progression/tutorial/TaskComplete2XValueTutorialButton.h"
#include "services/economy/PlayerPrefManager.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"
#include "tests/world/player/RecordProbe.h"
#include "world/player/PlayerInteractions.h"
#include "world/props/Pickable.h"
#include "world/rareitems/RareItemsManagerEvent.h"

namespace {

using engine::SceneObject;

class TutorialShippedTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1920, 1080);
        sandbox.StartRun("Level 1");
        sandbox.Step(2);
    }

    engine::InputModule& input() { return sandbox.engine().Module<engine::InputModule>(); }

    // Also finds objects the scene holds inactive.
    static SceneObject* Find(const std::string& path) {
        const size_t slash = path.find('/');
        const std::string root = path.substr(0, slash);
        for (SceneObject* obj : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
            if (obj->name() != root) continue;
            if (slash == std::string::npos) return obj;
            engine::Transform* child = obj->transform()->Find(path.substr(slash + 1));
            return child ? child->gameObject() : nullptr;
        }
        return nullptr;
    }
    static bool Shown(const std::string& path) {
        SceneObject* obj = Find(path);
        return obj && obj->activeInHierarchy();
    }
    static std::vector<TaskIds> ActiveIds() {
        std::vector<TaskIds> ids;
        SceneObject* tasks = Find("Tasks");
        if (!tasks || !tasks->activeInHierarchy()) return ids;
        for (Task* t : tasks->GetComponent<TasksManager>()->ActiveTasks()) ids.push_back(t->TaskId());
        return ids;
    }
    static PlayerInteractions* Cat() { return Find("Cat")->GetComponent<PlayerInteractions>(); }

    // A press of an on-screen action button for one frame.
    void PressButton(const std::string& name) {
        input().SetVirtualButton(name, true);
        sandbox.Step();
        input().SetVirtualButton(name, false);
        sandbox.Step();
    }
    // Drags on the look pad: `degrees` of turn at one degree per frame and unit.
    void TurnBy(float degrees) {
        const int frames = 20;
        input().SetVirtualAxis("Mouse X", degrees / frames);
        sandbox.Step(frames);
        input().SetVirtualAxis("Mouse X", 0.0f);
        sandbox.StepSeconds(0.5f);
    }

    engine::test::Sandbox sandbox;
};

TEST_F(TutorialShippedTest, ANewPlayerIsWalkedThroughMovingGrabbingThrowingAndTheFirstReward) {
    RecordProbe<TaskEvent> tasks;
    RecordProbe<RareItemsManagerEvent> offers;
    ASSERT_NE(Find("Tasks"), nullptr);
    EXPECT_FALSE(Find("Tasks")->activeSelf()) << "the task manager waits for the tutorial";
    Task* tutorialTask = Find("TutorialTask")->GetComponent<Task>();
    ASSERT_TRUE(tutorialTask->HasTaskStarted());
    EXPECT_TRUE(ActiveIds().empty());

    // Start: the move-or-look prompt after half a second.
    EXPECT_FALSE(Shown("TutorialHud/Prompts/Move"));
    sandbox.StepSeconds(0.6f);
    EXPECT_TRUE(Shown("TutorialHud/Prompts/Move"));

    // The first look hides it and turns the view round to the yarn ball on the sofa behind the cat.
    TurnBy(2.0f);
    EXPECT_FALSE(Shown("TutorialHud/Prompts/Move"));
    sandbox.StepSeconds(0.8f);
    EXPECT_TRUE(Shown("TutorialHud/Prompts/Pick")) << "after the turn";
    SceneObject* yarn = Find("TutorialProps/YarnBall");
    const engine::Transform* eye = Find("Cat/Camera")->transform();
    const engine::Vector3 toYarn = (yarn->transform()->position() - eye->position()).normalized();
    EXPECT_GT(engine::Vector3::Dot(eye->forward(), toYarn), 0.98f) << "the view faces the yarn ball";

    // Grab it: the throw prompt takes over.
    PressButton("Interact");
    ASSERT_TRUE(sandbox.StepUntil([&] { return Cat()->heldItem() == yarn->GetComponent<Pickable>(); }, 120));
    sandbox.StepSeconds(0.3f);
    EXPECT_FALSE(Shown("TutorialHud/Prompts/Pick"));
    EXPECT_TRUE(Shown("TutorialHud/Prompts/Throw"));

    // Turn to the open room and throw it onto the floor.
    TurnBy(180.0f);
    PressButton("Throw");
    ASSERT_TRUE(sandbox.StepUntil([&] { return tasks.Count(TaskEvents::OnTaskComplete) == 1; }, 600))
        << "the yarn ball reached the floor";
    EXPECT_FALSE(Shown("TutorialHud/Prompts/Throw"));
    EXPECT_EQ(tasks.records.back().TaskId, TaskIds::PillowDrop);

    // The reward pop-up pays the tutorial task at once, and only the tutorial's 2X leads on.
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 20);
    sandbox.StepSeconds(1.0f);
    EXPECT_EQ(Find("Rewards/TaskComplete/Content/Box/Reward/Amount")->GetComponent<engine::Text>()->text(),
              "+20");
    EXPECT_TRUE(Shown("TutorialHud/Reward"));
    EXPECT_FALSE(Shown("TutorialHud/Prompts")) << "no prompt over the pop-up";
    RecordProbe<KvUIButtonEvent> presses;
    auto* pause = Find("Menus/Pause")->GetComponent<engine::Image>();
    engine::test::TapAt(sandbox, engine::test::ScreenCentre(*pause));
    EXPECT_TRUE(presses.records.empty()) << "nothing but the tutorial's 2X takes a tap now";
    EXPECT_TRUE(ActiveIds().empty());

    // It covers the pop-up's own Claim and 2X, which would close the pop-up and strand the tutorial.
    auto* claim = Find("Rewards/TaskComplete/Content/Box/Claim")->GetComponent<engine::Image>();
    engine::test::TapAt(sandbox, engine::test::ScreenCentre(*claim));
    ASSERT_EQ(presses.records.size(), 1u);
    EXPECT_NE(dynamic_cast<TaskComplete2XValueTutorialButton*>(presses.records[0].ButtonType.get()), nullptr);
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 25) << "the tutorial task's 20 and the tutorial's 5";
    EXPECT_EQ(engine::Prefs::GetInt(kTaskTutorialKey), 1);
    ASSERT_EQ(offers.Count(RareItemsManagerEvents::SetCanShowPanel), 2) << "paused by the pop-up, then resumed";
    EXPECT_FALSE(offers.records.front().CanShowPanel);
    EXPECT_TRUE(offers.records.back().CanShowPanel) << "the rare-item offers resume";
    EXPECT_FALSE(Shown("TutorialHud/Reward"));

    // The normal three tasks follow, never a fourth; the view turns back and the tutorial is gone.
    for (int frame = 0; frame < 150; ++frame) {
        sandbox.Step();
        ASSERT_LE(ActiveIds().size(), 3u) << "frame " << frame;
    }
    EXPECT_EQ(ActiveIds(),
              (std::vector<TaskIds>{TaskIds::BalloonPop, TaskIds::BookDrop, TaskIds::PaintingTouch}));
    EXPECT_EQ(Find("Tutorial"), nullptr);
    EXPECT_EQ(Find("ControlsTutorial"), nullptr);
    EXPECT_FALSE(Shown("TutorialHud"));
    EXPECT_FALSE(Shown("Rewards/TaskComplete/Content/Box/Claim")) << "the pop-up closed";
}

TEST_F(TutorialShippedTest, ANextVisitToTheHouseHasNoTutorial) {
    engine::Prefs::SetInt(kTaskTutorialKey, 1);
    sandbox.engine().scenes().LoadNow("Level 1");
    sandbox.Step(2);
    EXPECT_EQ(Find("Tutorial"), nullptr);
    EXPECT_EQ(Find("ControlsTutorial"), nullptr);
    EXPECT_EQ(ActiveIds(),
              (std::vector<TaskIds>{TaskIds::BalloonPop, TaskIds::BookDrop, TaskIds::PaintingTouch}));
    EXPECT_FALSE(Find("TutorialTask")->GetComponent<Task>()->HasTaskStarted());
    sandbox.StepSeconds(1.0f);
    EXPECT_FALSE(Shown("TutorialHud/Prompts/Move"));
}

}  // namespace
