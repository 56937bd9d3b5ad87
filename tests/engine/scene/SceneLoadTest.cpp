/*
 * Checks how scenes and templates become live objects: field values, references, hook order, scene
 * swaps, background loads, and the services added when a run starts at a later scene. Probe
 * components write a line to the shared Events list from each lifecycle hook, and the tests
 * compare that list with the exact order expected. Scenes come either from inline JSON or from
 * fixture directories opened by a Sandbox. A load runs the creation hooks, while starts wait for a
 * Step, so where a test steps or clears the list decides what it sees. Content errors must leave
 * the current scene as it was.
 */
#include <gtest/gtest.h>

#include "support/Sandbox.h"
#include "engine/log/Log.h"
#include "engine/object/Objects.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/scene/Template.h"

using namespace engine;

namespace {

// One list for the whole test program, which the probes reach without a pointer to the test. It
// outlives single tests, so a test has to clear it before relying on its contents.
std::vector<std::string>& Events() {
    static std::vector<std::string> e;
    return e;
}

// A component whose hooks log "<label>.<hook>" and whose fields cover the kinds a scene file can
// set: text, flag, numbers, vector, a reference to a component and a list of references to
// objects.
class Probe : public Behaviour {
public:
    std::string label;
    bool keep = false;
    int count = 0;
    float speed = 1.5f;
    Vector3 offset;
    Ref<Probe> partner;
    std::vector<Ref<SceneObject>> targets;
    // The fields have been filled from the JSON by the time this runs, which is why the label and
    // the keep flag can be used here.
    void OnCreate() override {
        Events().push_back(label + ".create");
        if (keep) KeepAcrossLoads(gameObject());
    }
    void OnStart() override { Events().push_back(label + ".start"); }
    void OnDisable() override { Events().push_back(label + ".disable"); }
    void OnDestroy() override { Events().push_back(label + ".destroy"); }
    // The strings are the keys accepted in scene and template JSON. A key that is not listed here,
    // such as the misspelt "lable" used below, makes the load fail.
    static void Reflect(TypeBuilder<Probe>& r) {
        r.Field("label", &Probe::label)
            .Field("keep", &Probe::keep)
            .Field("count", &Probe::count)
            .Field("speed", &Probe::speed)
            .Field("offset", &Probe::offset)
            .Field("partner", &Probe::partner)
            .Field("targets", &Probe::targets);
    }
};

// Behaves like Probe but is a type of its own, so the project file can give it an earlier place in
// the execution order.
class EarlyProbe : public Probe {};

std::string FixtureDir() { return std::string(HC_SOURCE_DIR) + "/tests/fixtures/basic"; }

class SceneLoadTest : public ::testing::Test {
protected:
    // Runs after the sandbox member has been constructed, so whatever an earlier test or the
    // construction logged is dropped.
    void SetUp() override { Events().clear(); }
    test::Sandbox sandbox{{.seed = 1, .assetsDir = FixtureDir()}};
    SceneManagerImpl& scenes() { return sandbox.engine().scenes(); }
};

}  // namespace

// The registered name is what a component's "type" in the JSON refers to, and the second argument
// is the base type. EarlyProbe lists Probe as its base and lists no fields itself, yet scenes set
// its label.
HC_REGISTER_TYPE(Probe, Behaviour)
HC_REGISTER_TYPE(EarlyProbe, Probe)

TEST_F(SceneLoadTest, FieldsAndReferencesAreApplied) {
    // A refers to B/Inner, which comes later in the text, so references can be resolved only once
    // the objects exist. The offset leaves out z, which stays 0, and the null target keeps its
    // place in the list as an empty reference.
    sandbox.LoadSceneJson(R"({"objects": [
        {"name": "A", "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0]},
         "components": [{"type": "Probe", "label": "a", "count": 4, "offset": {"x": 1, "y": 2},
                         "partner": {"ref": "B/Inner", "component": "Probe"},
                         "targets": [{"ref": "B"}, {"ref": "B/Inner"}, null]}]},
        {"name": "B", "active": false, "children": [{"name": "Inner", "components": [{"type": "Probe", "label": "inner"}]}]}
    ]})");
    auto* a = SceneObject::Find("A");
    ASSERT_NE(a, nullptr);
    auto* p = a->GetComponent<Probe>();
    EXPECT_EQ(p->count, 4);
    EXPECT_FLOAT_EQ(p->speed, 1.5f) << "absent fields keep their defaults";
    EXPECT_EQ(p->offset, Vector3(1, 2, 0));
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));
    EXPECT_NEAR(a->transform()->eulerAngles().y, 90.0f, 1e-3f);
    ASSERT_TRUE(p->partner);
    // Inner sits under an inactive object and its creation hook has not run, yet the reference to
    // it works and its label is filled in.
    EXPECT_EQ(p->partner->label, "inner");
    ASSERT_EQ(p->targets.size(), 3u);
    EXPECT_EQ(p->targets[0]->name(), "B");
    EXPECT_FALSE(p->targets[2]);
    EXPECT_EQ(Events(), (std::vector<std::string>{"a.create"})) << "inactive objects wait";
}

