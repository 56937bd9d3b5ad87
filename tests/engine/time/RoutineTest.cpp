/*
 * Tests coroutine routines and named invocations on a Behaviour, stepping a sandboxed engine and
 * reading back what the bodies recorded. StartRoutine runs a body up to its first wait, and later
 * frames resume it, so the expected counts include the work done at the start. The tests cover
 * which clock a wait follows, what ends a routine (completion, stopping, failure, deactivation,
 * destruction), and that the end of one leaves the others running.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

class Runner : public Behaviour {
public:
    std::vector<std::string> log;
    int ticks = 0;

    Routine Waits(float seconds, bool realtime) {
        log.push_back("begin");
        if (realtime) {
            co_await WaitSecondsRealtime{seconds};
        } else {
            co_await WaitSeconds{seconds};
        }
        log.push_back("end");
    }
    // Counts before it waits, so Frames(3) reaches 1 on starting and 3 after two frames, and logs
    // `frames` on the third frame, when the loop exits.
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++ticks;
            co_await NextFrame{};
        }
        log.push_back("frames");
    }
    Routine Child() {
        log.push_back("child");
        co_await NextFrame{};
        log.push_back("child-done");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent-after");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine failure");
    }
    void Ping() { log.push_back("ping"); }
    // Invoke and its relatives take a method name, so Ping has to be registered under that name.
    static void Reflect(TypeBuilder<Runner>& r) { r.Method("Ping", &Runner::Ping); }
};

class RoutineTest : public ::testing::Test {
protected:
    test::Sandbox sandbox;
    // Uses `sandbox` in its initializer, so it must stay declared after it.
    Runner* runner = sandbox.CreateWith<Runner>("runner");
};

}  // namespace

HC_REGISTER_TYPE(Runner, Behaviour)

struct WaitCase {
    const char* name;
    float timeScale;
    bool realtime;
    bool finishes;
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, WaitsFollowTheirClock) {
    Time::SetTimeScale(GetParam().timeScale);
    runner->StartRoutine(runner->Waits(0.5f, GetParam().realtime));
    EXPECT_EQ(runner->log, (std::vector<std::string>{"begin"})) << "body runs to its first wait at once";
    sandbox.StepSeconds(0.4f);
    EXPECT_EQ(runner->log.size(), 1u);
    // Brings the total to 0.6 s, past the 0.5 s wait on a clock that runs at full speed.
    sandbox.StepSeconds(0.2f);
    EXPECT_EQ(runner->log.size() == 2, GetParam().finishes);
}

// ScaledHalf stays unfinished because 0.6 real seconds are only 0.3 of game time. The two stopped
// cases differ only in the kind of wait, and just the realtime one ends.
INSTANTIATE_TEST_SUITE_P(Clocks, RoutineWaitTest,
                         ::testing::Values(WaitCase{"ScaledAtOne", 1.0f, false, true},
                                           WaitCase{"ScaledStopped", 0.0f, false, false},
                                           WaitCase{"RealtimeStopped", 0.0f, true, true},
                                           WaitCase{"ScaledHalf", 0.5f, false, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    runner->StartRoutine(runner->Frames(3));
    EXPECT_EQ(runner->ticks, 1);
    sandbox.Step();
    EXPECT_EQ(runner->ticks, 2);
    sandbox.Step(2);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"frames"}));
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
    runner->StartRoutine(runner->Parent());
    EXPECT_EQ(runner->log, (std::vector<std::string>{"child"}));
    // A single frame finishes the child and also resumes the parent; the hand-over costs no extra
    // frame.
    sandbox.Step();
    EXPECT_EQ(runner->log, (std::vector<std::string>{"child", "child-done", "parent-after"}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    runner->StartRoutine(runner->Frames(100));
    runner->SetEnabled(false);
    sandbox.Step();
    // One tick from the start and one from the step, so the disabled component still ran its
    // routine.
    EXPECT_EQ(runner->ticks, 2);
    runner->gameObject()->SetActive(false);
    // Checked before any step: deactivation drops the routines immediately, and activating the
    // object again does not bring them back.
    EXPECT_EQ(runner->routineCount(), 0u);
    runner->gameObject()->SetActive(true);
    sandbox.Step(3);
    EXPECT_EQ(runner->ticks, 2) << "a stopped routine never resumes";
    EXPECT_FALSE(runner->StartRoutine(Routine{})) << "an empty routine is refused";
}

TEST_F(RoutineTest, StopByHandleAndFailureEndOnlyThatRoutine) {
    RoutineHandle h = runner->StartRoutine(runner->Frames(100));
    runner->StartRoutine(runner->Throws());
    runner->StartRoutine(runner->Waits(0.1f, false));
    sandbox.Step();
    runner->StopRoutine(h);
    sandbox.StepSeconds(0.2f);
    EXPECT_FALSE(runner->IsRunning(h));
    EXPECT_EQ(runner->log.back(), "end");
    // All three are gone, each for its own reason: stopped by handle, ended by an exception, and
    // run to completion.
    EXPECT_EQ(runner->routineCount(), 0u);
}

TEST_F(RoutineTest, InvokeByNameUsesGameTimeAndDiesWithItsComponent) {
    runner->Invoke("Ping", 0.5f);
    runner->InvokeRepeating("Ping", 1.0f, 1.0f);
    EXPECT_TRUE(runner->IsInvoking("Ping"));
    Time::SetTimeScale(0.0f);
    sandbox.StepSeconds(1.0f);
    EXPECT_TRUE(runner->log.empty());
    Time::SetTimeScale(1.0f);
    runner->SetEnabled(false);
    // In 2.05 s of game time Ping runs at 0.5, 1.0 and 2.0, hence three entries. The extra 0.05
    // keeps the last call clear of the boundary.
    sandbox.StepSeconds(2.05f);
    EXPECT_EQ(runner->log.size(), 3u) << "invocations survive disabling";
    runner->CancelInvoke("Ping");
    EXPECT_FALSE(runner->IsInvoking());
    runner->Invoke("Ping", 0.1f);
    Destroy(runner);
    // Steps well past the 0.1 s at which the pending call was due, with its component already
    // destroyed. `runner` must not be used from here on.
    sandbox.StepSeconds(0.5f);
    EXPECT_FALSE(sandbox.engine().objects().empty());
}

namespace {
class Spawner : public Behaviour {
public:
    int finished = 0;
    bool flag = false;
    Routine Child() {
        co_await NextFrame{};
        ++finished;
    }
    // Starting routines from inside a running one grows the owner's list while it is being walked.
    Routine Parent() {
        co_await NextFrame{};
        for (int i = 0; i < 40; ++i) StartRoutine(Child());
        co_await WaitUntil{[this] { return flag; }};
        ++finished;
    }
};
}  // namespace

TEST_F(RoutineTest, RoutinesStartedFromARunningRoutineDoNotDisturbIt) {
    auto* spawner = sandbox.CreateWith<Spawner>("spawner");
    spawner->StartRoutine(spawner->Parent());
    // The first frame resumes Parent, which starts 40 children that each wait a frame. By the
    // third frame all of them have finished while Parent is still held by `flag`, so the count is
    // 40 and not 41.
    sandbox.Step(3);
    EXPECT_EQ(spawner->finished, 40);
    spawner->flag = true;
    sandbox.Step(2);
    EXPECT_EQ(spawner->finished, 41);
    EXPECT_EQ(spawner->routineCount(), 0u);
}

namespace {
// Free functions, so nothing after the destroy reaches the freed behaviour; `after` lives in the
// coroutine frame, so touching it after the destroy touches the frame.
Routine DestroysOwner(SceneObject* owner, int framesFirst, int& after) {
    for (int i = 0; i < framesFirst; ++i) co_await NextFrame{};
    DestroyImmediate(owner);
    after += 1;
    co_await NextFrame{};
    after += 100;
}
// The outer routine is suspended on the inner one when the owner goes, so it must end too; the
// 1000 would reveal that it had resumed.
Routine DestroysOwnerFromAChild(SceneObject* owner, int& after) {
    co_await DestroysOwner(owner, 1, after);
    after += 1000;
}
Routine ThrowsNonStandard(int framesFirst) {
    for (int i = 0; i < framesFirst; ++i) co_await NextFrame{};
    throw 42;
}
}  // namespace

// A routine may destroy its own owner: the body runs on to its next wait, then its frame goes with
// the owner and never resumes; the engine and other routines carry on.
TEST_F(RoutineTest, ARoutineThatDestroysItsOwnOwnerEndsCleanly) {
    struct Case {
        const char* name;
        int framesFirst;
        bool fromChild;
    };
    const Case cases[] = {
        {"while starting", 0, false}, {"after a wait", 2, false}, {"inside an awaited routine", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* owner = sandbox.CreateWith<Runner>("owner");
        Ref<SceneObject> alive(owner->gameObject());
        runner->ticks = 0;
        runner->StartRoutine(runner->Frames(10));
        int after = 0;
        owner->StartRoutine(c.fromChild ? DestroysOwnerFromAChild(owner->gameObject(), after)
                                        : DestroysOwner(owner->gameObject(), c.framesFirst, after));
        sandbox.Step(5);
        EXPECT_FALSE(alive);
        // Exactly 1 means the body ran on past the destroy to its next wait and then stopped; a
        // resumed routine would have added 100, or 1000 in the outer one.
        EXPECT_EQ(after, 1);
        // One tick at the start plus one for each of the five steps.
        EXPECT_EQ(runner->ticks, 6) << "another object's routine keeps running";
        // Lets Frames(10) run out, so that it cannot add ticks to the next case.
        sandbox.Step(10);
    }
}

// A failure that is not a std::exception is caught and logged like any other, at start and later;
// the failed routine is pruned and its owner's other routines go on.
TEST_F(RoutineTest, AFailureOfAnyTypeEndsOnlyThatRoutine) {
    // With 0 the throw happens inside StartRoutine itself; with 1 it happens in the first stepped
    // frame.
    for (int framesFirst : {0, 1}) {
        SCOPED_TRACE(framesFirst);
        runner->ticks = 0;
        // Created anew for each pass, so the single expected message belongs to this failure
        // alone.
        Log::Capture capture;
        runner->StartRoutine(runner->Frames(3));
        EXPECT_NO_THROW(runner->StartRoutine(ThrowsNonStandard(framesFirst)));
        EXPECT_NO_THROW(sandbox.Step(3));
        EXPECT_EQ(capture.Count("routine of 'runner' failed"), 1u);
        EXPECT_EQ(runner->ticks, 3);
        EXPECT_EQ(runner->routineCount(), 0u);
    }
}
