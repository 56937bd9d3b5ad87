/*
 * Tests the quest panel, its rows and the claim mark on a canvas, together with a running quest
 * manager. A test boots the manager, loads the screens, taps the "Open" button and inspects the
 * rows built under Content. Rows are made when the panel is enabled, so state changed earlier
 * shows up in them, while a later change to which buttons are shown is checked after enabling the
 * panel again. The mark follows the manager's saves instead and changes without reopening.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/flow/KvGameManager.h"
#include "framework/quests/KvQuestButtons.h"
#include "framework/quests/KvQuestScreens.h"
#include "framework/quests/KvQuestUI.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/ui/Sprite.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"
#include "tests/framework/quests/QuestKit.h"

namespace {

using Korvane::Systems::Quest::KvQuestUI;
using kvtest::QuestKit;

// The quest screens on a canvas: the panel button with its mark, and the panel whose rows go under
// "Screen/Content".
constexpr const char* kScreens = R"({"objects": [{"name": "Canvas", "transform": {"type": "RectTransform"},
  "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize"},
                 {"type": "KvQuestPanel", "panelObject": {"ref": "Canvas/Screen"},
                  "content": {"ref": "Canvas/Screen/Content"}, "questUITemplate": {"asset": "UI/QuestRow"}},
                 {"type": "KvQuestUIManager", "questPanel": {"ref": "Canvas", "component": "KvQuestPanel"}}],
  "children": [
    {"name": "Open", "transform": {"type": "RectTransform", "sizeDelta": [100, 50], "anchoredPosition": [-300, 250]},
     "components": [{"type": "Image"}, {"type": "Button"},
                    {"type": "KvQuestPanelButton", "claimNotification": {"ref": "Canvas/Open/Mark"}}],
     "children": [{"name": "Mark", "transform": {"type": "RectTransform"}}]},
    {"name": "Screen", "active": false, "transform": {"type": "RectTransform", "sizeDelta": [800, 600]},
     "children": [{"name": "Content", "transform": {"type": "RectTransform", "sizeDelta": [800, 400]},
       "children": [{"name": "Stale", "transform": {"type": "RectTransform"}}]}]}]}]})";

// Adds the canvas and its objects to what QuestKit provides. The pointers are null until Open has
// run.
class KvQuestScreensTest : public ::testing::Test, public QuestKit {
protected:
    // Loads the scene but leaves the panel closed; a test still has to tap the "Open" button. The
    // manager comes first and stays usable after the second load. Content is found through the
    // canvas's transform because its parent Screen starts inactive.
    Manager* Open() {
        Manager* manager = Boot();
        engine::Screen::SetResolution(800, 600);
        sandbox->LoadSceneJson(kScreens, "QuestScreens");
        canvas = engine::SceneObject::Find("Canvas");
        mark = engine::SceneObject::Find("Canvas/Open/Mark");
        content = canvas->transform()->Find("Screen/Content");
        return manager;
    }
    // The path is relative to the given transform, so the same helper reaches the canvas button
    // and the buttons inside a row.
    bool TapPath(engine::Transform* at, const std::string& path) {
        return engine::test::Tap(*sandbox, *at->Find(path)->gameObject()->GetComponent<engine::Button>());
    }
    // The index is the row's position under Content. Rows are rebuilt whenever the panel is
    // enabled, so fetch them again afterwards.
    KvQuestUI* Row(int index) const {
        return content->GetChild(index)->gameObject()->GetComponent<KvQuestUI>();
    }
    std::string TextAt(engine::Transform* row, const std::string& path) const {
        return row->Find(path)->gameObject()->GetComponent<engine::Text>()->text();
    }

    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* mark = nullptr;
    engine::Transform* content = nullptr;
};

TEST_F(KvQuestScreensTest, OpeningBuildsOneRowPerActiveQuestInOrder) {
    Manager* manager = Open();
    // Added as 3 and then 2, so the order of the rows has to follow the active list and not the
    // quest ids.
    manager->AddToActiveQuest(Q("Q3_Climb"));
    manager->AddToActiveQuest(Q("Q2_Nap"));
    ASSERT_TRUE(TapPath(canvas->transform(), "Open"));
    ASSERT_TRUE(canvas->transform()->Find("Screen")->gameObject()->activeSelf());
    // Three quests give three rows, so the authored "Stale" child must have been cleared out
    // first.
    ASSERT_EQ(content->childCount(), 3);
    EXPECT_EQ(Row(0)->quest.get(), Q("Q1_Chase"));
    EXPECT_EQ(Row(1)->quest.get(), Q("Q3_Climb"));
    EXPECT_EQ(Row(2)->quest.get(), Q("Q2_Nap"));
    engine::Transform* first = content->GetChild(0);
    EXPECT_EQ(TextAt(first, "Title"), "Chase");
    EXPECT_EQ(TextAt(first, "Description"), "Chase the mouse twice");
    EXPECT_EQ(TextAt(first, "Points"), "50");
    EXPECT_EQ(TextAt(first, "Gems"), "5");
    // Climb has no points reward, so that label is hidden. Nap has points but no gems, so its row
    // hides just the gems label.
    EXPECT_FALSE(content->GetChild(1)->Find("Points")->gameObject()->activeSelf());
    EXPECT_TRUE(content->GetChild(2)->Find("Points")->gameObject()->activeSelf());
    EXPECT_FALSE(content->GetChild(2)->Find("Gems")->gameObject()->activeSelf());
    // Reopening rebuilds the rows.
    canvas->GetComponent<Korvane::Systems::Quest::KvQuestPanel>()->EnablePanel();
    // No frame runs between enabling and counting, so the old rows must have left Content by the
    // time the call returns.
    EXPECT_EQ(content->childCount(), 3);
}

TEST_F(KvQuestScreensTest, ObjectiveLinesAndTheBarShowTheProgress) {
    Open();
    // Set before the panel is opened, because the row reads the values while it is built. The bar
    // shows their average: (0.5 + 1.0) / 2 = 0.75, while each line shows its own value.
    O("Chase1")->currentProgress = 0.5f;
    O("Chase2")->currentProgress = 1.0f;
    ASSERT_TRUE(TapPath(canvas->transform(), "Open"));
    engine::Transform* row = content->GetChild(0);
    EXPECT_FLOAT_EQ(row->Find("Bar")->gameObject()->GetComponent<engine::Image>()->fillAmount(), 0.75f);
    EXPECT_EQ(TextAt(row, "Line0"), "First chase");
    EXPECT_EQ(TextAt(row, "Line1"), "Second chase");
    EXPECT_FLOAT_EQ(row->Find("Line0/Fill")->gameObject()->GetComponent<engine::Image>()->fillAmount(), 0.5f);
    // Lines beyond the quest's two objectives keep what was authored.
    EXPECT_EQ(TextAt(row, "Line2"), "authored");
    EXPECT_EQ(TextAt(row, "Line3"), "authored");
}

// Mended: a line with an icon used to fill its bar whatever the objective's progress.
TEST(KvQuestUIObjectiveTest, ALineWithAnIconShowsTheObjectivesProgress) {
    // Needs neither canvas nor manager: the line's fields are filled by hand with objects from
    // this sandbox, which is declared first and so outlives the line.
    engine::test::Sandbox sandbox;
    Korvane::Systems::Quest::KvQuestUIObjective line;
    line.icon = sandbox.CreateWith<engine::Image>("Icon");
    line.progress = sandbox.CreateWith<engine::Image>("Fill");
    line.completedSprite = engine::Resources::Load<engine::Sprite>("sprites/white");
    line.UpdateProgress(0.4f);
    // The icon update must leave the fill alone, so the bar is checked after it and not before.
    line.UpdateIcon(false);
    EXPECT_FLOAT_EQ(line.progress->fillAmount(), 0.4f);
    line.UpdateProgress(1.0f);
    line.UpdateIcon(true);
    EXPECT_FLOAT_EQ(line.progress->fillAmount(), 1.0f);
    EXPECT_EQ(line.icon->sprite.get(), line.completedSprite.get());
}

TEST_F(KvQuestScreensTest, ClaimOnceThenTheButtonStaysShownButDead) {
    Open();
    // Start from zero, so that the 50 points seen below can come only from the claim.
    KvGameManager::SetPoints(0);
    ASSERT_TRUE(TapPath(canvas->transform(), "Open"));
    engine::Transform* row = content->GetChild(0);
    EXPECT_FALSE(row->Find("Claim")->gameObject()->activeSelf());
    EXPECT_TRUE(row->Find("Go")->gameObject()->activeSelf());
    // Authored shown: the mark keeps that until the first save after the button was enabled.
    EXPECT_TRUE(mark->activeSelf());
    // Finishing one of two objectives saves, but leaves nothing to claim, so this save hides the
    // mark.
    TrackerOf("Chase1")->Finish();
    EXPECT_FALSE(mark->activeSelf());
    TrackerOf("Chase2")->Finish();
    // The manager's save updates the mark.
    EXPECT_TRUE(mark->activeSelf());
    canvas->GetComponent<Korvane::Systems::Quest::KvQuestPanel>()->EnablePanel();
    // Enabling the panel replaced the rows, so the earlier pointer must not be used any more.
    row = content->GetChild(0);
    ASSERT_TRUE(row->Find("Claim")->gameObject()->activeSelf());
    EXPECT_FALSE(row->Find("Go")->gameObject()->activeSelf());
    ASSERT_TRUE(TapPath(row, "Claim"));
    EXPECT_EQ(KvGameManager::Points(), 50);
    EXPECT_TRUE(Q("Q1_Chase")->isClaimed);
    EXPECT_TRUE(row->Find("Claim")->gameObject()->activeSelf());
    EXPECT_FALSE(row->Find("Claim")->gameObject()->GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(mark->activeSelf());
    // The result is deliberately not asserted, since the button is no longer interactable. What
    // matters is that the points stay at 50.
    TapPath(row, "Claim");
    EXPECT_EQ(KvGameManager::Points(), 50);
}

// "Go" sits inside the row but has to close the whole panel, so the check is on Screen and not on
// the row.
TEST_F(KvQuestScreensTest, GoClosesThePanel) {
    Open();
    ASSERT_TRUE(TapPath(canvas->transform(), "Open"));
    ASSERT_TRUE(TapPath(content->GetChild(0), "Go"));
    EXPECT_FALSE(canvas->transform()->Find("Screen")->gameObject()->activeSelf());
}

}  // namespace
