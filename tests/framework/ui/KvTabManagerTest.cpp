/*
 * Builds three tabs with their pages and checks which page is open and which button is highlighted
 * after a delayed default click, after taps and after show or hide records. A tap raises a button
 * event; the manager closes the pages in its list, the button's own page opens and the highlight
 * moves to that button. The page has to be given to each button, and the list and default button
 * to the manager, before the manager's object is activated, because activation starts the delay
 * for the default tab.
 */
#include <gtest/gtest.h>

#include "framework/ui/KvOpenTabButton.h"
#include "framework/ui/KvOpenTabButtonEvent.h"
#include "framework/ui/KvTabManager.h"
#include "tests/framework/RecordLog.h"
#include "tests/framework/UiRig.h"

namespace {

// Content names each tab button's page; the test sets it through the protected setter.
class PageTabButton : public KvOpenTabButton {
public:
    using KvOpenTabButton::SetTabPanelToActivate;
};

class KvTabManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneObject* managerObj = ui.Widget("Tabs");
        // Held inactive while the pages, list and default button are filled in, since enabling the
        // manager starts the countdown to the default tab.
        managerObj->SetActive(false);
        manager = managerObj->AddComponent<KvTabManager>();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* page = ui.Widget("Page" + std::to_string(i), {0, 200}, managerObj);
            auto* panel = page->AddComponent<KvTabPanel>();
            // The panel switches a child object and not its own, so the component itself stays
            // active when its page is closed.
            panel->panelObject = ui.Widget("Content" + std::to_string(i), {0, 0}, page);
            panels.push_back(panel);
            // The tabs stand at x = -300, -150 and 0, clear of one another for tapping. They are
            // not children of the manager, so they are active even while it is not.
            auto* button = ui.Button<PageTabButton>("Tab" + std::to_string(i), {-300.0f + 150 * i, -200});
            button->selectableObject = button->gameObject()->AddComponent<KvSelectableObject>();
            buttons.push_back(button);
        }
        for (int i = 0; i < 3; ++i) SetPage(buttons[i], panels[i]);
        for (KvTabPanel* panel : panels) manager->tabPanels.emplace_back(panel);
        // The default is the middle tab, so opening it cannot be mistaken for simply taking the
        // first entry of the list.
        manager->defaultActiveButton = buttons[1];
        managerObj->SetActive(true);
    }
    static void SetPage(PageTabButton* button, KvTabPanel* panel) { button->SetTabPanelToActivate(panel); }
    bool Open(int i) const { return panels[i]->panelObject->activeSelf(); }

    engine::test::Sandbox sandbox;
    kvtest::UiRig ui{sandbox};
    KvTabManager* manager = nullptr;
    std::vector<KvTabPanel*> panels;
    std::vector<PageTabButton*> buttons;
};

TEST_F(KvTabManagerTest, DefaultTabOpensASecondAfterEnableAsIfClicked) {
    kvtest::RecordLog<KvUIButtonEvent> clicks;
    // The checks at 0.9 s and 1.1 s bracket the one-second delay: nothing has been raised at the
    // first, exactly one click at the second.
    sandbox.StepSeconds(0.9f);
    EXPECT_TRUE(clicks.records.empty());
    sandbox.StepSeconds(0.2f);
    ASSERT_EQ(clicks.records.size(), 1u);
    // The default tab opens through an ordinary click record that carries the button, so other
    // listeners see the same thing as after a tap.
    EXPECT_EQ(clicks.records[0].ButtonType.get(), buttons[1]);
    EXPECT_FALSE(Open(0));
    EXPECT_TRUE(Open(1));
    EXPECT_FALSE(Open(2));
    EXPECT_TRUE(buttons[1]->selectableObject->IsSelected());
}

TEST_F(KvTabManagerTest, ClickOpensItsPageClosesTheOthersAndHighlightsOnlyItself) {
    ASSERT_TRUE(ui.Tap(*buttons[2]));
    EXPECT_EQ((std::vector<bool>{Open(0), Open(1), Open(2)}), (std::vector<bool>{false, false, true}));
    ASSERT_TRUE(ui.Tap(*buttons[0]));
    EXPECT_EQ((std::vector<bool>{Open(0), Open(1), Open(2)}), (std::vector<bool>{true, false, false}));
    // The highlight must leave button 2 as well as reach button 0, which is why both are checked
    // after the second tap.
    EXPECT_TRUE(buttons[0]->selectableObject->IsSelected());
    EXPECT_FALSE(buttons[2]->selectableObject->IsSelected());
}

TEST_F(KvTabManagerTest, OpeningAPanelOutsideTheListShowsItAndHidesEveryListedOne) {
    engine::SceneObject* extraObj = ui.Widget("Extra");
    auto* extra = extraObj->AddComponent<KvTabPanel>();
    extra->panelObject = ui.Widget("ExtraContent", {0, 0}, extraObj);
    // The content starts hidden, so finding it active later proves that the tap opened it. Its
    // panel is not added to tabPanels, so it cannot be opened by way of the list.
    extra->panelObject->SetActive(false);
    auto* extraTab = ui.Button<PageTabButton>("ExtraTab", {300, 100});
    SetPage(extraTab, extra);
    ASSERT_TRUE(ui.Tap(*extraTab));
    EXPECT_TRUE(extra->panelObject->activeSelf());
    EXPECT_EQ((std::vector<bool>{Open(0), Open(1), Open(2)}), (std::vector<bool>{false, false, false}));
}

TEST_F(KvTabManagerTest, TabButtonRecordsShowAndHideOnlyTheirButton) {
    // Both buttons hear this record; each compares the button it carries with itself, so button 1
    // stays shown.
    KvOpenTabButtonEvent::Disable(buttons[0]);
    EXPECT_FALSE(buttons[0]->gameObject()->activeSelf());
    EXPECT_TRUE(buttons[1]->gameObject()->activeSelf());
    // Hidden, it no longer hears the records.
    KvOpenTabButtonEvent::Enable(buttons[0]);
    EXPECT_FALSE(buttons[0]->gameObject()->activeSelf());
    // A direct call does not depend on listening to records, so it can bring back a button that is
    // hidden.
    buttons[0]->EnableButton();
    EXPECT_TRUE(buttons[0]->gameObject()->activeSelf());
}

}  // namespace

HC_REGISTER_TYPE(PageTabButton, KvOpenTabButton)
