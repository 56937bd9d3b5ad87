/*
 * Runs the persistent and scene singletons, KvDDL and the switched logging inside a sandbox
 * engine. Probe services append to one shared list as their lifecycle hooks run and add up the
 * pings they get from the event bus, so a test can compare hook order and see which copy still
 * listens. That list is static and outlives each sandbox, which is why the fixture clears it
 * before every test. Most scenes are JSON text naming the types registered here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/KvDDL.h"
#include "core/base/KvPersistentSingleton.h"
#include "core/base/KvSingleton.h"
#include "core/events/KvEventManager.h"
#include "core/events/RegisterEvent.h"
#include "engine/log/Log.h"
#include "engine/object/Objects.h"
#include "engine/scene/SceneManagerImpl.h"
#include "support/Sandbox.h"

using Korvane::Tools::Events::IKvEventListener;
using Korvane::Tools::Events::KvEventManager;
using Korvane::Tools::Events::RegisterEvent;

namespace {

// Returned by reference, so the hooks append to the same list that the tests clear and compare.
std::vector<std::string>& Hooks() {
    static std::vector<std::string> hooks;
    return hooks;
}

struct PingEvent {
    int value = 0;
};

}  // namespace

namespace Korvane::Systems::Probe {

// A run-long service that counts its hooks and listens on the bus, like the framework's services.
class ProbeService : public KvPersistentSingleton<ProbeService>, public IKvEventListener<PingEvent> {
public:
    static void Reflect(engine::TypeBuilder<ProbeService>& r) { r.Field("label", &ProbeService::label); }

    // The scene's fields are already filled in when this runs: a service labelled b records
    // b.create, not auto.create.
    void OnCreate() override {
        KvPersistentSingleton::OnCreate();
        Hooks().push_back(label + ".create");
    }
    // Listening starts here and stops in OnDisable; the pair must stay matched, or a destroyed
    // copy would remain on the bus.
    void OnEnable() override {
        Hooks().push_back(label + ".enable");
        RegisterEvent::KvEventStartListening<PingEvent>(this);
    }
    void OnDisable() override {
        KvPersistentSingleton::OnDisable();
        RegisterEvent::KvEventStopListening<PingEvent>(this);
    }
    void OnStart() override {
        KvPersistentSingleton::OnStart();
        Hooks().push_back(label + ".start");
    }
    // Adds the value instead of counting calls, so PingEvent{5} delivered twice would read 10.
    void OnKvEvent(PingEvent e) override { pings += e.value; }

    // The default marks an instance made on demand, since no scene text sets its label.
    std::string label = "auto";
    int pings = 0;
};

}  // namespace Korvane::Systems::Probe

namespace {

using Korvane::Systems::Probe::ProbeService;

// A game's specialisation of a framework service: found as the framework type.
class GameProbeService : public ProbeService {};

// The scene-bound kind: reading Instance() never creates one, and it is not moved to the keep
// scene.
class ProbeManager : public KvSingleton<ProbeManager> {
public:
    static void Reflect(engine::TypeBuilder<ProbeManager>& r) { r.Field("label", &ProbeManager::label); }
    std::string label;
};

// Gives the tests public calls onto the behaviour's logging; enableLogs gates the error line as
// well as the plain one.
class Talker : public KvBehaviour {
public:
    void Say(float v) const { Log(v); }
    void Fail(const std::string& v) const { LogError(v); }
    void SetLogs(bool on) { enableLogs = on; }
};

}  // namespace

// Pairs each type with its base. Scene text names ProbeService without its namespace, while the
// auto-created object's name carries the full dotted one.
HC_REGISTER_TYPE(Korvane::Systems::Probe::ProbeService, KvBehaviour)
HC_REGISTER_TYPE(GameProbeService, Korvane::Systems::Probe::ProbeService)
HC_REGISTER_TYPE(ProbeManager, KvBehaviour)
HC_REGISTER_TYPE(Talker, KvBehaviour)

namespace {

// The test framework builds a new fixture for each test, so each starts with its own sandbox and
// no objects from the last.
class KvSingletonsTest : public ::testing::Test {
protected:
    void SetUp() override { Hooks().clear(); }
    engine::test::Sandbox sandbox;

    // Builds a scene with one object, Svc_ plus the label, placed under Holder when nested. The
    // label is pasted in unescaped, so it must hold no quote or backslash.
    static std::string ServiceScene(const std::string& label, bool nested = false) {
        const std::string service = R"({"name": "Svc_)" + label +
                                    R"(", "components": [{"type": "ProbeService", "label": ")" + label +
                                    R"("}]})";
        if (!nested) return R"({"objects": [)" + service + "]}";
        return R"({"objects": [{"name": "Holder", "children": [)" + service + "]}]}";
    }
};

TEST_F(KvSingletonsTest, PersistentInstanceIsCreatedOnDemandAndKept) {
    ProbeService* first = ProbeService::Instance();
    ASSERT_NE(first, nullptr);
    engine::SceneObject* holder = first->gameObject();
    EXPECT_EQ(holder->name(), "AutoCreated_Korvane.Systems.Probe.ProbeService");
    EXPECT_EQ(holder->transform()->parent(), nullptr);
    EXPECT_EQ(holder->scene(), sandbox.engine().scenes().keepScene());
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"auto.create", "auto.enable"}))
        << "hooks ran inside the read";
    EXPECT_EQ(ProbeService::Instance(), first);

    sandbox.LoadSceneJson(R"({"objects": [{"name": "Other"}]})", "Next");
    sandbox.Step();
    EXPECT_EQ(ProbeService::Instance(), first) << "kept across the load";
    // The two are the kept holder and Other.
    EXPECT_EQ(sandbox.engine().objectCount(), 2u);
}

TEST_F(KvSingletonsTest, FirstPlacedAsChildIsDetachedToTheRoot) {
    sandbox.LoadSceneJson(ServiceScene("a", true));
    // No Step has run yet, so the detaching belongs to the load and not to the first frame.
    engine::SceneObject* svc = engine::SceneObject::Find("Svc_a");
    ASSERT_NE(svc, nullptr);
    EXPECT_EQ(svc->transform()->parent(), nullptr);
    EXPECT_EQ(svc->scene(), sandbox.engine().scenes().keepScene());
    EXPECT_EQ(ProbeService::Instance()->label, "a");
}

TEST_F(KvSingletonsTest, SecondCopyRunsItsEarlyHooksThenGoesWithItsObject) {
    sandbox.LoadSceneJson(ServiceScene("a"), "One");
    sandbox.Step();
    ProbeService* first = ProbeService::Instance();
    // Drops the first copy's entries so that the comparison below sees only what happens from the
    // second load on.
    Hooks().clear();

    sandbox.LoadSceneJson(ServiceScene("b"), "Two");
    // A weak reference, because the Step destroys the object and a raw pointer could not be tested
    // afterwards.
    engine::Ref<engine::SceneObject> second(engine::SceneObject::Find("Svc_b"));
    ASSERT_TRUE(second);
    sandbox.Step();
    EXPECT_FALSE(second) << "the copy's object is gone after its first frame";
    // The copy gets as far as its start hook before it goes, and the absence of any a entry shows
    // that the kept service does not repeat its hooks on a load.
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"b.create", "b.enable", "b.start"}));
    EXPECT_EQ(ProbeService::Instance(), first);

    KvEventManager::TriggerEvent(PingEvent{5});
    EXPECT_EQ(first->pings, 5) << "the first copy still listens";
    EXPECT_EQ(KvEventManager::ListenerCount<PingEvent>(), 1u) << "the copy unregistered when it went";
}

TEST_F(KvSingletonsTest, SpecialisationIsTheInstanceOfItsFrameworkType) {
    sandbox.LoadSceneJson(
        R"({"objects": [{"name": "Game", "components": [{"type": "GameProbeService", "label": "g"}]}]})");
    ProbeService* instance = ProbeService::Instance();
    ASSERT_NE(instance, nullptr);
    // Instance() returns the framework type, so the cast is what proves the object is the game's
    // specialisation.
    EXPECT_NE(dynamic_cast<GameProbeService*>(instance), nullptr);
    EXPECT_EQ(instance->label, "g");
    EXPECT_EQ(sandbox.engine().objectCount(), 1u) << "nothing auto-created";
}

TEST_F(KvSingletonsTest, DisabledInstanceIsReplacedByTheNextRead) {
    ProbeService* first = ProbeService::Instance();
    first->gameObject()->SetActive(false);
    ProbeService* fresh = ProbeService::Instance();
    EXPECT_NE(fresh, first) << "the disabled one is not found on its inactive object";
    EXPECT_EQ(fresh->gameObject()->name(), "AutoCreated_Korvane.Systems.Probe.ProbeService");
    // Deactivating does not destroy: the old holder still counts beside the new one.
    EXPECT_EQ(sandbox.engine().objectCount(), 2u);
}

TEST_F(KvSingletonsTest, SceneInstanceIsTheLastToReachItsFirstFrame) {
    sandbox.LoadSceneJson(R"({"objects": [
        {"name": "M1", "components": [{"type": "ProbeManager", "label": "one"}]},
        {"name": "M2", "components": [{"type": "ProbeManager", "label": "two"}]}
    ]})");
    // M1 stands before M2 in the scene, so the later one wins. Unlike the persistent kind, the
    // earlier copy is not removed: M1 is still found after the frame.
    EXPECT_EQ(ProbeManager::Instance()->label, "two") << "the last to wake";
    sandbox.Step();
    EXPECT_EQ(ProbeManager::Instance()->label, "two") << "the last to start";
    EXPECT_NE(engine::SceneObject::Find("M1")->scene(), sandbox.engine().scenes().keepScene())
        << "never kept";
}

TEST_F(KvSingletonsTest, SceneInstanceIsSearchedAgainAfterItsSceneGoes) {
    EXPECT_EQ(ProbeManager::Instance(), nullptr) << "never created";
    // The failed read must leave nothing behind, where the persistent kind would have made a
    // holder.
    EXPECT_EQ(sandbox.engine().objectCount(), 0u);

    sandbox.LoadSceneJson(
        R"({"objects": [{"name": "M", "components": [{"type": "ProbeManager", "label": "old"}]}]})", "Old");
    EXPECT_EQ(ProbeManager::Instance()->label, "old");
    sandbox.LoadSceneJson(R"({"objects": [{"name": "Empty"}]})", "Empty");
    sandbox.Step();
    // The old manager went with its scene, so the read must give null and not a stale pointer; a
    // later scene can then supply a new instance.
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
    sandbox.LoadSceneJson(
        R"({"objects": [{"name": "M", "components": [{"type": "ProbeManager", "label": "new"}]}]})", "New");
    sandbox.Step();
    ASSERT_NE(ProbeManager::Instance(), nullptr);
    EXPECT_EQ(ProbeManager::Instance()->label, "new");
}

TEST_F(KvSingletonsTest, KeepObjectIsDetachedAndKept) {
    engine::SceneObject* parent = sandbox.Create("Parent");
    engine::SceneObject* child = sandbox.Create("Child", parent->transform());
    // Adding the component is enough: parent and scene are checked with no Step between.
    child->AddComponent<KvDDL>();
    EXPECT_EQ(child->transform()->parent(), nullptr);
    EXPECT_EQ(child->scene(), sandbox.engine().scenes().keepScene());
}

TEST_F(KvSingletonsTest, LogWritesTheBareValueOnlyWhenSwitchedOn) {
    Talker* talker = sandbox.CreateWith<Talker>("Talker");
    engine::Log::Capture capture;
    // The switch is still at its default here, so both calls must be silent, the error included.
    talker->Say(2.5f);
    talker->Fail("quiet");
    EXPECT_TRUE(capture.lines().empty());

    talker->SetLogs(true);
    talker->Say(2.5f);
    talker->Fail("loud");
    const auto lines = capture.lines();
    // Exactly two lines also shows that the earlier silent calls were dropped, not held back until
    // logging was switched on.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, engine::Log::Level::Info);
    EXPECT_EQ(lines[0].text, "2.5");
    EXPECT_EQ(lines[1].level, engine::Log::Level::Error);
    EXPECT_EQ(lines[1].text, "loud");
}

}  // namespace
