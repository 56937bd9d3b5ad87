/*
 * Pins down how the event bus keeps and walks its listeners, one list per record type, newest
 * registration first. Probes write their calls to the fixture's log, and the tests compare that
 * log with the expected order after raising. The harder cases change the list, raise again or
 * throw from inside a listener, which shows that a running dispatch steps down by index through
 * the live list. Tests take their probes off the bus before they end, since the bus outlives the
 * fixture and TearDown checks for leftovers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/KvEventManager.h"
#include "core/events/RegisterEvent.h"
#include "tests/core/events/BusProbe.h"

namespace {

using Korvane::Tools::Events::IKvEventListener;
using Korvane::Tools::Events::KvEventManager;
using Korvane::Tools::Events::RegisterEvent;
using kvtest::BusProbe;
using Log = std::vector<std::string>;

struct OrderEvent {
    int value = 0;
};

struct OtherEvent {
    int value = 0;
};

template <class T>
struct GenericEvent {
    int value = 0;
};

// Every test must leave the bus as it found it: no listener of the test's types left behind.
class KvEventManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Bus calls are static, so a leftover registration would carry over into the next test.
        EXPECT_EQ(KvEventManager::ListenerCount<OrderEvent>(), 0u);
        EXPECT_EQ(KvEventManager::ListenerCount<OtherEvent>(), 0u);
    }

    // Probes named A, B, C... registered in that order.
    std::vector<std::unique_ptr<BusProbe<OrderEvent>>> MakeProbes(int count) {
        std::vector<std::unique_ptr<BusProbe<OrderEvent>>> probes;
        for (int i = 0; i < count; ++i) {
            // The bus is given the probe's address, so each probe sits in its own allocation and
            // stays put when the vector grows. Names run from 'A', which ties index 0 to A, 1 to B
            // and so on.
            probes.push_back(std::make_unique<BusProbe<OrderEvent>>(std::string(1, char('A' + i)), log));
            probes.back()->Listen();
        }
        return probes;
    }

    static void Raise(int value) { KvEventManager::TriggerEvent(OrderEvent{value}); }

    Log log;
};

TEST_F(KvEventManagerTest, CallsNewestRegistrationFirst) {
    auto p = MakeProbes(3);
    Raise(1);
    EXPECT_EQ(log, (Log{"C:1", "B:1", "A:1"}));
    for (auto& probe : p) probe->Stop();
}

TEST_F(KvEventManagerTest, DoubleRegistrationKeepsOneEntryInItsFirstPlace) {
    auto p = MakeProbes(2);
    // A is already at index 0. Were it moved to the newest place, the raise would log A before B.
    p[0]->Listen();
    EXPECT_EQ(KvEventManager::ListenerCount<OrderEvent>(), 2u);
    Raise(1);
    EXPECT_EQ(log, (Log{"B:1", "A:1"}));

    // One Stop undoes both Listen calls: there is no registration count.
    p[0]->Stop();
    EXPECT_EQ(KvEventManager::ListenerCount<OrderEvent>(), 1u);
    log.clear();
    Raise(2);
    EXPECT_EQ(log, (Log{"B:2"}));
    p[1]->Stop();
}

TEST_F(KvEventManagerTest, RaiseWithoutListenersIsLost) {
    EXPECT_NO_THROW(Raise(1));
    auto p = MakeProbes(1);
    p[0]->Stop();
    EXPECT_NO_THROW(Raise(2));
    EXPECT_TRUE(log.empty());
    // Unregistering what is not registered, or for a type without an entry, changes nothing.
    EXPECT_NO_THROW(p[0]->Stop());
    BusProbe<OtherEvent> other("X", log);
    EXPECT_NO_THROW(KvEventManager::RemoveListener<OtherEvent>(&other));
}

TEST_F(KvEventManagerTest, RegisterEventForwardsToTheBus) {
    BusProbe<OrderEvent> a("A", log);
    RegisterEvent::KvEventStartListening<OrderEvent>(&a);
    Raise(7);
    RegisterEvent::KvEventStopListening<OrderEvent>(&a);
    Raise(8);
    EXPECT_EQ(log, (Log{"A:7"}));
}

TEST_F(KvEventManagerTest, NullListenerIsIgnored) {
    KvEventManager::AddListener<OrderEvent>(nullptr);
    EXPECT_EQ(KvEventManager::ListenerCount<OrderEvent>(), 0u);
    EXPECT_NO_THROW(Raise(1));
}

// Changes to the list made by a listener while a dispatch runs. Probes A.. are registered in
// order; `act` runs inside the first call of the probe named `actor` during the first raise.
struct MutationCase {
    const char* name;
    int probes;
    // Must lie between 'A' and the last probe made, since it is turned into an index into the
    // probes.
    char actor;
    std::function<void(std::vector<std::unique_ptr<BusProbe<OrderEvent>>>&, Log&)> act;
    Log firstRaise;
    Log secondRaise;
};

class KvEventManagerMutationTest : public KvEventManagerTest,
                                   public ::testing::WithParamInterface<MutationCase> {};

TEST_P(KvEventManagerMutationTest, FollowsTheLiveList) {
    const MutationCase& c = GetParam();
    auto p = MakeProbes(c.probes);
    // The actor can be reached twice in one raise and again in the second, so this flag keeps act
    // to a single run.
    bool done = false;
    p[static_cast<size_t>(c.actor - 'A')]->reaction = [&](BusProbe<OrderEvent>&, OrderEvent&) {
        if (done) return;
        done = true;
        c.act(p, log);
    };
    Raise(1);
    EXPECT_EQ(log, c.firstRaise);
    log.clear();
    Raise(2);
    EXPECT_EQ(log, c.secondRaise);
    // Also covers probes that act added to p. Stopping one that is already off the bus changes
    // nothing.
    for (auto& probe : p) probe->Stop();
}

using Probes = std::vector<std::unique_ptr<BusProbe<OrderEvent>>>;

void AddProbe(Probes& p, Log& log, const char* name) {
    p.push_back(std::make_unique<BusProbe<OrderEvent>>(name, log));
    p.back()->Listen();
}

// Indexes follow registration, so with A, B, C, D the walk goes 3, 2, 1, 0. When D at 3 removes B
// at 1, the list becomes A, C, D; index 2 is now D again, then C, then A. Removing an entry at or
// above the current index leaves the lower ones in place, so nobody is repeated. A listener added
// during the walk lands above the current index and is first heard in the next raise.
INSTANTIATE_TEST_SUITE_P(
    DuringDispatch, KvEventManagerMutationTest,
    ::testing::Values(
        MutationCase{"RegisteredListenerWaitsForNextRaise",
                     3,
                     'C',
                     [](Probes& p, Log& l) { AddProbe(p, l, "D"); },
                     {"C:1", "B:1", "A:1"},
                     {"D:2", "C:2", "B:2", "A:2"}},
        MutationCase{"UnregisterSelf",
                     3,
                     'C',
                     [](Probes& p, Log&) { p[2]->Stop(); },
                     {"C:1", "B:1", "A:1"},
                     {"B:2", "A:2"}},
        MutationCase{"UnregisterOneAlreadyCalled",
                     3,
                     'B',
                     [](Probes& p, Log&) { p[2]->Stop(); },
                     {"C:1", "B:1", "A:1"},
                     {"B:2", "A:2"}},
        // The removal shifts the listeners above B down one place, so D is reached a second time.
        MutationCase{"UnregisterOneNotYetCalled",
                     4,
                     'D',
                     [](Probes& p, Log&) { p[1]->Stop(); },
                     {"D:1", "D:1", "C:1", "A:1"},
                     {"D:2", "C:2", "A:2"}},
        MutationCase{"UnregisterTheLowest",
                     3,
                     'C',
                     [](Probes& p, Log&) { p[0]->Stop(); },
                     {"C:1", "C:1", "B:1"},
                     {"C:2", "B:2"}},
        MutationCase{"DestroyOneNotYetCalled",
                     4,
                     'D',
                     [](Probes& p, Log&) {
                         p[1].reset();
                         // Takes out the empty slot, because the cleanup loop of the test calls
                         // Stop through each pointer in p.
                         p.erase(p.begin() + 1);
                     },
                     {"D:1", "D:1", "C:1", "A:1"},
                     {"D:2", "C:2", "A:2"}},
        MutationCase{"RegisterTwiceDuringDispatch",
                     2,
                     'B',
                     [](Probes& p, Log&) {
                         // Both are registered, so neither call moves an entry or adds one, and
                         // the order stays B, A.
                         p[1]->Listen();
                         p[0]->Listen();
                     },
                     {"B:1", "A:1"},
                     {"B:2", "A:2"}},
        // The emptied list is dropped; what registers afterwards goes into a new list the running
        // dispatch never sees.
        MutationCase{"EmptyThenRegisterAgain",
                     3,
                     'C',
                     [](Probes& p, Log& l) {
                         for (auto& probe : p) probe->Stop();
                         // B comes first into the new list and D second, hence D:2 before B:2 in
                         // the next raise.
                         p[1]->Listen();
                         AddProbe(p, l, "D");
                     },
                     {"C:1"},
                     {"D:2", "B:2"}}),
    [](const ::testing::TestParamInfo<MutationCase>& info) { return std::string(info.param.name); });

TEST_F(KvEventManagerTest, ReentrantRaiseRunsToItsEndBeforeTheOuterGoesOn) {
    auto p = MakeProbes(3);
    p[1]->reaction = [](BusProbe<OrderEvent>&, OrderEvent& e) {
        // The value check stops the recursion: the inner raise carries 2 and does not raise again.
        if (e.value == 1) Raise(2);
    };
    Raise(1);
    // B logs before it raises, so B:1 stands ahead of the inner run, and A:1 comes last when the
    // outer walk resumes.
    EXPECT_EQ(log, (Log{"C:1", "B:1", "C:2", "B:2", "A:2", "A:1"}));
    for (auto& probe : p) probe->Stop();
}

TEST_F(KvEventManagerTest, ReentrantRaiseThatUnregistersLeavesTheOuterOnTheLiveList) {
    auto p = MakeProbes(3);
    // Inside the inner dispatch A unregisters C, which the outer dispatch has already passed.
    p[1]->reaction = [](BusProbe<OrderEvent>&, OrderEvent& e) {
        if (e.value == 1) Raise(2);
    };
    p[0]->reaction = [&](BusProbe<OrderEvent>&, OrderEvent& e) {
        // Limited to the inner raise; C sits at index 2, above the outer walk's position, so A
        // keeps index 0.
        if (e.value == 2) p[2]->Stop();
    };
    Raise(1);
    // Outer: C, B (index 1); inner: C, B, A → C removed; outer resumes at index 0: A.
    EXPECT_EQ(log, (Log{"C:1", "B:1", "C:2", "B:2", "A:2", "A:1"}));
    for (auto& probe : p) probe->Stop();
}

TEST_F(KvEventManagerTest, ThrowingListenerEndsDispatchAndReachesTheRaiser) {
    auto p = MakeProbes(3);
    bool fail = true;
    p[1]->reaction = [&](BusProbe<OrderEvent>&, OrderEvent&) {
        if (fail) throw std::out_of_range("kind");
    };
    EXPECT_THROW(Raise(1), std::out_of_range);
    // B wrote its entry before throwing; A, next in the walk, is not reached.
    EXPECT_EQ(log, (Log{"C:1", "B:1"}));

    // The bus is unharmed: the next raise reaches everyone, and the lists can still change.
    fail = false;
    log.clear();
    Raise(2);
    EXPECT_EQ(log, (Log{"C:2", "B:2", "A:2"}));
    for (auto& probe : p) probe->Stop();
    EXPECT_EQ(KvEventManager::ListenerCount<OrderEvent>(), 0u);
}

TEST_F(KvEventManagerTest, ThrowAfterTheListWasEmptiedFreesTheDroppedList) {
    auto p = MakeProbes(2);
    p[1]->reaction = [&](BusProbe<OrderEvent>&, OrderEvent&) {
        // B is the newer of the two and runs first, so the list is gone before the throw and A is
        // not called.
        for (auto& probe : p) probe->Stop();
        throw std::runtime_error("after emptying");
    };
    EXPECT_THROW(Raise(1), std::runtime_error);
    EXPECT_EQ(KvEventManager::ListenerCount<OrderEvent>(), 0u);
    // Leak check (ASan) covers the dropped list.
}

TEST_F(KvEventManagerTest, EachListenerGetsItsOwnCopy) {
    auto p = MakeProbes(3);
    // The reaction gets a reference to the probe's own by-value parameter, so 99 must reach
    // neither B, A nor the raiser's record.
    p[2]->reaction = [](BusProbe<OrderEvent>&, OrderEvent& e) { e.value = 99; };
    p[1]->reaction = [](BusProbe<OrderEvent>&, OrderEvent& e) { e.value = 55; };
    OrderEvent raised{5};
    KvEventManager::TriggerEvent(raised);
    EXPECT_EQ(log, (Log{"C:5", "B:5", "A:5"}));
    EXPECT_EQ(raised.value, 5);
    for (auto& probe : p) probe->Stop();
}

TEST_F(KvEventManagerTest, RecordTypesHaveSeparateLists) {
    BusProbe<OrderEvent> a("A", log);
    BusProbe<OtherEvent> x("X", log);
    BusProbe<GenericEvent<int>> gi("I", log);
    BusProbe<GenericEvent<float>> gf("F", log);
    a.Listen();
    x.Listen();
    gi.Listen();
    gf.Listen();
    KvEventManager::TriggerEvent(OtherEvent{1});
    KvEventManager::TriggerEvent(GenericEvent<int>{2});
    KvEventManager::TriggerEvent(GenericEvent<float>{3});
    EXPECT_EQ(log, (Log{"X:1", "I:2", "F:3"}));
    a.Stop();
    x.Stop();
    gi.Stop();
    gf.Stop();
    // TearDown counts only the two plain types, so the int list is checked here.
    EXPECT_EQ(KvEventManager::ListenerCount<GenericEvent<int>>(), 0u);
}

// One object listening to two record types: each registration is its own entry.
class TwoWayListener : public IKvEventListener<OrderEvent>, public IKvEventListener<OtherEvent> {
public:
    void OnKvEvent(OrderEvent e) override { heard.push_back("order:" + std::to_string(e.value)); }
    void OnKvEvent(OtherEvent e) override { heard.push_back("other:" + std::to_string(e.value)); }
    Log heard;
};

TEST_F(KvEventManagerTest, OneObjectCanListenToSeveralTypes) {
    TwoWayListener both;
    // The explicit record type selects which of the two listener bases the pointer converts to.
    RegisterEvent::KvEventStartListening<OrderEvent>(&both);
    RegisterEvent::KvEventStartListening<OtherEvent>(&both);
    Raise(1);
    KvEventManager::TriggerEvent(OtherEvent{2});
    RegisterEvent::KvEventStopListening<OrderEvent>(&both);
    Raise(3);
    KvEventManager::TriggerEvent(OtherEvent{4});
    EXPECT_EQ(both.heard, (Log{"order:1", "other:2", "other:4"}));
    RegisterEvent::KvEventStopListening<OtherEvent>(&both);
}

TEST_F(KvEventManagerTest, ListenerDestroyedWhileRegisteredLeavesTheBus) {
    auto p = MakeProbes(3);
    {
        // Leaves scope without a stop call, so the count of zero below comes from its destruction.
        TwoWayListener both;
        RegisterEvent::KvEventStartListening<OrderEvent>(&both);
        RegisterEvent::KvEventStartListening<OtherEvent>(&both);
    }
    p[1].reset();
    EXPECT_EQ(KvEventManager::ListenerCount<OrderEvent>(), 2u);
    EXPECT_EQ(KvEventManager::ListenerCount<OtherEvent>(), 0u);
    Raise(1);
    EXPECT_EQ(log, (Log{"C:1", "A:1"}));
    // p[1] is null after the reset, so the other two are stopped by hand instead of in a loop.
    p[0]->Stop();
    p[2]->Stop();
}

TEST_F(KvEventManagerTest, CopyOfAListenerStartsUnregistered) {
    BusProbe<OrderEvent> a("A", log);
    a.Listen();
    {
        // The copy takes over name and log pointer, but not the registration.
        BusProbe<OrderEvent> copy(a);
        EXPECT_EQ(KvEventManager::ListenerCount<OrderEvent>(), 1u);
    }
    // The copy's death must not take the original off the bus.
    Raise(1);
    EXPECT_EQ(log, (Log{"A:1"}));
    a.Stop();
}

}  // namespace
