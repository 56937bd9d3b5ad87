/*
 * Checks the order in which a tutorial manager notifies its listeners and runs or ends its steps.
 * Events raised through KvTutorialEvent reach the manager, and both the steps and the four static
 * listeners write to one shared log, so a single comparison covers the order between them. Tests
 * that care about one event clear the log just before raising it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "framework/flow/KvTutorial.h"
#include "framework/flow/KvTutorialEvent.h"
#include "framework/ui/KvTutorialButton.h"
#include "support/Sandbox.h"
#include "tests/framework/RecordLog.h"
#include "tests/framework/UiRig.h"

namespace {

// Static, so that plain functions and steps can write to it without a reference to the fixture. It
// outlives a test, which is why SetUp empties it.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// A step that writes its actions to the log.
class LoggedStep : public KvTutorialBase {
public:
    std::string label;

protected:
    void Execute() override { Log().push_back(label + ".run"); }
    void OnEnd() override { Log().push_back(label + ".end"); }
};

class OpenTutorialManager : public KvTutorialManager {
public:
    // Fills the inherited step list directly. Clearing it first makes a second call replace the
    // steps; their order in the vector is the order of the tutorial.
    void SetSteps(const std::vector<LoggedStep*>& steps) {
        tutorials.clear();
        for (LoggedStep* s : steps) tutorials.emplace_back(s);
    }
};

// The listeners are plain functions because RemoveListener in TearDown needs the same address that
// AddListener was given.
void LogStart() {
    Log().push_back("onStart");
}
void LogNext() {
    Log().push_back("onNext");
}
void LogPrevious() {
    Log().push_back("onPrevious");
}
void LogEnd() {
    Log().push_back("onEnd");
}

class KvTutorialManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        manager = sandbox.CreateWith<OpenTutorialManager>("Tutorial");
        std::vector<LoggedStep*> steps;
        // The label is set right after creation, since each log entry of a step starts with it.
        for (const char* name : {"a", "b", "c"}) {
            auto* step = sandbox.CreateWith<LoggedStep>(name);
            step->label = name;
            steps.push_back(step);
        }
        manager->SetSteps(steps);
        KvTutorialManager::onStartTutorial.AddListener(&LogStart);
        KvTutorialManager::onNextTutorial.AddListener(&LogNext);
        KvTutorialManager::onPreviousTutorial.AddListener(&LogPrevious);
        KvTutorialManager::onEndTutorial.AddListener(&LogEnd);
    }
    // The listener lists are static and outlive the manager. A listener left behind would be added
    // again by the next SetUp and log its entries twice.
    void TearDown() override {
        KvTutorialManager::onStartTutorial.RemoveListener(&LogStart);
        KvTutorialManager::onNextTutorial.RemoveListener(&LogNext);
        KvTutorialManager::onPreviousTutorial.RemoveListener(&LogPrevious);
        KvTutorialManager::onEndTutorial.RemoveListener(&LogEnd);
    }
    using V = std::vector<std::string>;

    engine::test::Sandbox sandbox;
    OpenTutorialManager* manager = nullptr;
};

// Moving notifies first, then ends the step being left, then runs the one entered. Going back runs
// the earlier step again from its start.
TEST_F(KvTutorialManagerTest, StepsForwardAndBack) {
    KvTutorialEvent::StartTutorial();
    KvTutorialEvent::Next();
    KvTutorialEvent::Previous();
    EXPECT_EQ(Log(), (V{"onStart", "a.run", "onNext", "a.end", "b.run", "onPrevious", "b.end", "a.run"}));
}

TEST_F(KvTutorialManagerTest, NextOnTheLastStepEndsEveryStepLastFirst) {
    KvTutorialEvent::StartTutorial();
    KvTutorialEvent::Next();
    KvTutorialEvent::Next();
    Log().clear();
    // The index is at c, the last of three, so there is nothing to move to. Every step is ended
    // from c back to a, even a and b, which already ended when they were left, and the index
    // returns to 0.
    KvTutorialEvent::Next();
    EXPECT_EQ(Log(), (V{"onNext", "onEnd", "c.end", "b.end", "a.end"}));
    EXPECT_EQ(manager->CurrentIndex(), 0);
}

// At index 0 the listener is told, but step a neither ends nor runs again.
TEST_F(KvTutorialManagerTest, PreviousOnTheFirstStepOnlyNotifies) {
    KvTutorialEvent::StartTutorial();
    Log().clear();
    KvTutorialEvent::Previous();
    EXPECT_EQ(Log(), (V{"onPrevious"}));
}

// A restart goes back to index 0 and runs a, while b, which was running, gets no end call. A step
// must therefore cope with being dropped without OnEnd.
TEST_F(KvTutorialManagerTest, StartWhileRunningBeginsAgainWithoutEndingTheStep) {
    KvTutorialEvent::StartTutorial();
    KvTutorialEvent::Next();
    Log().clear();
    KvTutorialEvent::StartTutorial();
    EXPECT_EQ(Log(), (V{"onStart", "a.run"}));
    EXPECT_EQ(manager->CurrentIndex(), 0);
}

// The exception passes out through the event dispatch to the caller of Trigger; it is not
// swallowed on the way.
TEST_F(KvTutorialManagerTest, UnknownKindFailsAndReachesTheRaiser) {
    EXPECT_THROW(KvTutorialEvent::Trigger(static_cast<KvTutorialEventType>(7)), std::out_of_range);
}

TEST_F(KvTutorialManagerTest, TutorialButtonBroadcastsItsClickThenMovesTheTutorial) {
    kvtest::UiRig ui(sandbox);
    kvtest::RecordLog<KvUIButtonEvent> clicks;
    kvtest::RecordLog<KvTutorialEvent> requests;
    auto* next = ui.Button<KvTutorialButton>("Next", {-200, 0});
    auto* back = ui.Button<KvTutorialButton>("Back", {200, 0});
    // The other button keeps its default action, which the first request shows to be Next.
    back->buttonAction = KvTutorialButton::ButtonAction::Previous;
    ASSERT_TRUE(ui.Tap(*next));
    ASSERT_TRUE(ui.Tap(*back));
    ASSERT_EQ(clicks.records.size(), 2u);
    ASSERT_EQ(requests.records.size(), 2u);
    EXPECT_EQ(requests.records[0].TutorialEvent, KvTutorialEventType::Next);
    EXPECT_EQ(requests.records[1].TutorialEvent, KvTutorialEventType::Previous);
}

}  // namespace

HC_REGISTER_TYPE(LoggedStep, KvTutorialBase)
HC_REGISTER_TYPE(OpenTutorialManager, KvTutorialManager)
