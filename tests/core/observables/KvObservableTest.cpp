/*
 * Checks that a list of callbacks is run in the order they were added, and that a property tells
 * its observers only about real changes. The free functions append their names to the shared calls
 * log, which the fixture empties before each of its tests, so an expected sequence shows both who
 * ran and in what order. Counter and PropertyLog play the same part for method callbacks, keeping
 * their results in the object that is the target. The property tests hand shared observables to
 * the constructor and read back what reached the log.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/observables/KvObservable.h"
#include "core/observables/KvObservableProperty.h"

namespace {

// Global because plain function pointers carry no state of their own; tests that use it must run
// on KvObservableTest, or entries of an earlier test would remain.
std::vector<std::string> calls;

void A() {
    calls.push_back("A");
}
void B() {
    calls.push_back("B");
}
void C() {
    calls.push_back("C");
}

class KvObservableTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
};

using Calls = std::vector<std::string>;

// Adds and removes by name ("+A", "-B"), then one invocation.
struct ListCase {
    const char* name;
    std::vector<std::string> steps;
    Calls expected;
};

class KvObservableListTest : public KvObservableTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(KvObservableListTest, InvokesInOrderOfAdding) {
    KvObservable<> o;
    for (const std::string& step : GetParam().steps) {
        // The second character picks the function, and anything other than A or B means C. The
        // first character decides between adding and removing, where anything but '+' removes.
        void (*f)() = step[1] == 'A' ? &A : step[1] == 'B' ? &B : &C;
        if (step[0] == '+') {
            o.AddListener(f);
        } else {
            o.RemoveListener(f);
        }
    }
    o.Invoke();
    EXPECT_EQ(calls, GetParam().expected);
}

// The order of the result tells which duplicate was removed: "+A +B +A -A" leaves A, B, whereas
// dropping the first A would leave B, A. The last case removes once more from a list that is
// already empty.
INSTANTIATE_TEST_SUITE_P(
    Lists, KvObservableListTest,
    ::testing::Values(ListCase{"Empty", {}, {}}, ListCase{"InOrder", {"+A", "+B", "+C"}, {"A", "B", "C"}},
                      ListCase{"TwiceRunsTwice", {"+A", "+A"}, {"A", "A"}},
                      ListCase{"TwiceRemovedOnce", {"+A", "+A", "-A"}, {"A"}},
                      ListCase{"RemovesTheLastOccurrence", {"+A", "+B", "+A", "-A"}, {"A", "B"}},
                      ListCase{"RemovingTheAbsentChangesNothing", {"+A", "-B"}, {"A"}},
                      ListCase{"RemovingTheOnlyOneEmpties", {"+A", "-A", "-A"}, {}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

struct Counter {
    void Hit(int v) { total += v; }
    // Const, so that a callback can be bound through a const target; seen is mutable to let it
    // record the value all the same.
    void Peek(int v) const { seen += v; }
    int total = 0;
    mutable int seen = 0;
};

TEST_F(KvObservableTest, MethodCallbacksCompareByTargetAndMethod) {
    Counter one, two;
    KvObservable<int> o;
    o.AddListener({&one, &Counter::Hit});
    o.AddListener({&two, &Counter::Hit});
    // Shares its target with the callback above but not its method, so removing Hit from two must
    // leave this one in place.
    o.AddListener({static_cast<const Counter*>(&two), &Counter::Peek});
    o.Invoke(3);
    EXPECT_EQ(one.total, 3);
    EXPECT_EQ(two.total, 3);
    EXPECT_EQ(two.seen, 3);

    // A newly built callback removes the stored one, so equality rests on target and method, not
    // on identity. The next call adds 4 to one.total (3 + 4 = 7) and to two.seen, while two.total
    // stays at 3.
    o.RemoveListener({&two, &Counter::Hit});
    o.Invoke(4);
    EXPECT_EQ(one.total, 7);
    EXPECT_EQ(two.total, 3);
    EXPECT_EQ(two.seen, 7);
}

TEST_F(KvObservableTest, PassesAllArgumentsInOrder) {
    KvObservable<int, float, std::string, char, double> o;
    // Static, so the lambda can use it without a capture; only a captureless lambda converts to a
    // function pointer, which the unary plus forces.
    static std::string joined;
    o.AddListener(+[](int a, float b, std::string c, char d, double e) {
        joined = std::to_string(a) + "|" + std::to_string(b) + "|" + c + "|" + d + "|" + std::to_string(e);
    });
    o.Invoke(1, 2.5f, "x", 'y', 0.25);
    EXPECT_EQ(joined, "1|2.500000|x|y|0.250000");
}

// A callback that removes itself and one not yet called: this invocation still runs all three.
KvObservable<>* selfEditing = nullptr;
// Logs "A" before it edits the list, and reaches the observable through selfEditing, which must
// therefore be set before Invoke.
void RemoverA() {
    calls.push_back("A");
    selfEditing->RemoveListener(&RemoverA);
    selfEditing->RemoveListener(&C);
    selfEditing->AddListener(&B);
}

TEST_F(KvObservableTest, ChangesDuringInvocationCountFromTheNext) {
    KvObservable<> o;
    selfEditing = &o;
    o.AddListener(&RemoverA);
    o.AddListener(&B);
    o.AddListener(&C);
    o.Invoke();
    EXPECT_EQ(calls, (Calls{"A", "B", "C"}));
    calls.clear();
    o.Invoke();
    // The first call turned the list RemoverA, B, C into B, B: RemoverA and C were removed and a
    // second B was added at the end.
    EXPECT_EQ(calls, (Calls{"B", "B"}));
}

void Fails() {
    throw std::logic_error("bad");
}

TEST_F(KvObservableTest, FailingCallbackEndsInvocation) {
    KvObservable<> o;
    o.AddListener(&A);
    o.AddListener(&Fails);
    o.AddListener(&B);
    // The exception leaves Invoke unchanged in type, and B, which stands after the failing
    // callback, is never reached.
    EXPECT_THROW(o.Invoke(), std::logic_error);
    EXPECT_EQ(calls, (Calls{"A"}));
}

TEST_F(KvObservableTest, PublicSubscriptionPairOfTheArgumentFreeForm) {
    KvObservable<> o;
    o.action += &A;
    o.action += &B;
    o.action -= &A;
    o.Invoke();
    EXPECT_EQ(calls, (Calls{"B"}));
}

TEST_F(KvObservableTest, ConcurrentAddsAreNotLost) {
    KvObservable<int> o;
    // Sized up front, so the addresses bound by the threads stay valid.
    std::vector<Counter> counters(8);
    std::vector<std::thread> threads;
    for (Counter& c : counters) {
        threads.emplace_back([&o, &c] {
            for (int i = 0; i < 200; ++i) o.AddListener({&c, &Counter::Hit});
        });
    }
    for (auto& t : threads) t.join();
    // Runs after all threads are joined, so the plain int totals are touched by one thread only.
    // Each counter was added 200 times, and a lost add would leave its total below 200.
    o.Invoke(1);
    for (const Counter& c : counters) EXPECT_EQ(c.total, 200);
}

struct PropertyLog {
    void Changed() { entries.push_back("()"); }
    void ChangedTo(int v) { entries.push_back("(" + std::to_string(v) + ")"); }
    void ChangedFromTo(int a, int b) {
        entries.push_back("(" + std::to_string(a) + "," + std::to_string(b) + ")");
    }
    Calls entries;
};

TEST(KvObservableProperty, ValueOnlyPropertyNotifiesNobody) {
    KvObservableProperty<int> p(4);
    p.SetValue(5);
    EXPECT_EQ(p.Value(), 5);
    EXPECT_FALSE(p.OnValueChanged());
    EXPECT_FALSE(p.OnValueChangedTo());
    EXPECT_FALSE(p.OnValueChangedFromTo());
}

TEST(KvObservableProperty, NotifiesOnlyRealChangesInOrder) {
    PropertyLog log;
    auto changed = std::make_shared<KvObservable<>>();
    auto to = std::make_shared<KvObservable<int>>();
    auto fromTo = std::make_shared<KvObservable<int, int>>();
    changed->AddListener({&log, &PropertyLog::Changed});
    to->AddListener({&log, &PropertyLog::ChangedTo});
    fromTo->AddListener({&log, &PropertyLog::ChangedFromTo});
    KvObservableProperty<int> p(changed, to, fromTo);
    EXPECT_EQ(p.Value(), 0);

    // The new value equals the default 0, so nothing is sent.
    p.SetValue(0);
    EXPECT_TRUE(log.entries.empty());
    p.SetValue(3);
    // The argument-free observable comes first, then the one with the new value, then the one with
    // old and new.
    EXPECT_EQ(log.entries, (Calls{"()", "(3)", "(0,3)"}));

    // Copies share the observables but not the value.
    KvObservableProperty<int> copy = p;
    // The copy starts from 3, so its change arrives in the shared log as (3,9).
    copy.SetValue(9);
    EXPECT_EQ(p.Value(), 3);
    EXPECT_EQ(log.entries.back(), "(3,9)");
}

TEST(KvObservableProperty, AnyObservableMayBeAbsent) {
    PropertyLog log;
    auto to = std::make_shared<KvObservable<int>>();
    to->AddListener({&log, &PropertyLog::ChangedTo});
    KvObservableProperty<int> p(nullptr, to, nullptr);
    p.SetValue(2);
    p.SetValue(p.Value());
    EXPECT_EQ(log.entries, (Calls{"(2)"}));
}

}  // namespace
