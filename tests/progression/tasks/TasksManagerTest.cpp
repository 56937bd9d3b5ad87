/*
 * Runs a TasksManager over tasks made in code and checks which ones it keeps active, how it
 * replaces finished ones and what events they send. The fixture keeps its own list of the tasks in
 * creation order, so an active set can be compared as plain indices. A test builds the tasks, then
 * completes one directly or reports through its item. Completing takes a task off the active list,
 * and a separate request event brings in the next. Tests that count events start a RecordProbe
 * before building, so the first assignments are recorded too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "progression/tasks/PrankTasks.h"
#include "progression/tasks/TaskEvent.h"
#include "progression/tasks/TasksManager.h"
#include "services/economy/PlayerPrefManager.h"
#include "support/Sandbox.h"
#include "tests/world/player/RecordProbe.h"

namespace {

// A manager with `count` one-item tasks built in code, in hierarchy order; no scene content.
class TasksManagerTest : public ::testing::Test {
protected:
    // Tasks of different kinds, so each has its own id.
    static Task* MakeTask(int i, engine::SceneObject* obj) {
        // Six distinct kinds are available. Index 5 and anything above it give a TaskPillowDrop,
        // so a Build of more than 6 would hold two tasks with the same id.
        switch (i) {
            case 0: return obj->AddComponent<TaskBalloonPop>();
            case 1: return obj->AddComponent<TaskBookDrop>();
            case 2: return obj->AddComponent<TaskPaintingTouch>();
            case 3: return obj->AddComponent<TaskFridgeClimb>();
            case 4: return obj->AddComponent<TaskBottleBreak>();
            default: return obj->AddComponent<TaskPillowDrop>();
        }
    }

    void Build(int count, int steps = 0) {
        engine::SceneObject* root = sandbox.Create("Tasks");
        for (int i = 0; i < count; ++i) {
            engine::SceneObject* item = sandbox.Create("Item" + std::to_string(i));
            Task* task = MakeTask(i, sandbox.Create("Task" + std::to_string(i), root->transform()));
            task->taskItems.emplace_back(item);
            task->taskData.instructions = "task " + std::to_string(i);
            task->taskData.hasStepCount = steps > 0;
            task->taskData.totalSteps = steps;
            tasks.push_back(task);
        }
        // The manager goes on the root once its task children exist. Four colours for three active
        // tasks leave one spare for a replacement.
        manager = root->AddComponent<TasksManager>();
        manager->taskIndicatorColors = {engine::Color::red(), engine::Color::green(), engine::Color::blue(),
                                        engine::Color::white()};
        sandbox.Step();
    }

    std::vector<int> Active() const {
        std::vector<int> out;
        // A task is named by its position in tasks; one that Build did not make would come out as
        // tasks.size().
        for (Task* t : manager->ActiveTasks())
            out.push_back(static_cast<int>(std::find(tasks.begin(), tasks.end(), t) - tasks.begin()));
        return out;
    }

    // One report from the task's item, as its detector sends it.
    void Report(int i) { tasks[static_cast<size_t>(i)]->Items().front()->UpdateTask(); }

    // Completes task i and lets its bar's shrink ask for the next one.
    void Finish(int i) {
        // The two calls have separate effects: after CompleteTask alone the active list is one
        // shorter, and the event then adds one task.
        tasks[static_cast<size_t>(i)]->CompleteTask();
        TaskEvent::AssignNewTask();
    }

    engine::test::Sandbox sandbox;
    std::vector<Task*> tasks;
    TasksManager* manager = nullptr;
};

TEST_F(TasksManagerTest, AFreshInstallMeetsEveryTaskInHierarchyOrderBeforeAnyRepeats) {
    Build(5);
    EXPECT_EQ(Active(), (std::vector<int>{0, 1, 2}));
    // The remaining tasks move up and the newcomer joins at the end: {0, 1, 2} loses 1 and gains
    // 3, then {0, 2, 3} loses 0 and gains 4. Task 1 does not return while 4 has not been active
    // yet.
    Finish(1);
    EXPECT_EQ(Active(), (std::vector<int>{0, 2, 3}));
    Finish(0);
    EXPECT_EQ(Active(), (std::vector<int>{2, 3, 4}));
    // With false the call reads the stored status; the next test passes true to write one.
    EXPECT_EQ(PlayerPrefManager::TaskStatus(TaskIds::BookDrop, false, 0), 1) << "completions are stored";
    EXPECT_EQ(PlayerPrefManager::TaskStatus(TaskIds::PaintingTouch, false, 0), 0);
}

TEST_F(TasksManagerTest, OnceEverythingIsFinishedARefillPicksAmongTheInactiveTasks) {
    // Stored before Build, so the manager starts with no unfinished task to prefer.
    for (TaskIds id : {TaskIds::BalloonPop, TaskIds::BookDrop, TaskIds::PaintingTouch, TaskIds::FridgeClimb,
                       TaskIds::BottleBreak})
        PlayerPrefManager::TaskStatus(id, true, 1);
    Build(5);
    for (int round = 0; round < 30; ++round) {
        std::vector<int> active = Active();
        ASSERT_EQ(active.size(), 3u);
        EXPECT_EQ(std::set<int>(active.begin(), active.end()).size(), 3u) << "no task is active twice";
        // round % 3 finishes the first, second and third place in turn, so a refill is checked
        // from each position. Which task comes in is left open.
        Finish(active[static_cast<size_t>(round % 3)]);
    }
}

TEST_F(TasksManagerTest, ActiveTasksNeverShareAColour) {
    // After the first round two of the three active tasks still wear the colour they got during
    // Build, so the probe must exist before it.
    RecordProbe<TaskEvent> records;
    Build(6);
    for (int round = 0; round < 12; ++round) {
        Finish(Active()[static_cast<size_t>(round % 3)]);
        std::vector<engine::Color> colours;
        for (Task* t : manager->ActiveTasks()) {
            // Searches backwards because a task can be set more than once in twelve rounds; its
            // latest OnTaskSet holds the colour it has now.
            auto last = std::find_if(records.records.rbegin(), records.records.rend(), [&](const TaskEvent& e) {
                return e.Event == TaskEvents::OnTaskSet && e.Task.get() == t;
            });
            ASSERT_NE(last, records.records.rend());
            colours.push_back(last->IndColor);
        }
        ASSERT_EQ(colours.size(), 3u);
        EXPECT_FALSE(colours[0] == colours[1]) << round;
        EXPECT_FALSE(colours[0] == colours[2]) << round;
        EXPECT_FALSE(colours[1] == colours[2]) << round;
    }
}

TEST_F(TasksManagerTest, StepsCountOncePerItemAndNothingCountsAfterCompletion) {
    RecordProbe<TaskEvent> records;
    Build(3, 3);
    Task* task = tasks[0];
    engine::SceneObject* second = sandbox.Create("Second");
    engine::SceneObject* third = sandbox.Create("Third");
    // Three distinct items are needed, since a repeated report from one item adds no step. The
    // task is then completed and set again, so the run under test starts at step 0 with the new
    // list.
    task->taskItems = {task->taskItems[0], engine::Ref<engine::SceneObject>(second), engine::Ref<engine::SceneObject>(third)};
    task->CompleteTask();
    task->SetTask(engine::Color::white());
    // Drops the events of the setup, whose own completion would otherwise raise the count below to
    // 2.
    records.records.clear();

    Report(0);
    Report(0);
    EXPECT_EQ(task->currentStep(), 1) << "a second report from the same item changes nothing";
    task->Items()[1]->UpdateTask();
    task->Items()[2]->UpdateTask();
    std::vector<int> steps;
    for (const TaskEvent& e : records.records)
        if (e.Event == TaskEvents::OnTaskUpdate) steps.push_back(e.CurrentStep);
    // The ignored second report sends no update either, or 1 would appear twice. The third item
    // brings both the update to 3 and the completion.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(records.Count(TaskEvents::OnTaskComplete), 1);
    EXPECT_FALSE(task->HasTaskStarted());
    task->UpdateTask();
    EXPECT_EQ(records.Count(TaskEvents::OnTaskComplete), 1) << "a late report finds the task done";
}

TEST_F(TasksManagerTest, ATaskWithoutStepsCompletesOnItsFirstReport) {
    RecordProbe<TaskEvent> records;
    Build(3);
    Report(2);
    EXPECT_EQ(records.Count(TaskEvents::OnTaskUpdate), 0);
    EXPECT_EQ(records.Count(TaskEvents::OnTaskComplete), 1);
}

TEST_F(TasksManagerTest, OnlyTheOldestTaskLightsItsIndicatorsByItself) {
    RecordProbe<TaskEvent> records;
    Build(4);
    sandbox.StepSeconds(0.6f);
    int litCount = 0;
    for (const TaskEvent& e : records.records)
        if (e.Event == TaskEvents::OnSetTaskIndicators && e.IndBoolValue) ++litCount;
    // Three tasks are set at the start, so a count of 1 shows that the other two stay unlit.
    EXPECT_EQ(litCount, 1);
}

TEST_F(TasksManagerTest, ACompletionNoActiveTaskMatchesAndAnEmptyListAreHarmless) {
    Build(3);
    // The last active task finishes before the first-indicator call comes due.
    for (int i = 0; i < 3; ++i) tasks[static_cast<size_t>(i)]->CompleteTask();
    EXPECT_TRUE(manager->ActiveTasks().empty());
    sandbox.StepSeconds(0.6f);
    // A completion the manager never assigned (the tutorial's) changes nothing.
    TaskEvent::OnTaskComplete(TaskIds::BalloonPop, TaskData{});
    EXPECT_TRUE(manager->ActiveTasks().empty());
    // One request adds one task; it does not fill the list back up to three.
    TaskEvent::AssignNewTask();
    EXPECT_EQ(manager->ActiveTasks().size(), 1u);
}

}  // namespace
