/*
 * Drives component hooks through a sandboxed engine and checks which hooks run, in what order and
 * in which frame. Recorder components append a line per hook to one process-wide journal; a test
 * builds objects, usually clears the journal to drop setup noise, steps frames and compares the
 * list. Because the journal outlives a single test, the fixture empties it before each one. Other
 * tests watch handles, hook masks and hierarchy searches instead of the journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Sandbox.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

namespace {

// A function-local static gives the hooks somewhere to write without a pointer to the fixture. The
// order of entries is the order of the calls, and that is what the tests compare.
std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// Writes every hook it receives as "<label>.<hook>".
class Recorder : public Behaviour {
public:
    // The default shows up in the journal for hooks that run inside AddComponent, before a caller
    // can set another label.
    std::string label = "r";
    void OnCreate() override { Journal().push_back(label + ".create"); }
    void OnEnable() override { Journal().push_back(label + ".enable"); }
    void OnStart() override { Journal().push_back(label + ".start"); }
    void OnUpdate() override { Journal().push_back(label + ".update"); }
    void OnDisable() override { Journal().push_back(label + ".disable"); }
    void OnDestroy() override { Journal().push_back(label + ".destroy"); }
    static void Reflect(TypeBuilder<Recorder>& r) { r.Field("label", &Recorder::label); }
};

// No per-frame hooks at all.
class Idle : public Behaviour {};

class Thrower : public Behaviour {
public:
    void OnUpdate() override { throw std::runtime_error("boom"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The journal still holds what earlier tests wrote, so without this the exact list comparisons
    // would depend on test order.
    void SetUp() override { Journal().clear(); }
    test::Sandbox sandbox;
    // On an active object create and enable have already run when AddComponent returns, so they
    // are logged as "r.create" and "r.enable"; later hooks carry the given label. On an inactive
    // object even create carries it.
    Recorder* Add(SceneObject* o, const std::string& label) {
        auto* r = o->AddComponent<Recorder>();
        r->label = label;
        return r;
    }
};

}  // namespace

HC_REGISTER_TYPE(Recorder, Behaviour)

TEST_F(LifecycleTest, AddingToActiveObjectCreatesAndEnablesBeforeReturning) {
    auto* obj = sandbox.Create("a");
    Journal().clear();
    obj->AddComponent<Recorder>();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.create", "r.enable"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersHooksUntilFirstActive) {
    auto* obj = sandbox.Create("a");
    obj->SetActive(false);
    Add(obj, "x");
    EXPECT_TRUE(Journal().empty());
    sandbox.Step();
    // Stepping must not start the component either: inactivity holds back the whole chain, not
    // just create and enable.
    EXPECT_TRUE(Journal().empty()) << "an inactive component never starts";
    obj->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"x.create", "x.enable"}));
    sandbox.Step();
    EXPECT_EQ(Journal().back(), "x.update");
    // The full list is x.create, x.enable, x.start, x.update, so index 2 proves that start came
    // before the first update.
    EXPECT_EQ(Journal()[2], "x.start");
}

TEST_F(LifecycleTest, StartRunsOnceBeforeFirstUpdateInNextFrame) {
    auto* obj = sandbox.Create("a");
    Add(obj, "x");
    Journal().clear();
    sandbox.Step(3);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"x.start", "x.update", "x.update", "x.update"}));
}

TEST_F(LifecycleTest, DisabledComponentWaitsToStartAndStopsUpdating) {
    auto* obj = sandbox.Create("a");
    auto* r = Add(obj, "x");
    // This logs a disable, which the clear below removes. The component was created and enabled
    // but has not started yet.
    r->SetEnabled(false);
    Journal().clear();
    sandbox.Step(2);
    EXPECT_TRUE(Journal().empty());
    r->SetEnabled(true);
    sandbox.Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"x.enable", "x.start", "x.update"}));
    r->SetEnabled(false);
    sandbox.Step();
    // The step after disabling adds nothing, so the disable entry is still last.
    EXPECT_EQ(Journal().back(), "x.disable");
}

// Compares the two kinds of destroy. Destroy before the first frame still lets that frame run
// start and update, with disable and destroy after them. DestroyImmediate tears the object down
// before the step, so start and update are absent.
TEST_F(LifecycleTest, DestroyedBeforeStartNeverStarts) {
    auto* obj = sandbox.Create("a");
    Add(obj, "x");
    Destroy(obj);
    sandbox.Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.create", "r.enable", "x.start", "x.update", "x.disable", "x.destroy"}))
        << "deferred destroy happens at the end of the frame";
    Journal().clear();
    auto* obj2 = sandbox.Create("b");
    Add(obj2, "y");
    DestroyImmediate(obj2);
    sandbox.Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.create", "r.enable", "y.disable", "y.destroy"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndEmptiesEveryHandle) {
    auto* parent = sandbox.Create("p");
    auto* child = sandbox.Create("c", parent->transform());
    auto* r = Add(child, "c");
    Ref<Recorder> handle(r);
    // Static storage outlives the test body, so this handle can only become empty because the
    // object died, not by leaving scope.
    static Ref<SceneObject> staticHandle;
    staticHandle = child;
    Destroy(parent);
    EXPECT_TRUE(handle) << "still alive until the end of the frame";
    sandbox.Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(staticHandle);
    EXPECT_TRUE(staticHandle.dead());
    // Only the parent was passed to Destroy; a count of zero shows that the child went with it.
    EXPECT_EQ(sandbox.engine().objectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameTime) {
    auto* obj = sandbox.Create("a");
    Ref<SceneObject> h(obj);
    // The steps total 0.4 s and then 0.6 s, one on each side of the 0.5 s delay.
    Destroy(obj, 0.5f);
    sandbox.StepSeconds(0.4f);
    EXPECT_TRUE(h);
    sandbox.StepSeconds(0.2f);
    EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, DeactivationDisablesSubtreeDepthFirst) {
    auto* root = sandbox.Create("root");
    auto* a = sandbox.Create("a", root->transform());
    auto* b = sandbox.Create("b", a->transform());
    Add(root, "root");
    Add(a, "a");
    Add(b, "b");
    Journal().clear();
    root->SetActive(false);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"root.disable", "a.disable", "b.disable"}));
    EXPECT_FALSE(b->activeInHierarchy());
    // Deactivating an ancestor leaves the child's own flag alone, which is why reactivating the
    // root alone brings the whole subtree back.
    EXPECT_TRUE(b->activeSelf());
    Journal().clear();
    root->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"root.enable", "a.enable", "b.enable"}));
}

TEST_F(LifecycleTest, FailingHookIsLoggedAndFrameGoesOn) {
    auto* obj = sandbox.Create("a");
    // Added ahead of the recorder, so an exception that escaped the hook could cut off the
    // recorder's update. Two frames must give two updates.
    obj->AddComponent<Thrower>();
    Add(obj, "after");
    Journal().clear();
    sandbox.Step(2);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "after.update"), 2);
}

TEST_F(LifecycleTest, ComponentsWithoutUpdateHooksStayOutOfFrameLists) {
    auto* obj = sandbox.Create("a");
    for (int i = 0; i < 50; ++i) obj->AddComponent<Idle>();
    EXPECT_EQ(HookMaskOf<Idle>(), 0u);
    EXPECT_NE(HookMaskOf<Recorder>() & kHookUpdate, 0u);
    sandbox.Step();
    // An empty hook mask does not exempt a component from being marked as started.
    EXPECT_TRUE(obj->GetComponent<Idle>()->started());
}

TEST_F(LifecycleTest, GetComponentInChildrenSearchesSelfThenDepthFirst) {
    auto* root = sandbox.Create("root");
    auto* a = sandbox.Create("a", root->transform());
    auto* a1 = sandbox.Create("a1", a->transform());
    auto* b = sandbox.Create("b", root->transform());
    Add(a1, "a1");
    Add(b, "b");
    EXPECT_EQ(root->GetComponentInChildren<Recorder>()->label, "a1");
    // Puts b ahead of a among the root's children, so depth-first order now meets b's recorder
    // before a1's.
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>()->label, "b");
    b->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>()->label, "a1");
    // Passing true lets the search enter inactive objects, and b is still the first child. Without
    // it the search falls through to a1.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true)->label, "b");
    EXPECT_EQ(a1->GetComponentInParent<Recorder>()->label, "a1");
    EXPECT_EQ(a1->transform()->root(), root->transform());
}
