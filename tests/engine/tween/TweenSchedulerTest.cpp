/*
 * Drives a TweenScheduler by hand, in fixed time steps, and checks the values it writes, the
 * callbacks it fires and when handles go inactive. A test makes tweens through the scheduler,
 * usually lets a probe supply the getter, the setter and a callback log, then advances time and
 * compares exact numbers. Nothing moves between updates, although some calls, such as From,
 * Complete and Kill, take effect at once. A tween also depends on its owner: once that is
 * destroyed, the tween ends without further writes or callbacks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/tween/TweenScheduler.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

using test::TweenOwner;
using test::TweenProbe;
using Log = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so no tween or log carries over. Members are
// destroyed in reverse order, which makes the scheduler the last of the three to go.
class TweenSchedulerTest : public ::testing::Test {
protected:
    // Linear ease keeps expected values simple: start + (end - start) * time / duration. The
    // handle is returned so that tests can chain more settings.
    TweenHandle Linear(float end, float duration) {
        return tweens.To<float>(&owner, probe.Get(), probe.Set(), end, duration).SetEase(Ease::Linear);
    }
    // The same dt goes in as game time and as real time. Tests that need the two to differ call
    // Update directly.
    void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) tweens.Update(dt, dt);
    }

    TweenScheduler tweens;
    TweenOwner owner;
    TweenProbe probe;
};

TEST_F(TweenSchedulerTest, RunsToTheEndThenReadsInactive) {
    TweenHandle h = Linear(8.0f, 1.0f);
    probe.Watch(h, "t");
    EXPECT_TRUE(h.IsActive());
    Step(0.25f);
    EXPECT_FLOAT_EQ(probe.value, 2.0f);
    EXPECT_TRUE(h.IsPlaying());
    Step(0.25f);
    EXPECT_FLOAT_EQ(probe.value, 4.0f);
    // The total is now 1.25 s for a 1 s tween, so the value has to stop at 8 and not overshoot to
    // 10.
    Step(0.75f);
    EXPECT_FLOAT_EQ(probe.value, 8.0f);
    EXPECT_FALSE(h.IsActive());
    // Even a single loop reports a step before complete, and a tween that ends naturally also
    // reports its kill, last of all.
    EXPECT_EQ(probe.log, (Log{"t.start", "t.step", "t.complete", "t.kill"}));
    Step(0.25f);
    EXPECT_EQ(probe.log.size(), 4u);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenSchedulerTest, DefaultEaseIsOutQuadAndCanChange) {
    tweens.To<float>(&owner, probe.Get(), probe.Set(), 1.0f, 1.0f);
    Step(0.5f);
    // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75, where Linear would give 0.5.
    EXPECT_FLOAT_EQ(probe.value, 0.75f);

    // The default ease belongs to one scheduler, so a second one is changed here.
    TweenScheduler other;
    other.SetDefaultEase(Ease::Linear);
    TweenProbe p;
    other.To<float>(&owner, p.Get(), p.Set(), 1.0f, 1.0f);
    other.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(p.value, 0.5f);
}

// One row of the loop table: the loop settings, the time to stop at, and what must be true then.
// Keep `at` a multiple of 0.25, the step the test uses.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    float at;  // seconds, one loop lasts 1 s
    float expected;
    int steps;  // step callbacks so far
};

constexpr LoopCase kLoops[] = {
    {"restart mid second loop", LoopType::Restart, 3, 1.25f, 1.0f, 1},
    {"restart end", LoopType::Restart, 3, 3.0f, 4.0f, 3},
    {"yoyo on the way back", LoopType::Yoyo, 2, 1.25f, 3.0f, 1},
    {"yoyo even count ends at start", LoopType::Yoyo, 2, 2.0f, 0.0f, 2},
    {"yoyo odd count ends at end", LoopType::Yoyo, 3, 3.0f, 4.0f, 3},
    {"incremental mid third loop", LoopType::Incremental, 3, 2.5f, 10.0f, 2},
    {"incremental end", LoopType::Incremental, 3, 3.0f, 12.0f, 3},
    {"endless restart keeps going", LoopType::Restart, -1, 10.5f, 2.0f, 10},
    {"endless yoyo", LoopType::Yoyo, -1, 11.25f, 3.0f, 11},
};

TEST_F(TweenSchedulerTest, LoopsOfEachType) {
    for (const LoopCase& c : kLoops) {
        SCOPED_TRACE(c.name);
        TweenScheduler s;
        TweenProbe p;
        int steps = 0;
        TweenHandle h = s.To<float>(&owner, p.Get(), p.Set(), 4.0f, 1.0f)
                            .SetEase(Ease::Linear)
                            .SetLoops(c.loops, c.type)
                            .OnStepComplete([&] { ++steps; });
        // Sums of 0.25 are exact in float, so the number of updates is exactly at / 0.25, for
        // example five for 1.25 s.
        for (float t = 0.0f; t < c.at; t += 0.25f) s.Update(0.25f, 0.25f);
        EXPECT_NEAR(p.value, c.expected, 1e-4f);
        EXPECT_EQ(steps, c.steps);
        // With loops of 1 s, a finite tween is active only while `at` is below its loop count. A
        // negative count never ends.
        EXPECT_EQ(h.IsActive(), c.loops < 0 || c.at < static_cast<float>(c.loops));
    }
}

TEST_F(TweenSchedulerTest, OneLargeStepCrossesEveryLoop) {
    int steps = 0;
    bool completed = false;
    Linear(4.0f, 1.0f).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        completed = true;
    });
    // One update covers all 3 s of the run. Each loop end must still be reported, and the odd yoyo
    // count leaves the value at the end, 4.
    Step(10.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(probe.value, 4.0f);
}

TEST_F(TweenSchedulerTest, ZeroLoopsMeansOnce) {
    int steps = 0;
    // A count of 0 is treated as 1: one step callback, and the end value is reached.
    Linear(4.0f, 1.0f).SetLoops(0).OnStepComplete([&] { ++steps; });
    Step(5.0f);
    EXPECT_EQ(steps, 1);
    EXPECT_FLOAT_EQ(probe.value, 4.0f);
}

TEST_F(TweenSchedulerTest, FromStartsAtTheGivenValueAndReturns) {
    probe.value = 5.0f;
    // From() swaps the direction: the tween runs from 1 back to the 5 that was current, so half
    // way is 3.
    TweenHandle h = Linear(1.0f, 1.0f).From();
    EXPECT_FLOAT_EQ(probe.value, 1.0f) << "written at once";
    Step(0.5f);
    EXPECT_FLOAT_EQ(probe.value, 3.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(probe.value, 5.0f);
    EXPECT_FALSE(h.IsActive());

    probe.value = 5.0f;
    // Here the 2 is an offset: the tween starts at 5 + 2 = 7 and returns to 5.
    Linear(2.0f, 1.0f).From(true);
    EXPECT_FLOAT_EQ(probe.value, 7.0f) << "relative from: current + value";
    Step(1.0f);
    EXPECT_FLOAT_EQ(probe.value, 5.0f);
}

TEST_F(TweenSchedulerTest, FromAnExplicitValue) {
    probe.value = 9.0f;
    // With an explicit start the tween runs from 2 to 10, half way being 6. The current 9 plays no
    // part.
    Linear(10.0f, 1.0f).From(2.0f);
    EXPECT_FLOAT_EQ(probe.value, 2.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(probe.value, 6.0f);

    probe.value = 9.0f;
    // The tween above still has 0.5 s to run and writes its 10 in the same step. The 5 expected
    // below therefore also needs the later tween to write last.
    TweenHandle late = Linear(10.0f, 1.0f).From(0.0f, false);
    EXPECT_FLOAT_EQ(probe.value, 9.0f) << "not written until the tween runs";
    // The int does not match the float tween. If it were accepted, the start would be 1 and the
    // half way value 5.5.
    late.From(1);  // wrong type: ignored
    Step(0.5f);
    EXPECT_FLOAT_EQ(probe.value, 5.0f);
}

TEST_F(TweenSchedulerTest, RelativeEndIsAnOffsetFromTheStart) {
    probe.value = 10.0f;
    // The end becomes 20 + 5 = 25, so half way is 22.5. Reading the start at creation would have
    // given 15 as the end.
    Linear(5.0f, 1.0f).SetRelative();
    probe.value = 20.0f;  // the start is read when the tween starts, not when it is made
    Step(0.5f);
    EXPECT_FLOAT_EQ(probe.value, 22.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(probe.value, 25.0f);
}

TEST_F(TweenSchedulerTest, DelayHoldsTheValueAndTheStart) {
    probe.value = 1.0f;
    TweenHandle h = Linear(3.0f, 1.0f).SetDelay(0.5f);
    probe.Watch(h, "t");
    // Still inside the delay: no write and no start callback.
    Step(0.25f);
    EXPECT_FLOAT_EQ(probe.value, 1.0f);
    EXPECT_EQ(probe.writes, 0);
    EXPECT_TRUE(probe.log.empty());
    probe.value = 2.0f;
    Step(0.5f);  // 0.25 s into the run, from the value at the end of the delay
    EXPECT_EQ(probe.log, (Log{"t.start"}));
    // The start value 2 was read when the delay ran out, so this is 2 + (3 - 2) * 0.25. Elapsed
    // and Duration below leave the delay out.
    EXPECT_FLOAT_EQ(probe.value, 2.25f);
    EXPECT_FLOAT_EQ(h.Elapsed(), 0.25f);
    EXPECT_FLOAT_EQ(h.Duration(), 1.0f);
}

TEST_F(TweenSchedulerTest, SpeedBasedDurationFollowsTheDistance) {
    probe.value = -10.0f;
    // When speed based, the 1000 is units per second. The distance from -10 to 10 is 20, which
    // gives 20 / 1000 = 0.02 s.
    TweenHandle h = Linear(10.0f, 1000.0f).SetSpeedBased();
    Step(0.01f);
    EXPECT_FLOAT_EQ(h.Duration(), 0.02f);
    EXPECT_NEAR(probe.value, 0.0f, 1e-4f);
    Step(0.01f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FLOAT_EQ(probe.value, 10.0f);
}

TEST_F(TweenSchedulerTest, KillCompleteAndTheirCallbacks) {
    // One way of ending a tween, with the value and the full log it must leave behind.
    struct Case {
        const char* name;
        std::function<void(TweenHandle&)> act;
        float value;
        Log log;
    };
    const Case cases[] = {
        {"kill", [](TweenHandle& h) { h.Kill(); }, 1.0f, {"t.start", "t.kill"}},
        {"kill completing",
         [](TweenHandle& h) { h.Kill(true); },
         4.0f,
         {"t.start", "t.step", "t.step", "t.complete", "t.kill"}},
        {"complete",
         [](TweenHandle& h) { h.Complete(); },
         4.0f,
         {"t.start", "t.step", "t.step", "t.complete", "t.kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenScheduler s;
        TweenProbe p;
        TweenHandle h = s.To<float>(&owner, p.Get(), p.Set(), 4.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2);
        p.Watch(h, "t");
        s.Update(0.25f, 0.25f);
        c.act(h);
        EXPECT_FALSE(h.IsActive());
        EXPECT_FLOAT_EQ(p.value, c.value);
        EXPECT_EQ(p.log, c.log);
        s.Update(1.0f, 1.0f);
        EXPECT_EQ(p.log, c.log) << "nothing more after the end";
    }
}

TEST_F(TweenSchedulerTest, EndlessLoopsCannotCompleteButCanBeKilled) {
    TweenHandle h = Linear(1.0f, 1.0f).SetLoops(-1);
    probe.Watch(h, "t");
    Step(0.5f);
    // An endless tween has no end to jump to, so Complete does nothing. Kill(true) still kills,
    // but without step or complete callbacks.
    h.Complete();
    EXPECT_TRUE(h.IsActive());
    h.Kill(true);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(probe.log, (Log{"t.start", "t.kill"}));
}

TEST_F(TweenSchedulerTest, KillInsideItsOwnCallbackStopsEverythingAfterIt) {
    TweenHandle h = Linear(1.0f, 1.0f);
    probe.Watch(h, "t");
    // The scheduler has to notice the kill as soon as this callback returns. Otherwise the same
    // update would go on to report step and complete.
    h.OnUpdate([&] {
        probe.log.push_back("t.update");
        h.Kill();
        h.Kill();  // a second kill of a dead handle does nothing
    });
    Step(2.0f);  // this update would also complete it
    EXPECT_EQ(probe.log, (Log{"t.start", "t.update", "t.kill"}));
    EXPECT_FALSE(h.IsActive());
    Step(1.0f);
    EXPECT_EQ(probe.log.size(), 3u);
}

TEST_F(TweenSchedulerTest, CallbacksMayKillOtherTweensAndStartNewOnes) {
    TweenProbe other;
    TweenHandle victim = tweens.To<float>(&owner, other.Get(), other.Set(), 1.0f, 1.0f);
    TweenHandle spawned;
    // The callback changes the set of tweens while Update is still working through it, both by
    // ending one and by adding one.
    Linear(1.0f, 0.5f).OnComplete([&] {
        victim.Kill();
        spawned = tweens.To<float>(&owner, other.Get(), other.Set(), 10.0f, 1.0f).SetEase(Ease::Linear);
    });
    Step(0.5f);
    EXPECT_FALSE(victim.IsActive());
    ASSERT_TRUE(spawned.IsActive());
    // Whether a tween made during an update already moves in that update is left open, so the test
    // only asks for growth from here.
    const float before = other.value;
    Step(0.5f);
    EXPECT_GT(other.value, before);
}

TEST_F(TweenSchedulerTest, ReplacingACallbackFromInsideItIsSafe) {
    int first = 0, second = 0;
    TweenHandle h = Linear(1.0f, 1.0f);
    h.OnUpdate([&] {
        ++first;
        // This replaces the callback that is running at this moment, so its captures must stay
        // alive until it returns. The new one takes over with the next update: one call to the
        // first, two to the second.
        h.OnUpdate([&] { ++second; });
    });
    Step(0.25f, 3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(TweenSchedulerTest, DestroyedOwnerKillsSilently) {
    auto doomed = std::make_unique<TweenOwner>();
    TweenHandle h = tweens.To<float>(doomed.get(), probe.Get(), probe.Set(), 1.0f, 1.0f);
    probe.Watch(h, "t");
    h.OnUpdate(probe.Note("t.update"));
    Step(0.25f);
    // Counted before the owner goes, so that any later write shows up as a difference.
    const int writes = probe.writes;
    doomed.reset();
    Step(0.25f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(probe.writes, writes);
    // Unlike an ordinary kill, the death of the owner leaves no t.kill in the log. Asking the dead
    // handle to complete adds nothing either.
    EXPECT_EQ(probe.log, (Log{"t.start", "t.update"}));
    h.Kill(true);
    h.Complete();
    EXPECT_EQ(probe.writes, writes);
    EXPECT_EQ(probe.log.size(), 2u);
}

TEST_F(TweenSchedulerTest, OwnerDestroyedByACallbackStopsTheRestOfTheStep) {
    auto doomed = std::make_unique<TweenOwner>();
    TweenHandle h = tweens.To<float>(doomed.get(), probe.Get(), probe.Set(), 1.0f, 1.0f).SetLoops(3);
    probe.Watch(h, "t");
    // This replaces the step callback set by Watch, so it logs the step itself. The owner dies at
    // the end of the first of three loops, and the other two, complete and kill must not follow.
    h.OnStepComplete([&] {
        probe.log.push_back("t.step");
        doomed.reset();
    });
    Step(5.0f);
    EXPECT_EQ(probe.log, (Log{"t.start", "t.step"}));
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenSchedulerTest, OwnerDestroyedBeforeKillByTargetStaysSilent) {
    auto doomed = std::make_unique<TweenOwner>();
    int target = 0;
    TweenHandle h = tweens.To<float>(doomed.get(), probe.Get(), probe.Set(), 1.0f, 1.0f).SetTarget(&target);
    probe.Watch(h, "t");
    doomed.reset();
    // No update has run since the owner died, so lookups by target have to check the owner
    // themselves. The completing kill below must not write the end value.
    EXPECT_FALSE(tweens.IsTweening(&target));
    tweens.Kill(&target, true);
    EXPECT_TRUE(probe.log.empty());
    EXPECT_EQ(probe.writes, 0);
}

TEST_F(TweenSchedulerTest, TimeScaleZeroStopsGameTimeOnly) {
    TweenProbe real;
    Linear(1.0f, 1.0f);
    // SetUpdate(true) puts this tween on real time, the second argument of Update. Delayed calls
    // use real time unless false is passed.
    tweens.To<float>(&owner, real.Get(), real.Set(), 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    bool gameCall = false, realCall = false;
    tweens.DelayedCall(
        &owner, 0.5f, [&] { gameCall = true; }, false);
    tweens.DelayedCall(&owner, 0.5f, [&] { realCall = true; });
    // Game time stands still while real time gains 0.75 s in two updates, enough for the 0.5 s
    // real call but not for the game one.
    tweens.Update(0.0f, 0.5f);
    tweens.Update(0.0f, 0.25f);
    EXPECT_FLOAT_EQ(probe.value, 0.0f);
    EXPECT_FLOAT_EQ(real.value, 0.75f);
    EXPECT_FALSE(gameCall);
    EXPECT_TRUE(realCall);
    tweens.Update(0.5f, 0.5f);
    EXPECT_TRUE(gameCall);
    EXPECT_FLOAT_EQ(probe.value, 0.5f);
}

TEST_F(TweenSchedulerTest, DelayedCallCanBeCancelled) {
    int calls = 0;
    TweenHandle h = tweens.DelayedCall(&owner, 1.0f, [&] { ++calls; });
    Step(0.5f);
    // Killed half way through its wait, the call must not run later. The handle can then be reused
    // for a new call.
    h.Kill();
    Step(1.0f);
    EXPECT_EQ(calls, 0);
    h = tweens.DelayedCall(&owner, 1.0f, [&] { ++calls; });
    Step(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenSchedulerTest, KillByTargetAndById) {
    int a = 0, b = 0;
    TweenProbe pa, pb, pc;
    // "fill" is shared with tc, which has another target setting. Killing by target takes ta and
    // ta2 first, so the later kill by id finds only tc.
    TweenHandle ta = tweens.To<float>(&owner, pa.Get(), pa.Set(), 1.0f, 1.0f).SetTarget(&a).SetId("fill");
    TweenHandle ta2 = tweens.To<float>(&owner, pa.Get(), pa.Set(), 1.0f, 1.0f).SetTarget(&a);
    TweenHandle tb = tweens.To<float>(&owner, pb.Get(), pb.Set(), 1.0f, 1.0f).SetTarget(&b).SetId(7);
    TweenHandle tc = tweens.To<float>(&owner, pc.Get(), pc.Set(), 1.0f, 1.0f).SetId("fill");
    EXPECT_TRUE(tweens.IsTweening(&a));
    EXPECT_EQ(tweens.Kill(&a), 2);
    EXPECT_FALSE(ta.IsActive() || ta2.IsActive());
    EXPECT_FALSE(tweens.IsTweening(&a));
    // The true completes the tween before it is killed, so its end value is written.
    EXPECT_EQ(tweens.KillById("fill", true), 1);
    EXPECT_FLOAT_EQ(pc.value, 1.0f);
    // A numeric id is matched by its text form.
    EXPECT_EQ(tweens.KillById("7"), 1);
    EXPECT_FALSE(tb.IsActive());
    EXPECT_EQ(tweens.Kill(nullptr), 0);
}

TEST_F(TweenSchedulerTest, ChangeEndValueReplaysTowardsTheNewEnd) {
    TweenHandle h = Linear(10.0f, 1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(probe.value, 5.0f);
    // The clock restarts along with the new end: 0 to 20 over 1 s, so another 0.5 s gives 10.
    h.ChangeEndValue(20.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(probe.value, 10.0f) << "from the original start, over the same duration";
    // With true the start moves to the current 10, so half way to 30 is 20.
    h.ChangeEndValue(30.0f, true);
    Step(0.5f);
    EXPECT_FLOAT_EQ(probe.value, 20.0f) << "snapped start 10";
    h.ChangeEndValue(Vector3{1, 2, 3});  // wrong type: ignored
    Step(0.5f);
    EXPECT_FLOAT_EQ(probe.value, 30.0f);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenSchedulerTest, PauseAndPlay) {
    // Paused time does not count: the 0.5 s passed here is not caught up after Play.
    TweenHandle h = Linear(1.0f, 1.0f).Pause();
    Step(0.5f);
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_EQ(probe.writes, 0);
    h.Play();
    Step(0.5f);
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_FLOAT_EQ(probe.value, 0.5f);
}

TEST_F(TweenSchedulerTest, ValueKinds) {
    int counter = 100;
    Vector3 v;
    Color c = Color::white();
    Vector2 r;
    tweens
        .To<int>(
            &owner, [&] { return counter; }, [&](int x) { counter = x; }, 150, 1.0f)
        .SetEase(Ease::Linear);
    tweens
        .To<Vector3>(
            &owner, [&] { return v; }, [&](Vector3 x) { v = x; }, Vector3{2, 4, 6}, 1.0f)
        .SetEase(Ease::Linear);
    tweens
        .To<Color>(
            &owner, [&] { return c; }, [&](Color x) { c = x; }, Color{1, 1, 1, 0}, 1.0f)
        .SetEase(Ease::Linear);
    tweens
        .To<Vector2>(
            &owner, [&] { return r; }, [&](Vector2 x) { r = x; }, Vector2{-10, 10}, 1.0f)
        .SetEase(Ease::Linear);
    // Each value covers 52 percent of its way: 100 + 0.52 * 50 = 126, 0.52 * 4 = 2.08, 1 - 0.52 =
    // 0.48 and 0.52 * -10 = -5.2.
    Step(0.52f);
    EXPECT_EQ(counter, 126);
    EXPECT_NEAR(v.y, 2.08f, 1e-4f);
    EXPECT_NEAR(c.a, 0.48f, 1e-4f);
    EXPECT_NEAR(r.x, -5.2f, 1e-4f);
    Step(1.0f);
    EXPECT_EQ(counter, 150);
    EXPECT_EQ(v, (Vector3{2, 4, 6}));
    EXPECT_EQ(c, (Color{1, 1, 1, 0}));
}

TEST_F(TweenSchedulerTest, QuaternionTweensTakeTheShortWay) {
    Quaternion q = Quaternion::identity();
    tweens
        .To<Quaternion>(
            &owner, [&] { return q; }, [&](Quaternion x) { q = x; }, Quaternion::Euler(0, 90, 0), 1.0f)
        .SetEase(Ease::Linear);
    // Half of a 90 degree turn about y is 45 degrees.
    Step(0.5f);
    EXPECT_NEAR(q.eulerAngles().y, 45.0f, 1e-3f);
}

TEST_F(TweenSchedulerTest, PunchReturnsToItsBase) {
    Vector3 s = Vector3::one();
    float maxX = 1.0f, minX = 1.0f;
    TweenHandle h = tweens.Punch(
        &owner, [&] { return s; }, [&](Vector3 x) { s = x; }, Vector3{0.2f, 0.2f, 0}, 0.2f, 5, 0.0f);
    // The end state alone would hide the swing, so the extremes are gathered on every update.
    h.OnUpdate([&] {
        maxX = std::fmax(maxX, s.x);
        minX = std::fmin(minX, s.x);
    });
    // 25 steps make 0.25 s, past the 0.2 s duration. The value must then equal the base exactly,
    // not just nearly.
    Step(0.01f, 25);
    EXPECT_EQ(s, Vector3::one());
    EXPECT_GT(maxX, 1.05f);
    EXPECT_GE(minX, 1.0f - 1e-5f) << "elasticity 0 never swings back past the base";
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenSchedulerTest, ShakeStaysWithinStrengthAndEndsOnItsBase) {
    Vector3 p{1, 2, 3};
    float far = 0.0f;
    tweens
        .Shake(
            &owner, [&] { return p; }, [&](Vector3 x) { p = x; }, 0.5f, Vector3{0.5f, 0.5f, 0.5f}, 10)
        .OnUpdate([&] {
            far = std::fmax(far, (p - Vector3{1, 2, 3}).magnitude());
        });
    Step(0.02f, 30);
    EXPECT_EQ(p, (Vector3{1, 2, 3}));
    EXPECT_GT(far, 0.05f);
    // Each axis may move by up to 0.5, so the offset is at most 0.5 * sqrt(3), about 0.87. The
    // lower bound above shows that it moved at all.
    EXPECT_LE(far, 0.5f * std::sqrt(3.0f) + 1e-4f);
}

TEST_F(TweenSchedulerTest, JumpArcsAndLands) {
    Vector3 p{0, 0, 0};
    tweens
        .Jump(
            &owner, [&] { return p; }, [&](Vector3 x) { p = x; }, Vector3{10, 80, 0}, 20.0f, 1, 1.0f)
        .SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(p.x, 5.0f, 1e-4f);
    EXPECT_NEAR(p.y, 40.0f + 20.0f, 1e-4f) << "half way up plus the top of the arc";
    Step(0.5f);
    EXPECT_EQ(p, (Vector3{10, 80, 0}));
}

TEST_F(TweenSchedulerTest, HandlesOutliveTheirScheduler) {
    TweenHandle h;
    {
        TweenScheduler s;
        h = s.To<float>(&owner, probe.Get(), probe.Set(), 1.0f, 1.0f);
        EXPECT_TRUE(h.IsActive());
    }
    // The scheduler is gone, so the handle must not reach into it. Completing kills and chained
    // setters become no-ops.
    EXPECT_FALSE(h.IsActive());
    h.Kill(true);
    h.SetEase(Ease::InQuad).SetLoops(3);
    EXPECT_EQ(probe.writes, 0);
}

TEST_F(TweenSchedulerTest, RecycledSlotsDoNotReviveOldHandles) {
    TweenHandle old = Linear(1.0f, 0.25f);
    Step(0.25f);
    ASSERT_FALSE(old.IsActive());
    // The new tween may take over the storage of the finished one. The old handle must stay dead,
    // and killing it must not hit the new tween.
    TweenHandle fresh = Linear(2.0f, 1.0f);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(old == fresh);
}

TEST_F(TweenSchedulerTest, AFailingCallbackIsReportedAndTheTweenGoesOn) {
    std::string reported;
    tweens.SetErrorReporter([&](const char* what) { reported = what; });
    bool completed = false;
    // The exception from OnStart is caught and its text handed to the reporter. The same update
    // still carries the tween to its end.
    Linear(1.0f, 1.0f).OnStart([] { throw std::runtime_error("boom"); }).OnComplete([&] {
        completed = true;
    });
    Step(1.0f);
    EXPECT_EQ(reported, "boom");
    EXPECT_TRUE(completed);
}

TEST_F(TweenSchedulerTest, CurrentSchedulerIsScoped) {
    EXPECT_EQ(TweenScheduler::Current(), nullptr);
    {
        // Sets the current scheduler for this block only. Its destructor puts back the earlier
        // null.
        TweenScheduler::ScopedCurrent use(tweens);
        EXPECT_EQ(TweenScheduler::Current(), &tweens);
    }
    EXPECT_EQ(TweenScheduler::Current(), nullptr);
}

}  // namespace
}  // namespace engine
