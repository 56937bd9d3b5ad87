/*
 * Checks the components that run callback lists: a single trigger, a mass trigger that runs
 * several, and a dispatcher tied to enabling and disabling. Scenes are assembled from JSON pieces
 * whose callbacks call Hit on one probe, and the tests compare the labels it collected. The label
 * shows which list ran, and its position shows when.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/glue/KvEnableDisableEventDispatcher.h"
#include "core/glue/KvEventTrigger.h"
#include "core/glue/KvMassEventTrigger.h"
#include "engine/object/Objects.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "support/Sandbox.h"

namespace {

// Records the calls the callback lists make, in order.
class GlueProbe : public engine::Component {
public:
    // Static, so it survives the scene; SetUp clears it before a test loads anything.
    static std::vector<std::string> calls;
    void Hit(std::string label) { calls.push_back(std::move(label)); }
    static void Reflect(engine::TypeBuilder<GlueProbe>& r) { r.Method("Hit", &GlueProbe::Hit); }
};
std::vector<std::string> GlueProbe::calls;

// Builds one callback entry for a scene. The label goes into the JSON unescaped, so it must not
// contain quotes or backslashes.
std::string Call(const std::string& label) {
    return R"({"target": {"ref": "Probe", "component": "GlueProbe"}, "method": "Hit", "argument": ")" +
           label + R"("})";
}

class KvGlueTest : public ::testing::Test {
protected:
    void SetUp() override { GlueProbe::calls.clear(); }
    // Puts the probe in front, followed by a comma, so objects must hold at least one object and
    // no trailing comma.
    void Load(const std::string& objects) {
        sandbox.LoadSceneJson(R"({"objects": [{"name": "Probe", "components": [{"type": "GlueProbe"}]}, )" +
                              objects + "]}");
    }
    template <class T>
    T* On(const char* name) {
        return engine::SceneObject::Find(name)->GetComponent<T>();
    }
    engine::test::Sandbox sandbox;
};

}  // namespace

HC_REGISTER_TYPE(GlueProbe, engine::Component)

TEST_F(KvGlueTest, TriggerRunsItsCallbackListEachTime) {
    Load(R"({"name": "T", "components": [{"type": "KvEventTrigger", "onEventTrigger": [)" + Call("a") + "," +
         Call("b") + "]}]}");
    On<KvEventTrigger>("T")->Trigger();
    ASSERT_TRUE(engine::CallMethod(On<KvEventTrigger>("T"), "Trigger"));
    EXPECT_EQ((std::vector<std::string>{"a", "b", "a", "b"}), GlueProbe::calls);
}

TEST_F(KvGlueTest, MassTriggerRunsEachTriggerInArrayOrderAndSkipsEmptyOnes) {
    // Two is listed before One in the array but after it in the scene, so the expected order can
    // come from the array alone. Silent has no callbacks and the null entry has no trigger.
    Load(R"({"name": "One", "components": [{"type": "KvEventTrigger", "onEventTrigger": [)" + Call("one") +
         R"(]}]},
            {"name": "Two", "components": [{"type": "KvEventTrigger", "onEventTrigger": [)" +
         Call("two") + R"(]}]},
            {"name": "Silent", "components": [{"type": "KvEventTrigger"}]},
            {"name": "Mass", "components": [{"type": "KvMassEventTrigger", "triggers": [
              {"ref": "Two", "component": "KvEventTrigger"}, {"ref": "Silent", "component": "KvEventTrigger"},
              null, {"ref": "One", "component": "KvEventTrigger"}]}]})");
    On<KvMassEventTrigger>("Mass")->Trigger();
    EXPECT_EQ((std::vector<std::string>{"two", "one"}), GlueProbe::calls);

    // A trigger destroyed since is skipped too.
    engine::DestroyImmediate(engine::SceneObject::Find("Two"));
    // The destroyed object's entry was not taken out of the array by the test, so this run adds
    // just "one".
    On<KvMassEventTrigger>("Mass")->Trigger();
    EXPECT_EQ((std::vector<std::string>{"two", "one", "one"}), GlueProbe::calls);
}

TEST_F(KvGlueTest, MassTriggerOfListsWithoutCallsDoesNothing) {
    Load(R"({"name": "A", "components": [{"type": "KvEventTrigger"}]},
            {"name": "Mass", "components": [{"type": "KvMassEventTrigger", "triggers": [
              {"ref": "A", "component": "KvEventTrigger"}, {"ref": "A", "component": "KvEventTrigger"}]}]})");
    On<KvMassEventTrigger>("Mass")->Trigger();
    EXPECT_TRUE(GlueProbe::calls.empty());
}

TEST_F(KvGlueTest, DispatcherRunsItsListsAsItsObjectIsEnabledAndDisabled) {
    Load(R"({"name": "D", "components": [{"type": "KvEnableDisableEventDispatcher", "onEnable": [)" +
         Call("on") + R"(], "onDisable": [)" + Call("off") + "]}]}");
    // Loading the scene already enables the object, which accounts for the first "on".
    EXPECT_EQ((std::vector<std::string>{"on"}), GlueProbe::calls);
    auto* d = engine::SceneObject::Find("D");
    d->SetActive(false);
    d->SetActive(true);
    // Switches off the component while its object stays active; this runs onDisable as well.
    d->GetComponent<KvEnableDisableEventDispatcher>()->SetEnabled(false);
    EXPECT_EQ((std::vector<std::string>{"on", "off", "on", "off"}), GlueProbe::calls);
}
