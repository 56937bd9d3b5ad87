// The first play's task side: the tutorial task alone while the task manager is held back, the
// tutorial's own 2X that pays a bonus and hands over, and the stored flag that makes it happen once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "progression/tasks/Task.h"
#include "progression/tasks/TaskCompleteButtons.h"
#include "progression/tasks/TaskEvent.h"
#include "progression/tasks/TaskFirstShow.h"
#include "progression/tasks/TasksManager.h"
#include "progression/tutorial/TaskComplete2XValueTutorialButton.h"
#include "progression/tutorial/TaskTutorial.h"
#include "services/economy/PlayerPrefManager.h"
#include "support/Sandbox.h"
#include "tests/world/player/RecordProbe.h"
#include "world/rareitems/RareItemsManagerEvent.h"

namespace {

using engine::SceneObject;

// Four tasks under a manager that the scene holds back, as the house does, a tutorial task of its
// own paying 20 fish, the reward pop-up and the two 2X buttons.
const char* kScene = R"({"objects": [
  {"name": "Tasks", "active": false,
   "components": [{"type": "TasksManager", "taskIndicatorColors": ["#FF0000", "#00FF00", "#0000FF", "#FFFF00"]}],
   "children": [
     {"name": "Painting", "components": [{"type": "TaskPaintingTouch", "taskItems": [{"ref": "Items/A"}]}]},
     {"name": "Fridge", "components": [{"type": "TaskFridgeClimb", "taskItems": [{"ref": "Items/B"}]}]},
     {"name": "Balloons", "components": [{"type": "TaskBalloonPop", "taskItems": [{"ref": "Items/C"}]}]},
     {"name": "Books", "components": [{"type": "TaskBookDrop", "taskItems": [{"ref": "Items/D"}]}]}]},
  {"name": "Items", "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}, {"name": "Yarn"}]},
  {"name": "TutorialTask",
   "components": [{"type": "TaskPillowDrop", "taskItems": [{"ref": "Items/Yarn"}],
                   "taskData": {"instructions": "Throw it", "rewardAmount": 20}}]},
  {"name": "Panel", "components": [{"type": "TaskCompletePanel"}]},
  {"name": "Tutorial",
   "components": [{"type": "TaskTutorial", "tasksManager": {"ref": "Tasks"},
                   "taskCompletePanel": {"ref": "Panel", "component": "TaskCompletePanel"},
                   "tutorialTask": {"ref": "TutorialTask", "component": "TaskPillowDrop"},
                   "indicatorsColor": "#FFC040"}]},
  {"name": "Tutorial2X", "components": [{"type": "Button"}, {"type": "TaskComplete2XValueTutorialButton"}]},
  {"name": "Normal2X", "components": [{"type": "Button"}, {"type": "TaskComplete2XValueButton"}]}
]})";

// One launch of the game on the scene above.
struct House {
    explicit House(engine::test::SandboxOptions options = {}) : sandbox(options) {}

