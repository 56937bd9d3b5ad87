/*
 * Checks that the static enable and disable calls reach a KvControlsHandler in the sandbox, which
 * then switches the active state of its container object.
 */
#include <gtest/gtest.h>

#include "core/controls/KvControlsHandler.h"
#include "core/controls/KvControlsHandlerEvent.h"
#include "engine/object/SceneObject.h"
#include "support/Sandbox.h"

namespace {

TEST(KvControlsHandler, SwitchesItsContainer) {
    engine::test::Sandbox sandbox;
    // The handler's container is given as a reference to the Controls object by name.
    sandbox.LoadSceneJson(R"({"objects": [
        {"name": "Controls", "children": [{"name": "Joystick"}]},
        {"name": "Handler", "components": [{"type": "KvControlsHandler", "controlsContainer": {"ref": "Controls"}}]}
    ]})");
    engine::SceneObject* controls = engine::SceneObject::Find("Controls");
    ASSERT_NE(controls, nullptr);
    KvControlsHandlerEvent::DisableControls();
    EXPECT_FALSE(controls->activeSelf());
    KvControlsHandlerEvent::EnableControls();
    EXPECT_TRUE(controls->activeSelf());

    // Controls is active at this point, so a disable call that still got through would show.
    engine::SceneObject::Find("Handler")->GetComponent<KvControlsHandler>()->SetEnabled(false);
    KvControlsHandlerEvent::DisableControls();
    EXPECT_TRUE(controls->activeSelf()) << "a disabled handler does not listen";
}

TEST(KvControlsHandler, UnsetContainerIsSkipped) {
    engine::test::Sandbox sandbox;
    // Created without scene text, so the container stays unset and both calls must pass without
    // throwing.
    sandbox.CreateWith<KvControlsHandler>("Handler");
    EXPECT_NO_THROW(KvControlsHandlerEvent::DisableControls());
    EXPECT_NO_THROW(KvControlsHandlerEvent::EnableControls());
}

}  // namespace