TEST_F(SceneLoadTest, CreationHooksOfWholeSceneRunBeforeAnyStart) {
    sandbox.LoadSceneJson(R"({"objects": [
        {"name": "x", "components": [{"type": "Probe", "label": "x"}]},
        {"name": "y", "components": [{"type": "EarlyProbe", "label": "y"}]}
    ]})");
    // The creation hooks ran during the load; this step adds the starts. The probe y is listed
    // second but comes first in both rounds because of its type.
    sandbox.Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"y.create", "x.create", "y.start", "x.start"}))
        << "execution order from the project file, then creation order";
}

// One rejected scene: the test's name suffix, the JSON, and the pieces of text that must all
// appear in the error message.
struct BadContent {
    const char* name;
    const char* json;
    std::vector<std::string> mentions;
};

class BadContentTest : public SceneLoadTest, public ::testing::WithParamInterface<BadContent> {};

TEST_P(BadContentTest, IsAClearErrorAndLeavesTheCurrentSceneAlone) {
    sandbox.LoadSceneJson(R"({"objects": [{"name": "Old", "components": [{"type": "Probe", "label": "old"}]}]})", "Old");
    // Drops the creation line of the Old scene, so that anything in the list afterwards comes from
    // the rejected one.
    Events().clear();
    try {
        sandbox.LoadSceneJson(GetParam().json, "bad.json");
        FAIL() << "expected an error";
    } catch (const ContentError& e) {
        for (auto& m : GetParam().mentions) EXPECT_NE(std::string(e.what()).find(m), std::string::npos) << e.what();
    }
    EXPECT_NE(SceneObject::Find("Old"), nullptr);
    // Half is the valid parent of a child with a bad field, so finding it would mean that part of
    // the scene had been left behind.
    EXPECT_EQ(SceneObject::Find("Half"), nullptr);
    EXPECT_TRUE(Events().empty()) << "no hook ran for the rejected scene";
    EXPECT_EQ(sandbox.engine().objectCount(), 1u);
}

