/*
 * Drives the character selection window through simulated taps and raised events, then checks what
 * is shown, previewed, bought and worn. Small string helpers assemble one scene as JSON, which
 * Boot loads into a new engine; Open then raises the event that shows the window. Object paths tie
 * the parts together: refs inside the JSON and the lookups in the tests spell the same paths. Taps
 * are followed by a few sandbox steps, so the interface has caught up before a test looks at it.
 * Watched advertisements are played by recording the ad events and calling their success callbacks
 * by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/characters/KvAddonSelectionTab.h"
#include "framework/characters/KvCharacterSelectionPanelButton.h"
#include "framework/characters/KvCharacterSelectionUIEvent.h"
#include "framework/flow/KvGameManager.h"
#include "engine/object/Objects.h"
#include "framework/ads/KvAdsEvent.h"
#include "framework/characters/KvCharacterAddonSelectionTabElement.h"
#include "framework/characters/KvCharacterButtons.h"
#include "framework/characters/KvCharacterManagerEvent.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "support/UiDriver.h"
#include "tests/framework/RecordLog.h"
#include "tests/framework/characters/WardrobeKit.h"

namespace {

using engine::SceneObject;
using kvtest::WardrobeKit;

// Returns one scene object as JSON text. `components` is the inside of the array, without
// brackets, while `extra` is pasted after the closing bracket and so has to bring its own leading
// comma, as in `, "children": [...]`. The fixed 80 by 40 size gives taps an area to hit.
std::string Widget(const std::string& name, int x, int y, const std::string& components,
                   const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform", "anchoredPosition": [)" +
           std::to_string(x) + "," + std::to_string(y) + R"(], "sizeDelta": [80, 40]}, "components": [)" +
           components + "]" + extra + "}";
}

// Gives the three components of a clickable widget, ready for the `components` argument of Widget.
// `fields` lands inside the third object, right after its type, so it must start with a comma when
// it is not left out.
std::string ButtonOf(const std::string& type, const std::string& fields = "") {
    return R"({"type": "Image"}, {"type": "Button"}, {"type": ")" + type + "\"" + fields + "}";
}

// Puts KvCostText and the Text it belongs with on one object, so Label can read the shown price or
// ad count back from the same path that the buy button refers to.
std::string Text(const std::string& name) {
    return R"({"name": ")" + name +
           R"(", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}, {"type": "KvCostText"}]})";
}

// The raw JSON below writes this path out in full instead of using the constant, so renaming the
// window means changing both.
const std::string kWin = "Canvas/UI/Window";

// Open button, window with a tab manager over the characters, hats and glasses pages. The character
// page buys with points, the hat page with watched advertisements.
std::string Scene() {
    // Tabs are 80 wide and placed 100 apart, which leaves a gap of 20 between neighbours, so a tap
    // at one tab cannot land on the next.
    const std::string tabs =
        Widget(
            "TabChars", -200, 250,
            ButtonOf(
                "KvOpenCharacterSelectionTabButton",
                R"(, "TabPanelToActive": {"ref": "Canvas/UI/Window/Chars", "component": "KvCharacterSelectionTab"})")) +
        "," +
        Widget(
            "TabHats", -100, 250,
            ButtonOf(
                "KvOpenHatSelectionTabButton",
                R"(, "TabPanelToActive": {"ref": "Canvas/UI/Window/Hats", "component": "KvAddonSelectionTab"})")) +
        "," +
        Widget(
            "TabGlasses", 0, 250,
            ButtonOf(
                "KvOpenGlassesSelectionTabButton",
                R"(, "TabPanelToActive": {"ref": "Canvas/UI/Window/Glasses", "component": "KvAddonSelectionTab"})"));
    // Buttons and panels are listed in the same order: characters, hats, glasses. The zero delay
    // lets the default tab open within the few steps that Open makes.
    const std::string manager =
        R"({"type": "KvCharacterSelectionTabManager", "defaultActiveButtonTriggerDelay": 0,
        "defaultActiveButton": {"ref": "Canvas/UI/Window/Tabs/TabChars", "component": "KvOpenCharacterSelectionTabButton"},
        "tabButtons": [{"ref": "Canvas/UI/Window/Tabs/TabChars", "component": "KvOpenTabButton"},
                       {"ref": "Canvas/UI/Window/Tabs/TabHats", "component": "KvOpenTabButton"},
                       {"ref": "Canvas/UI/Window/Tabs/TabGlasses", "component": "KvOpenTabButton"}],
        "tabPanels": [{"ref": "Canvas/UI/Window/Chars", "component": "KvTabPanel"},
                      {"ref": "Canvas/UI/Window/Hats", "component": "KvTabPanel"},
                      {"ref": "Canvas/UI/Window/Glasses", "component": "KvTabPanel"}]})";
    // The page starts inactive and is shown by its tab. Cost is a child of Buy, so the price
    // appears and disappears together with the button. UnlockMedium 1 pairs with `costText` here,
    // while the add-on pages use 2 with `adCountText`.
    const std::string chars =
        R"({"name": "Chars", "active": false, "transform": {"type": "RectTransform"},
        "components": [{"type": "KvCharacterSelectionTab", "panelObject": {"ref": "Canvas/UI/Window/Chars"},
            "characterBuyButton": {"ref": "Canvas/UI/Window/Chars/Buy", "component": "KvCharacterBuyButton"},
            "selectCharacterButton": {"ref": "Canvas/UI/Window/Chars/Select", "component": "KvSelectCharacterButton"}}],
        "children": [)" +
        Widget(
            "CellA", -200, 100,
            ButtonOf("KvLoadCharacterButton", R"(, "CharacterDataToLoad": {"asset": "CharactersData/A"})")) +
        "," +
        Widget(
            "CellB", -100, 100,
            ButtonOf("KvLoadCharacterButton", R"(, "CharacterDataToLoad": {"asset": "CharactersData/B"})")) +
        "," +
        Widget(
            "Buy", -200, -200,
            ButtonOf(
                "KvCharacterBuyButton",
                R"(, "UnlockMedium": 1, "costText": {"ref": "Canvas/UI/Window/Chars/Buy/Cost", "component": "KvCostText"})"),
            R"(, "children": [)" + Text("Cost") + "]") +
        "," + Widget("Select", 0, -200, ButtonOf("KvSelectCharacterButton")) + "]}";
    // Both add-on pages come from this one template and differ just in name and add-on type. The
    // prefix `p` keeps the refs of a page inside that page; a fixed path would make Glasses drive
    // the buttons of Hats. Content starts without children because the tab fills it with cells at
    // run time, and Notice starts hidden.
    auto addonPage = [](const std::string& name, const std::string& type) {
        const std::string p = "Canvas/UI/Window/" + name;
        return R"({"name": ")" + name + R"(", "active": false, "transform": {"type": "RectTransform"},
            "components": [{"type": "KvAddonSelectionTab", "AddonType": ")" +
               type + R"(", "panelObject": {"ref": ")" + p + R"("},
                "tabElementTemplate": {"asset": "templates/Cell"}, "content": {"ref": ")" +
               p + R"(/Content"},
                "cellStep": [60, 60],
                "unlockingCharacterNotification": {"ref": ")" +
               p + R"(/Notice", "component": "Text"},
                "characterAddonBuyButton": {"ref": ")" +
               p + R"(/Buy", "component": "KvCharacterAddonBuyButton"},
                "selectCharacterAddonButton": {"ref": ")" +
               p + R"(/Select", "component": "KvSelectCharacterAddonButton"}}],
            "children": [{"name": "Content", "transform": {"type": "RectTransform", "anchoredPosition": [-300, 150]}},
                         {"name": "Notice", "active": false, "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]},)" +
               Widget("Buy", -200, -200,
                      ButtonOf("KvCharacterAddonBuyButton",
                               R"(, "UnlockMedium": 2, "adCountText": {"ref": ")" + p +
                                   R"(/Buy/Count", "component": "KvCostText"})"),
                      R"(, "children": [)" + Text("Count") + "]") +
               "," + Widget("Select", 0, -200, ButtonOf("KvSelectCharacterAddonButton")) + "]}";
    };
    // The window is its own `panelObject`, so hiding the panel deactivates the object that carries
    // the panel component.
    const std::string window = R"({"name": "Window", "active": false, "transform": {"type": "RectTransform"},
        "components": [{"type": "KvCharacterSelectionPanel", "panelObject": {"ref": "Canvas/UI/Window"}}],
        "children": [{"name": "Tabs", "transform": {"type": "RectTransform"}, "components": [)" +
                               manager + R"(],
                      "children": [)" +
                               tabs + "]}," + chars + "," + addonPage("Hats", "Hat") + "," +
                               addonPage("Glasses", "Glasses") + "]}";
    // KvCharacterSelectionUI sits on the parent of the window, and the Open button lies outside it
    // too. Both therefore stay active while the window is hidden and can bring it back.
    return R"({"objects": [{"name": "Canvas", "transform": {"type": "RectTransform"},
        "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize"}],
        "children": [)" +
           Widget(
               "Open", -350, 270,
               ButtonOf("KvCharacterSelectionPanelButton", R"(, "OpenPanel": true, "ToggleButton": true)")) +
           R"(, {"name": "UI", "transform": {"type": "RectTransform"}, "components": [{"type": "KvCharacterSelectionUI",
                 "characterSelectionPanel": {"ref": "Canvas/UI/Window", "component": "KvCharacterSelectionPanel"}}],
                 "children": [)" +
           window + "]}]}]}";
}

// Has no SetUp that boots the scene, since some tests need the window still closed and one boots
// twice. Each test starts with Boot or Open, and object pointers taken before a new Boot belong to
// the engine it replaces.
class KvCharacterSelectionUITest : public ::testing::Test, public WardrobeKit {
protected:
    // Leaves the window open on the character page with the selected character previewed. The
    // steps after the event give the tab manager time to trigger its default tab.
    KvCharacterManager* Open() {
        KvCharacterManager* manager = Boot(Scene());
        KvCharacterSelectionUIEvent::EnableCharacterSelectionPanel();
        sandbox->Step(3);
        return manager;
    }
    // Taps the object where it lies on screen, after making sure that it exists and is visible.
    // The ASSERT macros return from this helper only: a failure is recorded, but the calling test
    // carries on with its next line.
    void Press(const std::string& path) {
        SceneObject* obj = SceneObject::Find(path);
        ASSERT_NE(obj, nullptr) << path;
        ASSERT_TRUE(obj->activeInHierarchy()) << path << " is hidden";
        ASSERT_TRUE(engine::test::Tap(*sandbox, *obj->transform())) << path;
        sandbox->Step(2);
    }
    // The path has to name an object that can be found and that carries a Text, because neither
    // lookup is checked.
    static std::string Label(const std::string& path) {
        return SceneObject::Find(path)->GetComponent<engine::Text>()->text();
    }
    // Meant for a page that is already open. The tab component survives switching tabs, but its
    // `addons` list is rebuilt when the page opens, so index into it only after the tab press.
    static KvAddonSelectionTab* Tab(const std::string& name) {
        return SceneObject::Find(kWin + "/" + name)->GetComponent<KvAddonSelectionTab>();
    }
};

// The first half uses the events alone and the second half the button alone. The window is closed
// again in between, which matches the toggle's starting state of opening on its next press.
TEST_F(KvCharacterSelectionUITest, WindowOpensAndClosesOnItsRecordAndOnTheToggleButton) {
    Boot(Scene());
    EXPECT_FALSE(Shown(kWin));
    // No step follows the events: the window reacts while the event is being raised.
    KvCharacterSelectionUIEvent::EnableCharacterSelectionPanel();
    EXPECT_TRUE(Shown(kWin));
    KvCharacterSelectionUIEvent::DisableCharacterSelectionPanel();
    EXPECT_FALSE(Shown(kWin));

    auto* toggle = SceneObject::Find("Canvas/Open")->GetComponent<KvCharacterSelectionPanelButton>();
    Press("Canvas/Open");
    EXPECT_TRUE(Shown(kWin));
    EXPECT_FALSE(toggle->OpenPanel());  // the next press closes
    Press("Canvas/Open");
    EXPECT_FALSE(Shown(kWin));
    EXPECT_TRUE(toggle->OpenPanel());
}

// Walks the purchase of B from preview to play. The buttons and tabs follow the previewed
// character, while buying and selecting are separate acts that change lock and selection one at a
// time.
TEST_F(KvCharacterSelectionUITest, BrowsingCharactersOffersBuyWithPointsOrSelectAndHidesTabsTheyLack) {
    KvCharacterManager* manager = Open();
    ASSERT_TRUE(Shown(kWin + "/Chars"));
    // A is both selected and unlocked, so the page opens on it with Select offered and Buy hidden.
    // It owns no glasses, hence the missing tab.
    EXPECT_EQ(manager->LoadedCharacterData(), A());
    EXPECT_FALSE(Shown(kWin + "/Chars/Buy"));
    EXPECT_TRUE(Shown(kWin + "/Chars/Select"));
    EXPECT_TRUE(Shown(kWin + "/Tabs/TabHats"));
    EXPECT_FALSE(Shown(kWin + "/Tabs/TabGlasses"));

    Press(kWin + "/Chars/CellB");
    EXPECT_EQ(manager->LoadedCharacterData(), B());
    EXPECT_TRUE(Shown(kWin + "/Chars/Buy"));
    EXPECT_FALSE(Shown(kWin + "/Chars/Select"));
    EXPECT_EQ(Label(kWin + "/Chars/Buy/Cost"), "200");
    // The glasses tab appears although B is still locked, so the tabs depend on what the previewed
    // character has and not on whether it is owned.
    EXPECT_TRUE(Shown(kWin + "/Tabs/TabGlasses"));

    // 150 points do not cover the price of 200: the press changes neither the lock nor the
    // balance.
    KvGameManager::SetPoints(150);
    Press(kWin + "/Chars/Buy");
    EXPECT_TRUE(B()->IsLocked());
    EXPECT_EQ(KvGameManager::Points(), 150);
    // Now the price is covered, and 250 - 200 leaves 50.
    KvGameManager::SetPoints(250);
    Press(kWin + "/Chars/Buy");
    EXPECT_FALSE(B()->IsLocked());
    EXPECT_EQ(KvGameManager::Points(), 50);
    EXPECT_EQ(manager->SelectedPlayerData(), A());  // bought, not yet played
    ASSERT_TRUE(Shown(kWin + "/Chars/Select"));
    Press(kWin + "/Chars/Select");
    EXPECT_EQ(manager->SelectedPlayerData(), B());
}

// Separates two counts: children of Content include the fillers, whereas `addons` lists the cells
// that stand for a hat.
TEST_F(KvCharacterSelectionUITest, HatTabBuildsACellPerHatAndFillsUpWithEmptyUnclickableCells) {
    KvCharacterManager* manager = Open();
    Press(kWin + "/Tabs/TabHats");
    ASSERT_TRUE(Shown(kWin + "/Hats"));
    KvAddonSelectionTab* tab = Tab("Hats");
    SceneObject* content = SceneObject::Find(kWin + "/Hats/Content");
    // Two hats and six fillers. The scene does not set `minSlotsToFill`, so this number comes from
    // the tab's default.
    ASSERT_EQ(content->transform()->childCount(), 8);
    ASSERT_EQ(tab->addons.size(), 2u);
    EXPECT_EQ(tab->addons[0]->Data(), Addon("AHat0"));
    EXPECT_EQ(tab->addons[1]->Data(), Addon("AHat3"));
    // The cells of the hats come first, so the fillers begin at index 2.
    for (int i = 2; i < 8; ++i) {
        SceneObject* filler = content->transform()->GetChild(i)->gameObject();
        EXPECT_FALSE(filler->GetComponent<engine::Button>()->interactable()) << i;
    }
    // The worn hat is previewed and highlighted.
    EXPECT_EQ(manager->LoadedCharacterAddon(), Addon("AHat0"));
    EXPECT_TRUE(tab->addons[0]->selectableObject->IsSelected());
    EXPECT_FALSE(tab->addons[1]->selectableObject->IsSelected());

    // Reopened with fewer slots to fill than hats: only the hats' cells.
    tab->minSlotsToFill = 1;
    // Leaving the tab and coming back is what applies the new minimum. Two hats already exceed a
    // minimum of 1, so no filler is added, and the count of 2 also shows that the earlier 8 cells
    // are gone.
    Press(kWin + "/Tabs/TabChars");
    Press(kWin + "/Tabs/TabHats");
    EXPECT_EQ(content->transform()->childCount(), 2);
    EXPECT_EQ(tab->addons.size(), 2u);
}

// Follows the remaining count from 3 to 2 to 1 and then to the unlock. Unlike a bought character,
// a bought hat is put on at once, taking the place of the one worn before.
TEST_F(KvCharacterSelectionUITest, ThreeWatchedAdsBuyALockedHatAndWearIt) {
    KvCharacterManager* manager = Open();
    Press(kWin + "/Tabs/TabHats");
    KvAddonSelectionTab* tab = Tab("Hats");
    // Cells are made from a template at run time, so the test taps the component from `addons`
    // instead of looking up a path.
    ASSERT_TRUE(engine::test::Tap(*sandbox, *tab->addons[1]));
    sandbox->Step(2);
    ASSERT_EQ(manager->LoadedCharacterAddon(), Addon("AHat3"));
    EXPECT_TRUE(tab->addons[1]->selectableObject->IsSelected());
    EXPECT_TRUE(Shown(kWin + "/Hats/Buy"));
    EXPECT_FALSE(Shown(kWin + "/Hats/Select"));
    EXPECT_EQ(Label(kWin + "/Hats/Buy/Count"), "3");
    // Collects the ad requests raised from here on. The test plays the ad provider: a request does
    // nothing until its OnSuccess is called.
    kvtest::RecordLog<KvAdsEvent> ads;
    // Each round is one press and one reward, and `left` is the label expected afterwards. The hat
    // stays locked while an ad is still owed.
    for (const char* left : {"2", "1"}) {
        Press(kWin + "/Hats/Buy");
        ASSERT_FALSE(ads.records.empty());
        ads.records.back().OnSuccess();
        sandbox->Step(2);
        EXPECT_TRUE(Addon("AHat3")->IsLocked());
        EXPECT_EQ(Label(kWin + "/Hats/Buy/Count"), left);
    }
    // The third ad is kept out of the loop because its outcome differs: it brings the count to
    // zero and unlocks the hat.
    Press(kWin + "/Hats/Buy");
    ads.records.back().OnSuccess();
    sandbox->Step(2);
    EXPECT_FALSE(Addon("AHat3")->IsLocked());
    EXPECT_TRUE(A()->IsSelectedAddon(Addon("AHat3")));
    EXPECT_FALSE(A()->IsSelectedAddon(Addon("AHat0")));
    EXPECT_FALSE(Shown(kWin + "/Hats/Buy"));
    EXPECT_TRUE(Shown(kWin + "/Hats/Select"));
}

// Opens the hats of a locked character under both settings of
// `reverseToSelectedCharacterIfLocked`. With the default the preview falls back to the selected A;
// with it switched off, B stays previewed and the notice takes the place of its hats.
TEST_F(KvCharacterSelectionUITest, AddonTabOfALockedCharacterRevertsToTheSelectedOrShowsTheNotice) {
    KvCharacterManager* manager = Open();
    Press(kWin + "/Chars/CellB");
    ASSERT_EQ(manager->LoadedCharacterData(), B());
    Press(kWin + "/Tabs/TabHats");
    // Opening the tab has changed the previewed character itself, not just the list of hats.
    EXPECT_EQ(manager->LoadedCharacterData(), A());
    KvAddonSelectionTab* tab = Tab("Hats");
    ASSERT_EQ(tab->addons.size(), 2u);  // built again for the character now previewed
    EXPECT_TRUE(tab->addons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(kWin + "/Hats/Notice"));

    // The fallback has replaced the preview, so B has to be picked again before the second case.
    Press(kWin + "/Tabs/TabChars");
    Press(kWin + "/Chars/CellB");
    // Set before the press, because the choice is made while the tab opens.
    tab->reverseToSelectedCharacterIfLocked = false;
    Press(kWin + "/Tabs/TabHats");
    EXPECT_EQ(manager->LoadedCharacterData(), B());
    EXPECT_TRUE(Shown(kWin + "/Hats/Notice"));
    // The cell for B's single hat is still built, but left inactive behind the notice.
    ASSERT_EQ(tab->addons.size(), 1u);
    EXPECT_FALSE(tab->addons[0]->gameObject()->activeSelf());
}

// Mended (2.132): a watch-ads press counted an ad as watched with no ad shown. It now asks for a
// rewarded video and counts only on its reward; a video closed early, or a reward after the button is
// gone, counts nothing.
TEST_F(KvCharacterSelectionUITest, WatchAdsPressesCountOnlyRewardedVideos) {
    Open();
    Press(kWin + "/Tabs/TabHats");
    KvAddonSelectionTab* tab = Tab("Hats");
    ASSERT_TRUE(engine::test::Tap(*sandbox, *tab->addons[1]));
    sandbox->Step(2);
    ASSERT_EQ(Label(kWin + "/Hats/Buy/Count"), "3");
    kvtest::RecordLog<KvAdsEvent> ads;
    // Two presses without a reward give two separate requests, each with its own callback, and the
    // count stays at 3.
    Press(kWin + "/Hats/Buy");
    Press(kWin + "/Hats/Buy");
    ASSERT_EQ(ads.records.size(), 2u);
    EXPECT_EQ(ads.records[0].Event, KvAdEvents::ShowRewarded);
    EXPECT_EQ(Label(kWin + "/Hats/Buy/Count"), "3") << "no ad watched yet";
    EXPECT_EQ(Addon("AHat3")->AdCountToUnlock(), 3);
    // The count and the label change inside the callback, so no step is needed before reading
    // them.
    ads.records[0].OnSuccess();
    EXPECT_EQ(Label(kWin + "/Hats/Buy/Count"), "2");
    EXPECT_EQ(Addon("AHat3")->AdCountToUnlock(), 2);
    EXPECT_TRUE(Addon("AHat3")->IsLocked());

    // Keeps a copy of the second callback to call after its button has been destroyed.
    // DestroyImmediate removes the button before `late` runs; an ordinary end-of-frame removal
    // would leave it alive for the call.
    auto late = ads.records[1].OnSuccess;
    engine::DestroyImmediate(SceneObject::Find(kWin + "/Hats/Buy"));
    late();
    EXPECT_EQ(Addon("AHat3")->AdCountToUnlock(), 2) << "the button is gone";
    EXPECT_TRUE(Addon("AHat3")->IsLocked());
}

// Mended (2.132): the toggle's flip was made when it heard its own click, so the window opened or
// closed depending on which of the two registered first.
TEST_F(KvCharacterSelectionUITest, ToggleOpensThenClosesWhicheverListenerRegisteredFirst) {
    // Each pass boots a new scene, so the listener order and the toggle's state do not carry over
    // from the previous one.
    for (bool buttonAfterWindow : {false, true}) {
        SCOPED_TRACE(buttonAfterWindow ? "button registered after the window" : "button registered first");
        Boot(Scene());
        auto* toggle = SceneObject::Find("Canvas/Open")->GetComponent<KvCharacterSelectionPanelButton>();
        // Switching the component off and on makes it register again, which moves it behind the
        // window in the listener order.
        if (buttonAfterWindow) {
            toggle->SetEnabled(false);
            toggle->SetEnabled(true);
        }
        Press("Canvas/Open");
        EXPECT_TRUE(Shown(kWin));
        Press("Canvas/Open");
        EXPECT_FALSE(Shown(kWin));
        // The third press shows that the state keeps alternating: open, closed, open.
        Press("Canvas/Open");
        EXPECT_TRUE(Shown(kWin));
    }
}

// Mended (2.132): while no add-on was previewed the empty filler cells (no add-on either) counted as
// previewed and were highlighted.
TEST_F(KvCharacterSelectionUITest, EmptyFillerCellsAreNeverHighlighted) {
    KvCharacterManager* manager = Open();
    Press(kWin + "/Tabs/TabHats");
    SceneObject* content = SceneObject::Find(kWin + "/Hats/Content");
    ASSERT_EQ(content->transform()->childCount(), 8);
    // Selecting the character clears the previewed add-on.
    KvUIButtonEvent::Triggered(
        SceneObject::Find(kWin)->transform()->Find("Chars/Select")->gameObject()->GetComponent<KvSelectCharacterButton>());
    // Select belongs to the character page, so it was reached through the window's transform and
    // its event raised without a tap. The refresh makes the cells judge their highlight again now
    // that nothing is previewed.
    KvCharacterManagerEvent::RefreshUI();
    // Without an empty preview the loop below would not exercise the case at all, hence the
    // ASSERT.
    ASSERT_EQ(manager->LoadedCharacterAddon(), nullptr);
    // Covers the two hats as well as the six fillers: with no add-on previewed, no cell may be
    // highlighted.
    for (int i = 0; i < 8; ++i) {
        auto* cell = content->transform()->GetChild(i)->gameObject()->GetComponent<KvCharacterAddonSelectionTabElement>();
        EXPECT_FALSE(cell->selectableObject->IsSelected()) << i;
    }
}

}  // namespace