    // Kept apart from the constructor so that a test can attach its probes first and also catch
    // the events sent while the scene loads.
    void Start() {
        sandbox.LoadSceneJson(kScene, "House");
        sandbox.Step(2);
    }
    static Task* TutorialTask() { return SceneObject::Find("TutorialTask")->GetComponent<Task>(); }
    // Find only sees active objects; the held-back manager is reached through the scene's roots.
    static SceneObject* Tasks() {
        // "Items" serves only as an active object through which the scene can be reached.
        for (SceneObject* root : SceneObject::Find("Items")->scene()->GetRootGameObjects())
            if (root->name() == "Tasks") return root;
        return nullptr;
    }
    // Zero when the manager is missing or held back, so callers can compare the count on any frame
    // without checking first.
    static size_t ActiveTasks() {
        SceneObject* tasks = Tasks();
        return tasks && tasks->activeSelf() ? tasks->GetComponent<TasksManager>()->ActiveTasks().size() : 0;
    }
    // Invokes the click directly, without a screen position. What covers the button plays no part
    // here.
    static void Press(const char* name) {
        SceneObject::Find(name)->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // A single UpdateTask is enough to finish this task. The step lets the rest of the scene
    // respond.
    void FinishTutorialTask() {
        TutorialTask()->UpdateTask();
        sandbox.Step();
    }
    // What the tutorial task's bar does once it has shrunk away.
    void BarLeaves() {
        // Sending the request by hand lets a test choose whether the bar leaves before or after
        // the 2X press.
        TaskEvent::AssignNewTask();
        sandbox.Step();
    }

    engine::test::Sandbox sandbox;
};

class TutorialTaskTest : public ::testing::Test {
protected:
    House house;
};

TEST_F(TutorialTaskTest, TheFirstPlayRunsOnlyTheTutorialTaskWithItsMusic) {
    // Both probes must exist before Start, because the task and the music are set during the first
    // frames.
    RecordProbe<TaskEvent> tasks;
    RecordProbe<KvSoundManagerEvent> sounds;
    house.Start();
    EXPECT_FALSE(house.Tasks()->activeSelf()) << "the manager is held back";
    EXPECT_TRUE(house.TutorialTask()->HasTaskStarted());
    // Exactly one task was set. A running manager would have added its own.
    EXPECT_EQ(tasks.Count(TaskEvents::OnTaskSet), 1);
    EXPECT_EQ(sounds.Count(KvSoundManagerEvents::ChangeBgMusic), 1);
    EXPECT_TRUE(TaskTutorial::CanShowTaskTutorial());
}

TEST_F(TutorialTaskTest, FinishingTheTutorialTaskPaysItAndSwitchesItsIndicatorsOff) {
    house.Start();
    // Attached after Start, so it holds only what finishing the task sends.
    RecordProbe<TaskEvent> tasks;
    house.FinishTutorialTask();
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 20);
    ASSERT_EQ(tasks.Count(TaskEvents::OnSetTaskIndicators), 1);
    EXPECT_FALSE(tasks.records.back().IndBoolValue);
    EXPECT_EQ(PlayerPrefManager::TaskStatus(TaskIds::PillowDrop, false, 0), 0)
        << "not stored: no manager ran";
    // The ordinary 2X must leave the hand-over alone, or the manager would start without the
    // tutorial having been ended.
    house.Press("Normal2X");
    EXPECT_FALSE(house.Tasks()->activeSelf()) << "only the tutorial's own 2X leads on";
}

// The tutorial task's bar asks for the next task 0.8 s after the task is done. A press before that
// must not start the manager yet, or its three tasks and the bar's request would make four.
struct PressCase {
    // One order of the two events that the hand-over waits for: the bar leaving and the press.
    const char* name;
    bool barGoneFirst;
};

