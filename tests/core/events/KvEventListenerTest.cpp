/*
 * Checks scene-wired listeners from a raised name to the callback they run. A scene is loaded from
 * JSON, a name is raised directly or through ExecuteEvent, and the matching listeners call React
 * on their reactor, which appends its label to a shared list. The tests compare that list, so both
 * who reacted and in what order are visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/ExecuteEvent.h"
#include "core/events/KvEventListener.h"
#include "core/events/KvGameEvent.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/Sandbox.h"

namespace {

// Shared because the reactors are created by the scene loader and have no other link to the test.
// It outlives a single test, so SetUp empties it before the scene loads.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// The target of the wired callbacks.
class Reactor : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<Reactor>& r) {
        // These strings are what the scene JSON uses to fill the label and to bind the callback.
        r.Field("label", &Reactor::label).Method("React", &Reactor::React);
    }
    void React() { Heard().push_back(label); }
    std::string label;
};

}  // namespace

HC_REGISTER_TYPE(Reactor, engine::Behaviour)

namespace {

using Korvane::Tools::Events::KvGameEvent;

// Two listeners named "Door" and one named "door", each wired to its own reactor.
const char* kScene = R"({"objects": [
    {"name": "R1", "components": [{"type": "Reactor", "label": "first"}]},
    {"name": "R2", "components": [{"type": "Reactor", "label": "second"}]},
    {"name": "R3", "components": [{"type": "Reactor", "label": "lower"}]},
    {"name": "L1", "components": [{"type": "KvEventListener", "eventName": "Door",
        "onKvGameEvent": [{"target": {"ref": "R1", "component": "Reactor"}, "method": "React"}]}]},
    {"name": "L2", "components": [{"type": "KvEventListener", "eventName": "Door",
        "onKvGameEvent": [{"target": {"ref": "R2", "component": "Reactor"}, "method": "React"}]}]},
    {"name": "L3", "components": [{"type": "KvEventListener", "eventName": "door",
        "onKvGameEvent": [{"target": {"ref": "R3", "component": "Reactor"}, "method": "React"}]}]},
    {"name": "Button", "components": [{"type": "ExecuteEvent", "eventName": "Door"}]}
]})";

class KvEventListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Heard().clear();
        sandbox.LoadSceneJson(kScene);
    }
    engine::test::Sandbox sandbox;
};

TEST_F(KvEventListenerTest, ListenersOfTheExactNameReactNewestFirst) {
    KvGameEvent::Trigger("Door");
    // L2 comes after L1 in the scene and is heard first; L3 listens for "door", so "lower" is
    // absent.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"second", "first"}));
    Heard().clear();
    KvGameEvent::Trigger("DOOR");
    EXPECT_TRUE(Heard().empty()) << "names are case-sensitive";
}

TEST_F(KvEventListenerTest, ExecuteRaisesItsNameAndDisabledListenersStayQuiet) {
    // With L1 inactive, one "Door" listener is left, so the button yields "second" alone.
    engine::SceneObject::Find("L1")->SetActive(false);
    engine::CallMethod(
        engine::SceneObject::Find("Button")->GetComponent<Korvane::Demo::Events::Scripts::ExecuteEvent>(),
        "Execute");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"second"}));
    Heard().clear();
    engine::SceneObject::Find("L2")->SetActive(false);
    engine::SceneObject::Find("L3")->SetActive(false);
    EXPECT_NO_THROW(KvGameEvent::Trigger("Door"));
    EXPECT_TRUE(Heard().empty());
}

}  // namespace
