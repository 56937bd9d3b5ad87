/*
 * Checks the event records themselves: what a raise copies out of a record's shared instance and
 * what stays behind in it. A Recorder registers on construction, stores each record it receives
 * and unregisters on destruction, so a test just raises and then inspects the stored copies. A
 * local template record exercises the pattern first; the time, controls and game event records
 * then get the same treatment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controls/KvControlsHandlerEvent.h"
#include "core/events/KvEventManager.h"
#include "core/events/KvGameEvent.h"
#include "core/events/RegisterEvent.h"
#include "core/time/KvGlobalTimeManagerEvent.h"

namespace {

using Korvane::Tools::Events::IKvEventListener;
using Korvane::Tools::Events::KvEventManager;
using Korvane::Tools::Events::KvGameEvent;
using Korvane::Tools::Events::RegisterEvent;

// A record written the way every record is: kinds, payload, a shared instance, one raiser per kind.
// One record type per test, so each starts from a fresh shared instance in any test order.
enum class ProbeEvents : uint8_t { Set, Bump, Reset };
template <int Test>
struct ProbeEvent {
    ProbeEvents Event{};
    int Id = 0;
    float Amount = 0;

    static void Set(int id, float amount) {
        _e.Event = ProbeEvents::Set;
        _e.Id = id;
        _e.Amount = amount;
        KvEventManager::TriggerEvent(_e);
    }
    static void Bump(float amount) {
        // Id is left alone, so listeners see the one from the last raise that set it.
        _e.Event = ProbeEvents::Bump;
        _e.Amount = amount;
        KvEventManager::TriggerEvent(_e);
    }
    static void Reset() {
        _e.Event = ProbeEvents::Reset;
        KvEventManager::TriggerEvent(_e);
    }

private:
    // Starts with its member defaults, so Id and Amount are 0 on a first raise that does not write
    // them.
    static ProbeEvent _e;
};
template <int Test>
ProbeEvent<Test> ProbeEvent<Test>::_e;

template <class Record>
class Recorder : public IKvEventListener<Record> {
public:
    Recorder() { RegisterEvent::KvEventStartListening<Record>(this); }
    ~Recorder() override { RegisterEvent::KvEventStopListening<Record>(this); }
    void OnKvEvent(Record e) override {
        // Stored before reacting, so a raise made by react appends its records after this one.
        seen.push_back(e);
        if (react) react(e);
    }
    std::vector<Record> seen;
    std::function<void(const Record&)> react;
};

TEST(KvEventRecord, UnwrittenFieldsKeepThePreviousRaise) {
    using ProbeEvent = ProbeEvent<1>;
    Recorder<ProbeEvent> r;
    ProbeEvent::Reset();
    ProbeEvent::Set(7, 1.5f);
    ProbeEvent::Bump(4);
    // By now _e holds Id 7 from Set and Amount 4 from Bump; Reset writes just the kind, so both go
    // out again.
    ProbeEvent::Reset();
    ASSERT_EQ(r.seen.size(), 4u);
    // Before any raise every field is zero.
    EXPECT_EQ(r.seen[0].Id, 0);
    EXPECT_EQ(r.seen[0].Amount, 0);
    EXPECT_EQ(r.seen[2].Event, ProbeEvents::Bump);
    EXPECT_EQ(r.seen[2].Id, 7);
    EXPECT_EQ(r.seen[3].Event, ProbeEvents::Reset);
    EXPECT_EQ(r.seen[3].Id, 7);
    EXPECT_EQ(r.seen[3].Amount, 4);
}

TEST(KvEventRecord, InnerRaiseOverwritesTheSharedInstanceButNotTheOuterCopy) {
    using ProbeEvent = ProbeEvent<2>;
    Recorder<ProbeEvent> older;  // called after `newer`
    Recorder<ProbeEvent> newer;
    newer.react = [](const ProbeEvent& e) {
        // Id 1 marks the outer raise; without the check the inner one would raise again without
        // end.
        if (e.Id == 1) ProbeEvent::Set(2, 20);
    };
    // newer is called first and raises Id 2, which reaches older before the outer walk does. By
    // then _e holds 2 and 20, yet older still receives 1 and 10, so the outer dispatch works from
    // a copy.
    ProbeEvent::Set(1, 10);
    ASSERT_EQ(older.seen.size(), 2u);
    EXPECT_EQ(older.seen[0].Id, 2);  // the inner record first
    EXPECT_EQ(older.seen[1].Id, 1);  // then still the outer one
    EXPECT_EQ(older.seen[1].Amount, 10);
    // The shared instance kept the inner values.
    ProbeEvent::Reset();
    EXPECT_EQ(older.seen.back().Id, 2);
    EXPECT_EQ(older.seen.back().Amount, 20);
}

TEST(KvEventRecord, TimeRequestsCarryTheirPayload) {
    Recorder<KvGlobalTimeManagerEvent> r;
    KvGlobalTimeManagerEvent::DoSlowMotion(3, 2);
    KvGlobalTimeManagerEvent::DoFastMotion(5);
    KvGlobalTimeManagerEvent::StopTime();
    KvGlobalTimeManagerEvent::DoRealTime();
    // A fatal check, as the indexing below needs four entries.
    ASSERT_EQ(r.seen.size(), 4u);
    EXPECT_EQ(r.seen[0].Event, GlobalTimeEvents::DoSlowMotion);
    EXPECT_EQ(r.seen[0].NormalizeAfter, 3);
    EXPECT_EQ(r.seen[0].StopTimeAfter, 2);
    EXPECT_EQ(r.seen[1].Event, GlobalTimeEvents::DoFastMotion);
    EXPECT_EQ(r.seen[1].NormalizeAfter, 5);
    // DoFastMotion takes no stop time, so the 2 left by DoSlowMotion shows through.
    EXPECT_EQ(r.seen[1].StopTimeAfter, 2);
    EXPECT_EQ(r.seen[2].Event, GlobalTimeEvents::StopTime);
    EXPECT_EQ(r.seen[3].Event, GlobalTimeEvents::DoRealTime);
    // Neither StopTime nor DoRealTime changes it, so the 5 from DoFastMotion remains.
    EXPECT_EQ(r.seen[3].NormalizeAfter, 5);
}

TEST(KvEventRecord, ControlsRequests) {
    Recorder<KvControlsHandlerEvent> r;
    KvControlsHandlerEvent::DisableControls();
    KvControlsHandlerEvent::EnableControls();
    ASSERT_EQ(r.seen.size(), 2u);
    EXPECT_EQ(r.seen[0].Event, KvControlsHandlerEvents::Disable);
    EXPECT_EQ(r.seen[1].Event, KvControlsHandlerEvents::Enable);
}

TEST(KvEventRecord, GameEventCarriesItsName) {
    Recorder<KvGameEvent> r;
    KvGameEvent::Trigger("DoorOpened");
    KvGameEvent::Trigger("");
    ASSERT_EQ(r.seen.size(), 2u);
    EXPECT_EQ(r.seen[0].EventName(), "DoorOpened");
    EXPECT_EQ(r.seen[1].EventName(), "");
    EXPECT_EQ(KvGameEvent("x").EventName(), "x");
}

}  // namespace
