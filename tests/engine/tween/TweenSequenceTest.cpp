/*
 * Checks how a TweenSequence places tweens, intervals and callbacks on one timeline and plays them
 * as a unit. Children are made by the same scheduler and then handed to the sequence, which from
 * then on controls their time and their end. The tests read probe values and callback logs after
 * each step, since the order of callbacks matters as much as the numbers. Building has to happen
 * before the sequence first runs; later additions are refused.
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

// Adds a running clock to the scheduler, owner and probe, so that callbacks can record when they
// fired.
class TweenSequenceTest : public ::testing::Test {
protected:
    TweenHandle Linear(TweenProbe& p, float end, float duration) {
        return tweens.To<float>(&owner, p.Get(), p.Set(), end, duration).SetEase(Ease::Linear);
    }
    void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // The clock moves first, so a callback fired inside Update sees the time at the end of
            // that step.
            clock += dt;
            tweens.Update(dt, dt);
        }
    }
    // Logs the sequence time at which each named tween starts.
    std::function<void()> StartsAt(const std::string& name) {
        return [this, name] {
            // Time is logged in rounded hundredths of a second, so 0.75 s reads as "@75". Its
            // resolution is the step size, not the exact moment inside a step.
            starts.push_back(name + "@" + std::to_string(static_cast<int>(clock * 100 + 0.5f)));
        };
    }

    TweenScheduler tweens;
    TweenOwner owner;
    TweenProbe probe;
    float clock = 0.0f;
    Log starts;
};

TEST_F(TweenSequenceTest, AppendedTweensRunOneAfterAnotherFromEachOthersEnd) {
    probe.value = 0.0f;
    TweenSequence seq = tweens.Sequence(&owner);
    seq.Append(Linear(probe, 1.0f, 1.0f)).Append(Linear(probe, 0.0f, 1.0f));
    Step(0.5f);
    EXPECT_FLOAT_EQ(probe.value, 0.5f);
    Step(1.0f);
    // The second tween reads its start when its turn comes. Read at build time, the start would
    // have been 0 and the value would stay at 0.
    EXPECT_FLOAT_EQ(probe.value, 0.5f) << "the second tween starts from the first one's end";
    EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(probe.value, 0.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequenceTest, JoinInsertIntervalAndCallbackTiming) {
    TweenProbe a, b, c, d;
    TweenSequence seq = tweens.Sequence(&owner);
    // Before the last shift, a and b start at 0.25, c at 0.25 + 0.25 = 0.5 because of its delay, d
    // at 0.5, the callback at 1.25 where a ends, and the sequence ends at 1.75. PrependInterval
    // moves all of it by 0.25, which gives the times in the log.
    seq.AppendInterval(0.25f)
        .Append(Linear(a, 1.0f, 1.0f).OnStart(StartsAt("a")))
        .Join(Linear(b, 1.0f, 0.5f).OnStart(StartsAt("b")))
        .Join(Linear(c, 1.0f, 0.5f).SetDelay(0.25f).OnStart(StartsAt("c")))
        .AppendCallback(StartsAt("call"))
        .Insert(0.5f, Linear(d, 1.0f, 0.25f).OnStart(StartsAt("d")))
        .AppendInterval(0.5f)
        .PrependInterval(0.25f)
        .OnComplete(StartsAt("end"));
    // Twelve steps make 3 s, past the end at 2 s. An item that falls exactly on a step boundary
    // fires in that step.
    Step(0.25f, 12);
    EXPECT_EQ(starts, (Log{"a@50", "b@50", "c@75", "d@75", "call@150", "end@200"}));
    EXPECT_FLOAT_EQ(a.value, 1.0f);
    EXPECT_FLOAT_EQ(c.value, 1.0f);
    EXPECT_FLOAT_EQ(d.value, 1.0f);
}

TEST_F(TweenSequenceTest, OneLargeStepKeepsTheOrderOfEverything) {
    TweenSequence seq = tweens.Sequence(&owner);
    TweenHandle first = Linear(probe, 1.0f, 1.0f);
    TweenHandle second = Linear(probe, 3.0f, 1.0f);
    probe.Watch(first, "a");
    probe.Watch(second, "b");
    seq.Append(first)
        .AppendCallback(probe.Note("call"))
        .Append(second)
        .OnComplete(probe.Note("seq.complete"));
    Step(10.0f);
    // Children stay alive until the whole sequence is done, so their kills come after seq.complete
    // and not after their own complete.
    EXPECT_EQ(probe.log, (Log{"a.start", "a.step", "a.complete", "call", "b.start", "b.step", "b.complete",
                              "seq.complete", "a.kill", "b.kill"}));
    EXPECT_FLOAT_EQ(probe.value, 3.0f);
    EXPECT_FALSE(first.IsActive());
}

TEST_F(TweenSequenceTest, CompleteRunsTheRestInOrder) {
    TweenProbe other;
    TweenSequence seq = tweens.Sequence(&owner);
    TweenHandle grow = Linear(probe, 1.0f, 1.0f);
    probe.Watch(grow, "grow");
    seq.Append(grow)
        .AppendCallback(probe.Note("levelUp"))
        .AppendCallback([&] { probe.value = 0.0f; })
        .Append(Linear(probe, 0.5f, 1.0f))
        .Join(Linear(other, 2.0f, 3.0f))
        .OnComplete(probe.Note("seq.complete"))
        .OnKill(probe.Note("seq.kill"));
    Step(0.25f);
    seq.Complete();
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FLOAT_EQ(probe.value, 0.5f);
    EXPECT_FLOAT_EQ(other.value, 2.0f);
    // Completing replays the skipped part in timeline order. The sequence reports its kill before
    // that of its child.
    EXPECT_EQ(probe.log, (Log{"grow.start", "grow.step", "grow.complete", "levelUp", "seq.complete",
                              "seq.kill", "grow.kill"}));
}

TEST_F(TweenSequenceTest, KillStopsTheChildrenWhereTheyStand) {
    TweenSequence seq = tweens.Sequence(&owner);
    TweenHandle child = Linear(probe, 1.0f, 1.0f);
    probe.Watch(child, "child");
    seq.Append(child).AppendCallback(probe.Note("call"));
    Step(0.5f);
    // Refused: the child stays active, and only the kill of the sequence below ends it, without
    // completing it.
    child.Kill();  // nested tweens are controlled through their sequence
    EXPECT_TRUE(child.IsActive());
    seq.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_FLOAT_EQ(probe.value, 0.5f);
    Step(1.0f);
    EXPECT_EQ(probe.log, (Log{"child.start", "child.kill"}));
}

TEST_F(TweenSequenceTest, EndlessRestartReplaysFromTheStartValues) {
    // Out for 0.5 s, back for 0.5 s, rest 1.5 s, again and again.
    int loops = 0;
    TweenSequence seq = tweens.Sequence(&owner);
    seq.Append(Linear(probe, 1.0f, 0.5f))
        .Append(Linear(probe, 0.0f, 0.5f))
        .AppendInterval(1.5f)
        .SetLoops(-1)
        .OnStepComplete([&] { ++loops; });
    Step(0.25f);
    const float firstPass = probe.value;
    EXPECT_FLOAT_EQ(firstPass, 0.5f);
    // One loop is 0.5 + 0.5 + 1.5 = 2.5 s, so 2.75 s is 0.25 s into the second, half way through
    // the first tween. Thirty more steps reach 10.25 s, after four full loops.
    Step(0.25f, 10);  // 2.75 s: a quarter of the way into the second loop
    EXPECT_EQ(loops, 1);
    EXPECT_FLOAT_EQ(probe.value, firstPass);
    Step(0.25f, 30);
    EXPECT_EQ(loops, 4);
    EXPECT_TRUE(seq.IsActive());
}

TEST_F(TweenSequenceTest, YoyoPlaysBackAndEndsAtTheStart) {
    TweenProbe other;
    TweenSequence seq = tweens.Sequence(&owner);
    seq.Append(Linear(probe, 1.0f, 1.0f)).Append(Linear(other, 4.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
    Step(0.5f, 4);  // end of the forward pass
    EXPECT_FLOAT_EQ(probe.value, 1.0f);
    EXPECT_FLOAT_EQ(other.value, 4.0f);
    // At 2.5 s the sequence is 0.5 s into the way back, which is position 1.5: other is half way
    // at 2 while the first tween is still at its end.
    Step(0.5f);
    EXPECT_FLOAT_EQ(other.value, 2.0f) << "the last tween unwinds first";
    EXPECT_FLOAT_EQ(probe.value, 1.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(other.value, 0.0f);
    EXPECT_FLOAT_EQ(probe.value, 0.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(probe.value, 0.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequenceTest, NestedSequencesAndSequenceLoops) {
    TweenSequence inner = tweens.Sequence(&owner);
    inner.Append(Linear(probe, 1.0f, 0.5f)).Append(Linear(probe, 2.0f, 0.5f));
    TweenSequence outer = tweens.Sequence(&owner);
    int calls = 0;
    outer.Append(inner).AppendCallback([&] { ++calls; }).SetLoops(2);
    // The duration counts the loops: two passes of the 1 s inner sequence.
    EXPECT_FLOAT_EQ(outer.Duration(), 2.0f);
    Step(0.75f);
    EXPECT_FLOAT_EQ(probe.value, 1.5f);
    Step(0.5f);  // 0.25 s into the second loop: the inner sequence replays from its start value 0
    EXPECT_FLOAT_EQ(probe.value, 0.5f);
    EXPECT_EQ(calls, 1);
    // At 2.25 s both loops are over, and the callback at the end of each has run once per loop.
    Step(1.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(probe.value, 2.0f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequenceTest, ChildWithADestroyedOwnerDropsOutSilently) {
    auto doomed = std::make_unique<TweenOwner>();
    TweenProbe other;
    TweenHandle lost = tweens.To<float>(doomed.get(), other.Get(), other.Set(), 1.0f, 1.0f);
    probe.Watch(lost, "lost");
    TweenSequence seq = tweens.Sequence(&owner);
    seq.Append(Linear(probe, 1.0f, 1.0f)).Join(lost).OnComplete(probe.Note("seq.complete"));
    Step(0.5f);
    const int writes = other.writes;
    doomed.reset();
    // The sequence goes on without the lost child and completes at 1 s. The child reports neither
    // complete nor kill.
    Step(1.0f);
    EXPECT_EQ(other.writes, writes);
    EXPECT_FLOAT_EQ(probe.value, 1.0f);
    EXPECT_EQ(probe.log, (Log{"lost.start", "seq.complete"}));
}

TEST_F(TweenSequenceTest, SequenceWithADestroyedOwnerDiesSilently) {
    auto doomed = std::make_unique<TweenOwner>();
    TweenSequence seq = tweens.Sequence(doomed.get());
    TweenHandle child = Linear(probe, 1.0f, 1.0f);
    probe.Watch(child, "child");
    seq.Append(child).AppendCallback(probe.Note("call")).OnKill(probe.Note("seq.kill"));
    Step(0.5f);
    doomed.reset();
    Step(1.0f);
    // The child has a living owner but dies with its sequence. No kill callback runs, and the
    // completing kill must not fire the pending "call" either.
    seq.Kill(true);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(probe.log, (Log{"child.start"}));
}

TEST_F(TweenSequenceTest, KillingTheSequenceFromAChildCallback) {
    TweenSequence seq = tweens.Sequence(&owner);
    TweenProbe other;
    // The kill arrives while the sequence is still advancing its children. The 2 s step would
    // otherwise go on to the second tween, so other must see no writes.
    seq.Append(Linear(probe, 1.0f, 0.5f).OnComplete([&] { seq.Kill(); }))
        .Append(Linear(other, 1.0f, 0.5f))
        .OnKill(probe.Note("seq.kill"));
    Step(2.0f);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(other.writes, 0);
    EXPECT_EQ(probe.log, (Log{"seq.kill"}));
}

TEST_F(TweenSequenceTest, BuildingIsRefusedOnceRunning) {
    TweenSequence seq = tweens.Sequence(&owner);
    TweenHandle first = Linear(probe, 1.0f, 1.0f);
    seq.Append(first);
    // Both of these appends are refused, which is why the duration checked below is still 1.
    seq.Append(first);  // already inside
    seq.Append(seq);    // itself
    Step(0.25f);
    TweenProbe late;
    TweenHandle running = Linear(late, 1.0f, 1.0f);
    // The sequence has already run, so none of the three additions takes effect. The refused tween
    // stays with the scheduler and advances by itself.
    seq.Append(running).AppendInterval(5.0f).AppendCallback([] {});
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    Step(0.25f);
    EXPECT_TRUE(running.IsActive()) << "refused tweens run on their own";
    EXPECT_FLOAT_EQ(late.value, 0.25f);
    TweenSequence other = tweens.Sequence(&owner);
    // A tween that has started cannot be taken into a sequence, so this one stays empty with
    // duration 0.
    other.Append(running);  // already started
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
}

TEST_F(TweenSequenceTest, EmptySequenceCompletesAtOnce) {
    bool done = false;
    TweenSequence seq = tweens.Sequence(&owner);
    seq.AppendCallback([&] { done = true; });
    // A callback adds no length, so an update of zero seconds is enough to run it and finish the
    // sequence.
    Step(0.0f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(seq.IsActive());
}

}  // namespace
}  // namespace engine
