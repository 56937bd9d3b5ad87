/*
 * Tests the chain from a tap on a UI button to the broadcast click record, along with the play
 * button's triggers and the panel's show and hide callbacks. A button adds its click listener on
 * enable and removes it on disable, and the broadcast carries the button itself so that listeners
 * can tell who was pressed. The fixture logs these records; tests tap or drag and then compare the
 * log with the button's state. The panel tests need no UI rig and use a probe that notes whether
 * the target was shown when each callback ran.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/kits/KvTouchDeltaHandler.h"
#include "framework/ui/KvMarkerButtons.h"
#include "framework/ui/KvPlayButton.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "framework/ui/KvUIPanel.h"
#include "tests/framework/RecordLog.h"
#include "tests/framework/UiRig.h"

namespace {

// Members are constructed in declaration order and destroyed in reverse, so the sandbox has to
// come first: the rig is built on it.
class KvUIButtonTest : public ::testing::Test {
protected:
    engine::test::Sandbox sandbox;
    kvtest::UiRig ui{sandbox};
    kvtest::RecordLog<KvUIButtonEvent> clicks;
};

TEST_F(KvUIButtonTest, OneClickRaisesOneRecordCarryingTheButtonAfterAnyNumberOfReEnables) {
    auto* next = ui.Button<KvNextButton>("Next");
    // Each pass runs OnDisable and OnEnable once. If disabling left the listener in place, the
    // count would reach 4 and one tap would raise four records.
    for (int i = 0; i < 3; ++i) {
        next->gameObject()->SetActive(false);
        next->gameObject()->SetActive(true);
    }
    EXPECT_EQ(next->button->onClick.listenerCount(), 1u);
    ASSERT_TRUE(ui.Tap(*next));
    ASSERT_EQ(clicks.records.size(), 1u);
    EXPECT_EQ(clicks.records[0].ButtonType.get(), next);
}

TEST_F(KvUIButtonTest, NonInteractableAndHiddenButtonsRaiseNothing) {
    auto* home = ui.Button<KvHomeButton>("Home");
    // This only blocks interaction: the object stays visible and nothing is broadcast.
    // DisableButton below hides the object as well and takes the listener off.
    home->ActivateButton(false);
    EXPECT_TRUE(home->gameObject()->activeSelf());
    // The result of the tap is ignored on purpose, since only the empty log matters for a blocked
    // button.
    ui.Tap(*home);
    EXPECT_TRUE(clicks.records.empty());
    home->ActivateButton(true);
    home->DisableButton();
    EXPECT_EQ(home->button->onClick.listenerCount(), 0u);
    home->EnableButton();
    ASSERT_TRUE(ui.Tap(*home));
    EXPECT_EQ(clicks.records.size(), 1u);
}

// A subclass's own listener added before the base's wiring runs before the broadcast.
class OrderedButton : public KvUIButton {
public:
    void OnEnable() override {
        // Click listeners run in the order they were added, so this call has to come before the
        // base OnEnable, which adds the broadcasting one.
        AddListener(this, &OrderedButton::Before);
        KvUIButton::OnEnable();
    }
    void OnDisable() override {
        // Mirrors OnEnable; without the removal, each re-enable would add another copy of Before.
        RemoveListener(this, &OrderedButton::Before);
        KvUIButton::OnDisable();
    }
    // Records how many broadcasts had gone out when it ran; -1 marks a press made with no counter
    // attached.
    void Before() { order.push_back(clicksSeen ? *clicksSeen : -1); }
    std::vector<int> order;
    const kvtest::RecordLog<KvUIButtonEvent>* log = nullptr;
    const int* clicksSeen = nullptr;
};

TEST_F(KvUIButtonTest, ListenerAddedBeforeTheBaseWiringRunsBeforeTheBroadcast) {
    auto* button = ui.Button<OrderedButton>("Ordered");
    int seen = 0;
    button->clicksSeen = &seen;
    // Counts broadcasts into the same integer that Before reads. A stored 0 together with a final
    // 1 proves the order: Before first, the broadcast second.
    struct Counter : Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
        int* n;
        void OnKvEvent(KvUIButtonEvent) override { ++*n; }
    } counter;
    counter.n = &seen;
    Korvane::Tools::Events::KvEventManager::AddListener<KvUIButtonEvent>(&counter);
    ASSERT_TRUE(ui.Tap(*button));
    // The counter lives on the stack, so the event manager must let go of its address before the
    // test returns.
    Korvane::Tools::Events::KvEventManager::RemoveListener<KvUIButtonEvent>(&counter);
    ASSERT_EQ(button->order.size(), 1u);
    EXPECT_EQ(button->order[0], 0);
    EXPECT_EQ(seen, 1);
}

TEST_F(KvUIButtonTest, ButtonWithoutAUiButtonStaysSilent) {
    engine::SceneObject* obj = ui.Widget("Bare");
    // The object has no engine button, so the reference stays empty; activating, disabling and
    // enabling all have to cope with that.
    auto* bare = obj->AddComponent<KvRestartButton>();
    EXPECT_FALSE(bare->button);
    bare->ActivateButton(false);
    obj->SetActive(false);
    obj->SetActive(true);
    EXPECT_TRUE(clicks.records.empty());
}

// One row of expectations for a trigger mode: whether a tap, and then a drag, should raise a click
// record.
struct PlayCase {
    const char* name;
    KvPlayButton::ExecutionMethod method;
    bool tapRaises;
    // A drag released over a click-mode button still ends in its click.
    bool dragRaises;
};

class KvPlayButtonTest : public KvUIButtonTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(KvPlayButtonTest, RaisesOnItsOwnTriggerOnly) {
    const PlayCase& c = GetParam();
    engine::SceneObject* obj = ui.Widget("Play");
    // The trigger mode has to be set before the object is enabled, so the button is assembled
    // while inactive.
    obj->SetActive(false);
    obj->AddComponent<engine::Image>();
    obj->AddComponent<engine::Button>();
    auto* play = obj->AddComponent<KvPlayButton>();
    play->executionMethod = c.method;
    obj->SetActive(true);
    // This flag is static and outlives a test, so it is cleared before the checks and again at the
    // end.
    KvTouchDeltaHandler::_canWork = false;

    ui.Tap(*play);
    EXPECT_EQ(clicks.records.size(), c.tapRaises ? 1u : 0u) << "tap";
    EXPECT_EQ(obj->activeSelf(), c.method != KvPlayButton::ExecutionMethod::OnMouseDown)
        << "a press trigger hides it";
    // A press trigger has hidden the button by now; showing it again and emptying the log lets the
    // drag be counted on its own.
    obj->SetActive(true);
    clicks.records.clear();

    const engine::Vector2 centre = engine::test::ScreenCentre(*play);
    engine::test::Drag(sandbox, centre, centre + engine::Vector2{40, 0}, 8);
    EXPECT_EQ(clicks.records.size(), c.dragRaises ? 1u : 0u) << "drag";
    // Starting by drag hides the button and turns touch handling on, so the gesture that starts
    // play also unlocks the controls.
    if (c.method == KvPlayButton::ExecutionMethod::Drag) {
        EXPECT_FALSE(obj->activeSelf());
        EXPECT_TRUE(KvTouchDeltaHandler::_canWork);
    }
    if (c.method == KvPlayButton::ExecutionMethod::Click) {
        ui.Tap(*play);
        // The log was last cleared before the drag, so the drag's click and this tap add up to 2.
        EXPECT_EQ(clicks.records.size(), 2u) << "clicks raise every time and keep it shown";
        EXPECT_TRUE(obj->activeSelf());
    }
    KvTouchDeltaHandler::_canWork = false;
}

INSTANTIATE_TEST_SUITE_P(
    Methods, KvPlayButtonTest,
    ::testing::Values(PlayCase{"Click", KvPlayButton::ExecutionMethod::Click, true, true},
                      PlayCase{"Drag", KvPlayButton::ExecutionMethod::Drag, false, true},
                      PlayCase{"OnMouseDown", KvPlayButton::ExecutionMethod::OnMouseDown, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Notes when each callback ran, against the panel object's state.
class PanelProbe : public engine::Behaviour {
public:
    // Authored calls find their target by name, so the names given here must match those passed to
    // AddAuthoredCall.
    static void Reflect(engine::TypeBuilder<PanelProbe>& r) {
        r.Method("Enabling", &PanelProbe::Enabling).Method("Disabling", &PanelProbe::Disabling);
    }
    // The text captures the target's state at the moment of the call: "enable:hidden" means that
    // the callback ran before the object was shown.
    void Enabling() { log.push_back(std::string("enable:") + (target->activeSelf() ? "shown" : "hidden")); }
    void Disabling() { log.push_back(std::string("disable:") + (target->activeSelf() ? "shown" : "hidden")); }
    engine::SceneObject* target = nullptr;
    std::vector<std::string> log;
};

TEST(KvUIPanelTest, CallbacksRunBeforeTheObjectChangesAndActivateGoesThroughTheOverrides) {
    engine::test::Sandbox sandbox;
    auto* panel = sandbox.CreateWith<KvUIPanel>("Panel");
    engine::SceneObject* shown = sandbox.Create("Shown");
    shown->SetActive(false);
    panel->panelObject = shown;
    panel->EnablePanel();
    EXPECT_TRUE(shown->activeSelf()) << "no callbacks: only shows";

    auto* probe = sandbox.CreateWith<PanelProbe>("Probe");
    probe->target = shown;
    panel->onPanelEnable.AddAuthoredCall(probe, "Enabling");
    panel->onPanelDisable.AddAuthoredCall(probe, "Disabling");
    // The object is visible after EnablePanel, so hiding comes first; that way both calls cause a
    // real change and the log shows the state before each.
    panel->Activate(false);
    panel->Activate(true);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"disable:shown", "enable:hidden"}));
    EXPECT_TRUE(shown->activeSelf());
}

TEST(KvUIPanelTest, PanelWithoutAnObjectDoesNothing) {
    engine::test::Sandbox sandbox;
    auto* panel = sandbox.CreateWith<KvUIPanel>("Panel");
    // No panel object is assigned, so the test passes as long as both calls return without
    // touching one.
    panel->EnablePanel();
    panel->DisablePanel();
    SUCCEED();
}

}  // namespace

HC_REGISTER_TYPE(OrderedButton, KvUIButton)
HC_REGISTER_TYPE(PanelProbe, engine::Behaviour)