class TutorialHandOver : public TutorialTaskTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(TutorialHandOver, TheTutorial2XPaysFiveStartsThreeTasksAndNeverFour) {
    house.Start();
    house.FinishTutorialTask();
    // Attached after the task was finished, so the pause sent with the pop-up is not in the
    // records. The single event expected below is the one that lets the offers resume.
    RecordProbe<RareItemsManagerEvent> offers;
    if (GetParam().barGoneFirst) house.BarLeaves();
    house.Press("Tutorial2X");
    house.sandbox.Step();
    // 20 for the tutorial task and 5 for the tutorial's 2X. The bonus and the flag are checked in
    // both orders, so neither waits for the bar to leave.
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 25);
    EXPECT_EQ(engine::Prefs::GetInt(kTaskTutorialKey), 1);
    ASSERT_EQ(offers.Count(RareItemsManagerEvents::SetCanShowPanel), 1)
        << "the pop-up's pause of the offers ends";
    EXPECT_TRUE(offers.records.front().CanShowPanel);
    if (!GetParam().barGoneFirst) {
        EXPECT_FALSE(house.Tasks()->activeSelf()) << "held until the tutorial's bar has gone";
        // With the press already made, the bar's request is now what releases the manager.
        house.BarLeaves();
    }
    // Checked on each frame, since a fourth task that appeared only briefly would escape a single
    // count at the end.
    for (int frame = 0; frame < 120; ++frame) {
        house.sandbox.Step();
        ASSERT_LE(house.ActiveTasks(), 3u) << "frame " << frame;
    }
    EXPECT_EQ(house.ActiveTasks(), 3u);
    EXPECT_EQ(SceneObject::Find("Tutorial"), nullptr) << "the tutorial removed itself";
    // The button outlives the tutorial object, so a repeated press is possible and must not pay
    // the 5 again.
    house.Press("Tutorial2X");
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 25) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialHandOver,
                         ::testing::Values(PressCase{"PressAfterTheBarLeft", true},
                                           PressCase{"PressWhileTheBarShrinks", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two launches on one data folder: the tutorial runs again only while its 2X was never pressed.
struct LaunchCase {
    // Whether the first launch gets as far as pressing the tutorial's 2X.
    const char* name;
    bool pressed;
};

// Uses no shared House, because each case needs two of them, one after the other, on the same
// folder.
class TutorialRelaunch : public ::testing::TestWithParam<LaunchCase> {
protected:
    void SetUp() override {
        // The case name and the process id keep parallel runs out of each other's folder. Clearing
        // it first removes what an earlier run with the same id may have left, since a stored flag
        // would change the outcome.
        dir = std::filesystem::temp_directory_path() /
              ("tutorial_relaunch_" + std::string(GetParam().name) + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    // Runs after the test body has ended, so both houses are gone before their folder is deleted.
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
};

// Options that make a sandbox keep its data in the given folder, which is the one thing the two
// launches share.
engine::test::SandboxOptions OnFolder(const std::filesystem::path& dir) {
    engine::test::SandboxOptions o;
    o.dataDir = dir.string();
    return o;
}

TEST_P(TutorialRelaunch, ASecondLaunchSkipsTheTutorialOnlyOnceItWasFinished) {
    {
        // The inner scope ends the first launch completely before the second begins. What the
        // second one knows can then only come from the folder.
        House first(OnFolder(dir));
        first.Start();
        first.FinishTutorialTask();
        if (GetParam().pressed) {
            first.BarLeaves();
            first.Press("Tutorial2X");
        }
        first.sandbox.Step(2);
    }
    House second(OnFolder(dir));
    // Created after the second house and before its Start, so the counts below belong to the
    // second launch alone.
    RecordProbe<TaskEvent> tasks;
    RecordProbe<KvSoundManagerEvent> sounds;
    second.Start();
    if (GetParam().pressed) {
        EXPECT_EQ(SceneObject::Find("Tutorial"), nullptr);
        EXPECT_FALSE(House::TutorialTask()->HasTaskStarted());
        EXPECT_EQ(House::ActiveTasks(), 3u) << "the manager runs from the start";
        EXPECT_EQ(sounds.Count(KvSoundManagerEvents::ChangeBgMusic), 1)
            << "the play music comes from the manager";
        // The 20 and the 5 of the first launch were read back, and nothing was paid on top.
        EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 25);
    } else {
        EXPECT_TRUE(House::TutorialTask()->HasTaskStarted()) << "the tutorial runs again";
        EXPECT_EQ(tasks.Count(TaskEvents::OnTaskSet), 1);
        second.FinishTutorialTask();
        // The first launch's 20 was kept although the tutorial was left unfinished, and the
        // repeated task adds another 20.
        EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 40) << "and its task pays again";
    }
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialRelaunch,
                         ::testing::Values(LaunchCase{"Finished", true},
                                           LaunchCase{"LeftBeforeThe2X", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