// The last argument turns the name field into the test's suffix, so names must be unique and made
// of letters, digits or underscores. The expected texts name the file, the object path or the
// offending key, so that an author can find the spot.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadContentTest,
    ::testing::Values(
        BadContent{"UnknownType", R"({"objects": [{"name": "Cat", "components": [{"type": "Nope"}]}]})",
                   {"bad.json", "Cat", "Nope"}},
        BadContent{"UnknownField",
                   R"({"objects": [{"name": "Half", "children": [{"name": "Leg", "components": [{"type": "Probe", "lable": 1}]}]}]})",
                   {"bad.json", "Half/Leg", "lable"}},
        BadContent{"WrongType", R"({"objects": [{"name": "Cat", "components": [{"type": "Probe", "count": "many"}]}]})",
                   {"Cat", "count", "integer"}},
        BadContent{"DanglingReference",
                   R"({"objects": [{"name": "Cat", "components": [{"type": "Probe", "partner": {"ref": "Dog"}}]}]})",
                   {"Cat", "partner", "Dog"}},
        BadContent{"Unreadable", R"({"objects": [ {"name": )", {"bad.json", "unreadable"}},
        BadContent{"UnknownLayer", R"({"objects": [{"name": "Cat", "layer": "Lava"}]})", {"Cat", "Lava"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SceneLoadTest, SceneSwapKeepsKeptObjectsAndDestroysTheRest) {
    scenes().LoadNow("A");
    // A Ref turns false once its object is destroyed, so these two can be tested after the swap,
    // when a plain pointer to Local would dangle.
    Ref<SceneObject> keeper(SceneObject::Find("Keeper"));
    Ref<SceneObject> local(SceneObject::Find("Local"));
    // Lets the first scene's starts happen before the list is cleared, so that what remains
    // belongs to the swap.
    sandbox.Step();
    Events().clear();
    SceneManager::LoadScene("B");
    EXPECT_TRUE(local) << "replaced at the end of the frame";
    sandbox.Step();
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(local);
    // The old object is disabled and destroyed before the new one is created. There is no start
    // for b-other yet, as the swap comes at the end of the frame and starts wait for the next one.
    EXPECT_EQ(Events(), (std::vector<std::string>{"a-local.disable", "a-local.destroy", "b-other.create"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
    EXPECT_EQ(SceneObject::Find("Other")->layer(), 8);
}

TEST_F(SceneLoadTest, BackgroundLoadHoldsActivationAtNinetyPercent) {
    scenes().LoadNow("A");
    auto op = SceneManager::LoadSceneAsync("B");
    // Without permission to activate, the load gets as far as 0.9 and waits there with the old
    // scene still live. Ten steps are enough to reach that point, and progress must not fall on
    // the way.
    op->SetAllowSceneActivation(false);
    float last = 0.0f;
    for (int i = 0; i < 10; ++i) {
        sandbox.Step();
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(SceneObject::Find("Local"), nullptr);
    op->SetAllowSceneActivation(true);
    // One step after permission is given, the swap is done: progress jumps from 0.9 to 1 and Local
    // gives way to Other.
    sandbox.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneObject::Find("Local"), nullptr);
    EXPECT_NE(SceneObject::Find("Other"), nullptr);
}

TEST_F(SceneLoadTest, BrokenSceneFileKeepsTheOldSceneAndFailsTheOperation) {
    scenes().LoadNow("A");
    auto op = SceneManager::LoadSceneAsync("Broken");
    // A failed load still counts as done, so waiting code must look at failed() as well. The limit
    // of 10 steps keeps the test from hanging.
    EXPECT_TRUE(sandbox.StepUntil([&] { return op->isDone(); }, 10));
    EXPECT_TRUE(op->failed());
    EXPECT_NE(op->error().find("lable"), std::string::npos);
    EXPECT_NE(SceneObject::Find("Local"), nullptr);
    EXPECT_EQ(SceneObject::Find("Fine"), nullptr);
    // An unknown scene name fails through the operation too, instead of throwing from the call.
    auto missing = SceneManager::LoadSceneAsync("Nowhere");
    sandbox.Step();
    EXPECT_TRUE(missing->failed());
}

TEST_F(SceneLoadTest, TemplatesInstantiateWithInternalReferences) {
    auto* t = sandbox.engine().assets().Load<Template>("templates/Pair");
    ASSERT_NE(t, nullptr);
    auto* parent = sandbox.Create("Holder");
    parent->transform()->SetPosition({10, 0, 0});
    // Two ways to place a copy: under a parent, where it takes on the parent's position of (10, 0,
    // 0), or at a given position and rotation with no parent.
    SceneObject* a = Instantiate(t, parent->transform());
    SceneObject* b = Instantiate(t, Vector3{0, 0, 5}, Quaternion::identity());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    auto* pa = a->GetComponent<Probe>();
    EXPECT_EQ(pa->partner->gameObject()->transform()->parent(), a->transform()) << "each copy points at its own child";
    // The child sits one unit above its root, so a copy placed at (0, 0, 5) has it at (0, 1, 5) in
    // world space.
    EXPECT_EQ(b->transform()->Find("Half")->position(), Vector3(0, 1, 5));
    EXPECT_EQ(a->transform()->position(), Vector3(10, 0, 0));
    EXPECT_EQ(sandbox.engine().assets().Load<Template>("templates/Pair"), t) << "one shared instance per path";
}

TEST_F(SceneLoadTest, TemplateInstancesInAScenePlaceAndOverrideTheirParts) {
    // The keys under "fields" pick a component: "Probe" is on the template's root, while
    // "Half:Probe" is on the child named Half. The second instance overrides nothing, so it shows
    // whether Left's values leaked into the shared template.
    sandbox.LoadSceneJson(R"({"objects": [
        {"template": "templates/Pair", "name": "Left", "transform": {"position": [-1, 0, 0]},
         "fields": {"Probe": {"count": 3}, "Half:Probe": {"label": "left-half"}}},
        {"template": "templates/Pair", "name": "Right", "transform": {"position": [1, 0, 0]}}
    ]})");
    auto* left = SceneObject::Find("Left");
    auto* right = SceneObject::Find("Right");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->GetComponent<Probe>()->count, 3);
    EXPECT_EQ(left->GetComponent<Probe>()->partner->label, "left-half");
    EXPECT_EQ(right->GetComponent<Probe>()->partner->label, "half");
    EXPECT_EQ(right->transform()->Find("Half")->position(), Vector3(1, 1, 0));
    // An override for a child that the template does not have is an error, even when its set of
    // fields is empty.
    EXPECT_THROW(sandbox.LoadSceneJson(R"({"objects": [{"template": "templates/Pair", "fields": {"Nope:Probe": {}}}]})"),
                 ContentError);
}

namespace {

std::string RunStartFixture(const char* name) { return std::string(HC_SOURCE_DIR) + "/tests/fixtures/" + name; }

// Names of the root objects in the scene that holds whatever survives a load. Children kept along
// with their root are not listed.
std::vector<std::string> KeptNames(SceneManagerImpl& scenes) {
    std::vector<std::string> names;
    for (SceneObject* root : scenes.keepScene()->GetRootGameObjects()) names.push_back(root->name());
    return names;
}

}  // namespace

// A run started past the first scene gets the services template ahead of the scene's own objects,
// in one activation: their creation and first frames come first, and a kept child stays quiet.
TEST(SceneRunStartTest, ALaterSceneGetsTheServicesFirst) {
    // These tests do not use the SceneLoadTest fixture, so the list has to be cleared by hand.
    Events().clear();
    test::Sandbox sandbox({.assetsDir = RunStartFixture("run_start")});
    Log::Capture log;
    sandbox.StartRun("Later");
    sandbox.Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"services.create", "wrapper.create", "menu.create", "services.start",
                                                  "wrapper.start", "menu.start"}));
    auto* wrapper = SceneObject::Find("Services/Wrapper");
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->GetComponent<Probe>()->partner->label, "services") << "references inside the template";
    // Wrapper moved along under its parent, so Services is the sole kept root.
    EXPECT_EQ(KeptNames(sandbox.engine().scenes()), std::vector<std::string>{"Services"});
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Later");
    // The text after << is evaluated only when the check fails, and then there is at least one
    // line, so front() is not called on an empty list.
    EXPECT_EQ(log.lines().size(), 0u) << log.lines().front().text;

    Events().clear();
    // Starting again replaces the scene within the call, without a step. The services lines are
    // missing from the list because the kept objects were neither destroyed nor built a second
    // time.
    sandbox.StartRun("Later");
    EXPECT_EQ(Events(), (std::vector<std::string>{"menu.disable", "menu.destroy", "menu.create"}))
        << "a run under way has its services";

    SceneManager::LoadScene("Later");
    sandbox.Step();
    EXPECT_NE(SceneObject::Find("Services/Wrapper"), nullptr) << "kept across the next load";
}

