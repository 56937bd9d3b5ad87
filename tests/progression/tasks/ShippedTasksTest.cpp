/*
 * Checks the task list of the shipped house from the props up to the bars on the screen. The
 * fixture enters the level as a player past the tutorial and finds the manager, the panel and the
 * cat. Tests then set off pranks by pushing props, moving the cat or calling a prop's own handler,
 * and count the TaskEvent records that follow. A table runs one prank per entry, while separate
 * tests cover the opening list, the change to the next task and assigning a task a second time.
 * Time must be stepped after each prank, since falls, hits and bar animations take frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/object/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/ui/Text.h"
#include "engine/input/InputModule.h"

#include "progression/tasks/PrankTasks.h"
#include "progression/tasks/TaskBarUI.h"
#include "progression/tasks/TaskEvent.h"
#include "progression/tasks/TasksManager.h"
#include "progression/tasks/TasksPanel.h"
#include "services/economy/PlayerPrefManager.h"
#include "support/FirstPlay.h"
#include "support/Sandbox.h"
#include "tests/world/player/RecordProbe.h"
#include "world/props/ItemPhysics.h"
#include "world/props/Poppable.h"
#include "world/props/TvRemoteButton.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// The shipped house with its task list, as a player who has done the tutorial enters it.
class ShippedTasks : public ::testing::Test {
public:
    void SetUp() override {
        // Has to come before the load, so that the level already starts in the state after the
        // tutorial.
        engine::test::SkipFirstPlayTutorial();
        sandbox.engine().scenes().LoadNow("Level 1");
        sandbox.Step(3);
        manager = SceneObject::Find("Tasks")->GetComponent<TasksManager>();
        panel = SceneObject::Find("TaskHud/Panel")->GetComponent<TasksPanel>();
        cat = SceneObject::Find("Cat");
    }

    template <class T>
    T* At(const std::string& path) {
        // Gives null both for a missing object and for one without the component, and reports
        // nothing itself.
        SceneObject* obj = SceneObject::Find(path);
        return obj ? obj->GetComponent<T>() : nullptr;
    }

    // Keeps the manager's order, so comparisons with a list check the sequence as well as the
    // members.
    std::vector<TaskIds> ActiveIds() const {
        std::vector<TaskIds> ids;
        for (Task* t : manager->ActiveTasks()) ids.push_back(t->TaskId());
        return ids;
    }

    TaskBarUI* BarOf(TaskIds id) const {
        // A slot in the panel can be empty and is passed over. Null means that no bar shows the
        // task.
        for (auto& bar : panel->bars())
            if (bar && bar->TaskId() == id) return bar.get();
        return nullptr;
    }

    void Fling(const std::string& path, Vector3 from, Vector3 direction, float speed) {
        SceneObject* prop = SceneObject::Find(path);
        ASSERT_NE(prop, nullptr) << path;
        // The prop is first moved to a known spot, so its flight does not depend on where it lies
        // in the house.
        prop->transform()->SetPosition(from);
        prop->GetComponent<ItemPhysics>()->ApplyForce(direction, speed, 1.0f);
    }

    // The velocity is always overwritten, by default with zero, so an earlier fall does not carry
    // on from the new place.
    void PutCat(Vector3 at, Vector3 velocity = {}) {
        cat->transform()->SetPosition(at);
        cat->GetComponent<engine::RigidBody>()->SetVelocity(velocity);
    }

    // Open to outside code because the prank functions in the table receive the fixture and step
    // it themselves.
    engine::test::Sandbox sandbox;
    TasksManager* manager = nullptr;
    TasksPanel* panel = nullptr;
    SceneObject* cat = nullptr;
};

TEST_F(ShippedTasks, EnteringTheHouseShowsTheFirstThreeTasksOnThreeBars) {
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(ActiveIds(), (std::vector<TaskIds>{TaskIds::BalloonPop, TaskIds::BookDrop, TaskIds::PaintingTouch}));
    for (TaskIds id : ActiveIds()) {
        TaskBarUI* bar = BarOf(id);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
    }
    TaskBarUI* balloons = BarOf(TaskIds::BalloonPop);
    EXPECT_EQ(balloons->instructionsText->text(), "Pop the balloons");
    // No balloon has been popped yet; three are needed, one for each balloon the next test pops.
    EXPECT_EQ(balloons->stepCounterText->text(), "0/3");
    EXPECT_EQ(balloons->rewardAmountText->text(), "30");
}

TEST_F(ShippedTasks, PoppingEveryBalloonFinishesTheTaskStoresItAndBringsTheNextOne) {
    RecordProbe<TaskEvent> records;
    for (int i = 0; i < 3; ++i) {
        // Calls the balloon's attack handler directly, with a frame after each so that the three
        // pops arrive one by one.
        At<Poppable>("TaskProps/Balloon" + std::to_string(i))->OnAttack({0, 0, 1}, 1.0f);
        sandbox.Step();
    }
    EXPECT_EQ(records.Count(TaskEvents::OnTaskUpdate), 3);
    EXPECT_EQ(records.Count(TaskEvents::OnTaskComplete), 1);
    // The result is stored at once, without waiting for the bar to leave the screen.
    EXPECT_EQ(PlayerPrefManager::TaskStatus(TaskIds::BalloonPop, false, 0), 1);
    sandbox.StepSeconds(0.7f);
    // The finished task has left the active list by now, but its replacement is held back until
    // the bar has gone.
    EXPECT_EQ(ActiveIds().size(), 2u) << "the bar is still shrinking";
    sandbox.StepSeconds(0.3f);
    // The two remaining tasks move up and the new one joins at the end, here within 1 s of the
    // last pop.
    EXPECT_EQ(ActiveIds(), (std::vector<TaskIds>{TaskIds::BookDrop, TaskIds::PaintingTouch, TaskIds::FridgeClimb}));
    EXPECT_EQ(panel->bars().back()->TaskId(), TaskIds::FridgeClimb) << "the new task shows on the bottom bar";
}

// Each prank done the way a player does it, on the shipped props.
struct Prank {
    // Name of the task object below "Tasks", and also the first part of the test's name.
    const char* task;
    std::function<void(ShippedTasks&)> doIt;
    int steps;  // reports expected
};

class ShippedPrank : public ShippedTasks, public ::testing::WithParamInterface<Prank> {};

TEST_P(ShippedPrank, CountsWhenDone) {
    const Prank& p = GetParam();
    Task* task = At<Task>(std::string("Tasks/") + p.task);
    ASSERT_NE(task, nullptr);
    // Just three tasks are active when the house is entered, so the others are assigned by hand.
    // One that is already running is left as it is.
    if (!task->HasTaskStarted()) task->SetTask(engine::Color::white());
    // Created after the assignment, so nothing raised by SetTask is counted as a report of the
    // prank.
    RecordProbe<TaskEvent> records;
    p.doIt(*this);
    // A task with steps reports each one as an update, so its completion is left out to avoid
    // counting the last step twice. A task without steps has its completion counted as well.
    const int reports = records.Count(TaskEvents::OnTaskUpdate) +
                        (task->taskData.hasStepCount ? 0 : records.Count(TaskEvents::OnTaskComplete));
    EXPECT_EQ(reports, p.steps) << p.task;
}

// BookDrop appears twice, so the index is added to each name, giving BookDrop0 and BookDrop1; the
// test library requires unique names.
INSTANTIATE_TEST_SUITE_P(
    Shipped, ShippedPrank,
    ::testing::Values(
        Prank{"BookDrop",
              [](ShippedTasks& t) {
                  // Pushed from a height of 2.2 and given 1.5 s, enough to reach the floor.
                  t.Fling("TaskProps/ShelfBook0", {-9.2f, 2.2f, -3.4f}, {1, 0, 0}, 2.0f);
                  t.sandbox.StepSeconds(1.5f);
              },
              1},
        Prank{"BookDrop",  // a book landing on the coffee table is not on the floor yet
              [](ShippedTasks& t) {
                  t.Fling("TaskProps/ShelfBook1", {-6.0f, 0.9f, -4.0f}, {0, -1, 0}, 0.5f);
                  t.sandbox.StepSeconds(1.0f);
              },
              0},
        Prank{"PillowDrop",
              [](ShippedTasks& t) {
                  t.Fling("TaskProps/Pillow0", {-6.9f, 1.0f, -5.4f}, {0, 0, 1}, 2.0f);
                  t.sandbox.StepSeconds(1.5f);
              },
              1},
        Prank{"BottleBreak",
              [](ShippedTasks& t) {
                  // Pushed at 25 where the book and the pillow get 2, because this task counts a
                  // break and not a mere fall.
                  t.Fling("TaskProps/Bottle0", {5.0f, 1.2f, -6.0f}, {0, 0, -1}, 25.0f);
                  t.sandbox.StepSeconds(1.0f);
              },
              1},
        Prank{"PlateBreak",
              [](ShippedTasks& t) {
                  t.Fling("TaskProps/DinnerPlate0", {8.0f, 1.2f, -3.0f}, {1, 0, 0}, 25.0f);
                  t.sandbox.StepSeconds(1.0f);
              },
              1},
        Prank{"PaintingTouch",
              [](ShippedTasks& t) {
                  // Walk into it, as the cat faces it from the room.
                  t.PutCat({-7.5f, 0.6f, -1.4f});
                  auto& input = t.sandbox.engine().Module<engine::InputModule>();
                  input.SetVirtualAxis("Vertical", 1.0f);
                  t.sandbox.StepSeconds(1.2f);
                  // Released again, as the axis holds its value until it is set anew and the cat
                  // would walk on.
                  input.SetVirtualAxis("Vertical", 0.0f);
              },
              1},
        Prank{"FridgeClimb",
              [](ShippedTasks& t) {
                  // Set down from above, with half a second to come to rest on top.
                  t.PutCat({9.3f, 2.4f, -6.8f});
                  t.sandbox.StepSeconds(0.5f);
              },
              1},
        Prank{"DartPlay",
              [](ShippedTasks& t) {
                  // The assignment clears the board, which takes darts again two seconds later.
                  t.sandbox.StepSeconds(2.1f);
                  SceneObject* dart = SceneObject::Find("Household/Dart0");
                  // Turned to a fixed pose before the throw along the z axis, so the hit does not
                  // depend on how the dart was lying.
                  dart->transform()->SetRotation(engine::Quaternion::identity());
                  t.Fling("Household/Dart0", {-3.0f, 1.45f, 6.3f}, {0, 0, 1}, 8.0f);
                  t.sandbox.StepSeconds(1.0f);
              },
              1},
        Prank{"BasketBallPlay",
              [](ShippedTasks& t) {
                  Vector3 rim = SceneObject::Find("Household/Hoop/RimPoint")->transform()->position();
                  // Dropped from half a unit above the rim with hardly any push, so it falls
                  // straight through.
                  t.Fling("Household/Basketball", rim + Vector3{0, 0.5f, 0}, {0, -1, 0}, 0.1f);
                  t.sandbox.StepSeconds(1.0f);
              },
              1},
        Prank{"TvChannelOn",
              [](ShippedTasks& t) {
                  // Power on (a random channel), then step until channel 3 shows.
                  t.At<TvRemotePowerButton>("Household/Remote/PowerButton")->OnInteract();
                  // The first channel is random, so the number of presses needed is not known.
                  // Four are made, and the task must still report just once.
                  for (int i = 0; i < 4; ++i) {
                      t.sandbox.StepSeconds(0.5f);
                      t.At<TvRemoteChannelButton>("Household/Remote/ChannelButton")->OnInteract();
                  }
                  t.sandbox.StepSeconds(0.5f);
              },
              1}),
    [](const auto& info) { return std::string(info.param.task) + std::to_string(info.index); });

TEST_F(ShippedTasks, ReassigningPutsBrokenAndPoppedItemsBackAndArmsEveryOne) {
    auto* bottles = At<TaskBottleBreak>("Tasks/BottleBreak");
    bottles->SetTask(engine::Color::white());
    Fling("TaskProps/Bottle0", {5.0f, 1.2f, -6.0f}, {0, 0, -1}, 25.0f);
    sandbox.StepSeconds(1.0f);
    // Ends the round by hand after one broken bottle, leaving Bottle1 whole for the next one.
    bottles->CompleteTask();
    ASSERT_FALSE(SceneObject::Find("TaskProps/Bottle0")) << "the broken bottle is gone";

    // Created after the first round, so the bottle broken there is not in the count.
    RecordProbe<TaskEvent> records;
    bottles->SetTask(engine::Color::white());
    // Looked up anew, because the object from the first round no longer exists.
    SceneObject* whole = SceneObject::Find("TaskProps/Bottle0");
    ASSERT_NE(whole, nullptr) << "back whole at its point";
    // The unbroken bottle of the last round counts too.
    Fling("TaskProps/Bottle1", {5.6f, 1.2f, -6.0f}, {0, 0, -1}, 25.0f);
    sandbox.StepSeconds(1.0f);
    // One report, from Bottle1: putting the other bottle back must not count as a step.
    EXPECT_EQ(records.Count(TaskEvents::OnTaskUpdate), 1);
}

}  // namespace