TEST(SceneRunStartTest, TheFirstSceneAndAProjectWithoutServicesGetNothingAdded) {
    struct Case {
        const char* fixture;
        const char* scene;
        size_t objects;
    };
    // The object totals are exact, so an added services template would show up as a higher count.
    // The first case starts at the project's first scene; the second project has no services to
    // add.
    for (const Case& c : {Case{"run_start", "First", 3u}, Case{"basic", "B", 1u}}) {
        SCOPED_TRACE(c.fixture);
        test::Sandbox sandbox({.assetsDir = RunStartFixture(c.fixture)});
        sandbox.StartRun(c.scene);
        EXPECT_EQ(sandbox.engine().objectCount(), c.objects);
    }
}

TEST(SceneRunStartTest, AMissingServicesTemplateIsAClearErrorAndBuildsNothing) {
    test::Sandbox sandbox({.assetsDir = RunStartFixture("run_start_missing")});
    try {
        sandbox.StartRun("Later");
        FAIL() << "expected an error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("templates/Gone"), std::string::npos) << e.what();
    }
    // Neither the scene's objects nor part of the services exist after the error, and the same
    // engine can still start a run at the first scene.
    EXPECT_EQ(sandbox.engine().objectCount(), 0u);
    EXPECT_NO_THROW(sandbox.StartRun("First")) << "the first scene needs no template of its own";
}
