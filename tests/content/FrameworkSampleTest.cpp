#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/characters/KvAddonSelectionTab.h"
#include "framework/characters/KvCharacterManager.h"
#include "framework/flow/KvGameManager.h"
#include "framework/kits/KvHealth.h"
#include "framework/kits/KvLocalClock.h"
#include "framework/kits/KvUserData.h"
#include "framework/kits/KvUsernameSelection.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"

using engine::SceneObject;

namespace {

const std::string kWindow = "Canvas/SelectionUI/Window";
const std::string kPages = kWindow + "/Pages";

// The shipped framework sample, played through its own buttons.
class FrameworkSampleTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // A fresh launch of the sample; `before` runs on the new engine before the scene starts.
    void Start(const std::function<void()>& before = {}) {
        sandbox.reset();
        engine::Screen::SetResolution(1920, 1080);
        sandbox = std::make_unique<engine::test::Sandbox>();
        if (before) before();
        sandbox->StartRun("FrameworkSample");
        sandbox->Step(2);
    }

    static SceneObject* Find(const std::string& path) {
        SceneObject* obj = SceneObject::Find(path);
        EXPECT_NE(obj, nullptr) << path;
        return obj;
    }
    static bool Shown(const std::string& path) {
        SceneObject* obj = SceneObject::Find(path);
        return obj && obj->activeInHierarchy();
    }

    // Taps a widget once it is on screen, then lets the window settle.
    void Press(const std::string& path) {
        SceneObject* obj = Find(path);
        ASSERT_NE(obj, nullptr);
        ASSERT_TRUE(obj->activeInHierarchy()) << path << " is hidden";
        ASSERT_TRUE(engine::test::Tap(*sandbox, *obj->transform())) << path;
        sandbox->Step(3);
    }

    void OpenWindow() {
        Press("Canvas/Wardrobe");
        sandbox->StepSeconds(0.3f);  // the default tab opens a moment after the window
    }

    static KvCharacterManager* Manager() { return KvCharacterManager::Instance(); }

    static std::string Label(const std::string& path) {
        SceneObject* obj = SceneObject::Find(path);
        auto* text = obj ? obj->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }

    std::unique_ptr<engine::test::Sandbox> sandbox;
};

TEST_F(FrameworkSampleTest, WardrobeButtonTogglesTheWindowAndItOpensOnTheCharacters) {
    EXPECT_FALSE(Shown(kWindow));
    OpenWindow();
    ASSERT_TRUE(Shown(kWindow));
    EXPECT_TRUE(Shown(kPages + "/Characters"));
    ASSERT_NE(Manager()->LoadedCharacterData(), nullptr);
    EXPECT_EQ(Manager()->LoadedCharacterData()->Id(), 1);  // the selected Tabby is previewed
    Press("Canvas/Wardrobe");
    EXPECT_FALSE(Shown(kWindow));
    OpenWindow();
    EXPECT_TRUE(Shown(kWindow));
    Press(kWindow + "/Close");
    EXPECT_FALSE(Shown(kWindow));
}

TEST_F(FrameworkSampleTest, BrowsingCharactersOffersBuyOrSelectAndHidesTabsTheyLack) {
    OpenWindow();
    const std::string page = kPages + "/Characters";
    EXPECT_FALSE(Shown(page + "/Buy"));
    EXPECT_TRUE(Shown(page + "/Select"));
    EXPECT_TRUE(Shown(kWindow + "/Tabs/TabHair"));
    EXPECT_FALSE(Shown(kWindow + "/Tabs/TabPacks"));

    Press(page + "/CellRobo");
    EXPECT_EQ(Manager()->LoadedCharacterData()->Id(), 2);
    EXPECT_TRUE(Shown(page + "/CellRobo/Highlight"));
    EXPECT_FALSE(Shown(page + "/CellTabby/Highlight"));
    EXPECT_TRUE(Shown(page + "/Buy"));
    EXPECT_FALSE(Shown(page + "/Select"));
    EXPECT_EQ(Label(page + "/Buy/Count"), "2 ads to go");
    EXPECT_FALSE(Shown(kWindow + "/Tabs/TabHair"));
    EXPECT_TRUE(Shown(kWindow + "/Tabs/TabPacks"));

    // Two watched advertisements buy Robo; then it can be played.
    Press(page + "/Buy");
    EXPECT_TRUE(Manager()->LoadedCharacterData()->IsLocked());
    EXPECT_EQ(Label(page + "/Buy/Count"), "1 ads to go");
    Press(page + "/Buy");
    EXPECT_FALSE(Manager()->LoadedCharacterData()->IsLocked());
    EXPECT_FALSE(Shown(page + "/Buy"));
    ASSERT_TRUE(Shown(page + "/Select"));
    EXPECT_EQ(Manager()->SelectedPlayerData()->Id(), 1);
    Press(page + "/Select");
    EXPECT_EQ(Manager()->SelectedPlayerData()->Id(), 2);
    EXPECT_NE(KvCharacterManager::CharactersData().find(R"({"Id":2,"IsLocked":false,"IsSelected":true)"),
              std::string::npos);
}

TEST_F(FrameworkSampleTest, HatTabPreviewsOnThePuppetAndBuysWithPoints) {
    OpenWindow();
    Press(kWindow + "/Tabs/TabHats");
    const std::string page = kPages + "/Hat";
    ASSERT_TRUE(Shown(page));
    SceneObject* content = Find(page + "/Content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->transform()->childCount(), 8);  // three hats and five empty cells
    auto* tab = Find(page)->GetComponent<KvAddonSelectionTab>();
    ASSERT_EQ(tab->addons.size(), 3u);
    EXPECT_EQ(Manager()->LoadedCharacterAddon()->Id(), 0);  // the worn "no hat"

    auto* hair = Find("PuppetTabby/HairHolder/BrownHair")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(hair->mesh, "Sphere");
    // Tap the top hat's cell: it is previewed on the puppet and the hair goes under it.
    ASSERT_TRUE(engine::test::Tap(*sandbox, *tab->addons[1]));
    sandbox->Step(3);
    EXPECT_EQ(Manager()->LoadedCharacterAddon()->Id(), 1);
    EXPECT_TRUE(Shown("PuppetTabby/HatHolder/TopHat"));
    EXPECT_EQ(hair->mesh, "Box");
    EXPECT_TRUE(Shown(page + "/Buy"));
    EXPECT_EQ(Label(page + "/Buy/Cost"), "30 points");

    KvGameManager::SetPoints(20);
    Press(page + "/Buy");
    EXPECT_TRUE(Manager()->LoadedCharacterAddon()->IsLocked());  // not enough points
    KvGameManager::SetPoints(100);
    Press(page + "/Buy");
    EXPECT_FALSE(Manager()->LoadedCharacterAddon()->IsLocked());
    EXPECT_TRUE(Manager()->LoadedCharacterAddon()->IsSelected());  // bought add-ons are worn at once
    EXPECT_EQ(KvGameManager::Points(), 70);
    EXPECT_FALSE(Shown(page + "/Buy"));
    EXPECT_TRUE(Shown(page + "/Select"));
}

TEST_F(FrameworkSampleTest, ScratchingWearsThePostDownAndMendingRestoresIt) {
    auto* post = Find("ScratchPost")->GetComponent<KvHealth>();
    auto* fill = Find("Canvas/PostHealth/Fill")->GetComponent<engine::Image>();
    ASSERT_NE(post, nullptr);
    EXPECT_FLOAT_EQ(post->CurrentHealth(), 100.0f);
    Press("Canvas/Scratch");
    EXPECT_FLOAT_EQ(post->CurrentHealth(), 75.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.75f);
    for (int i = 0; i < 3; ++i) Press("Canvas/Scratch");
    EXPECT_FLOAT_EQ(post->CurrentHealth(), 0.0f);
    EXPECT_FALSE(Shown("ScratchPost/Rope"));  // scratched to pieces
    Press("Canvas/Scratch");
    EXPECT_FLOAT_EQ(post->CurrentHealth(), 0.0f);
    Press("Canvas/Mend");
    EXPECT_FLOAT_EQ(post->CurrentHealth(), 100.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_TRUE(Shown("ScratchPost/Rope"));
}

TEST_F(FrameworkSampleTest, PointsEarnedWhileAwayAreClaimedAndSpentInTheWardrobe) {
    // First start: nothing stored, so nothing is offered.
    EXPECT_FALSE(Shown("Canvas/OfflineEarnings/Content"));
    Start([] {
        const int64_t threeHoursAgo = KvLocalClock::LocalNowSeconds() - 3 * 3600;
        engine::Prefs::SetString("KvLastActiveTime", KvLocalClock::FormatInvariant(threeHoursAgo));
        KvGameManager::SetPoints(0);
    });
    ASSERT_TRUE(Shown("Canvas/OfflineEarnings/Content"));
    EXPECT_EQ(Label("Canvas/OfflineEarnings/Content/Amount"), "You earned 30 points");
    Press("Canvas/OfflineEarnings/Content/Claim");
    EXPECT_FALSE(Shown("Canvas/OfflineEarnings/Content"));
    EXPECT_EQ(KvGameManager::Points(), 30);

    // Enough for Tabby's top hat.
    OpenWindow();
    Press(kWindow + "/Tabs/TabHats");
    auto* tab = Find(kPages + "/Hat")->GetComponent<KvAddonSelectionTab>();
    ASSERT_TRUE(engine::test::Tap(*sandbox, *tab->addons[1]));
    sandbox->Step(3);
    Press(kPages + "/Hat/Buy");
    EXPECT_EQ(KvGameManager::Points(), 0);
    EXPECT_FALSE(tab->addons[1]->Data()->IsLocked());
}

TEST_F(FrameworkSampleTest, ProfileEntryChecksTheNameAndStoresItWithTheChosenGender) {
    const std::string panel = "Canvas/Profile/Content";
    EXPECT_FALSE(Shown(panel));
    Press("Canvas/ProfileButton");
    ASSERT_TRUE(Shown(panel));
    auto* name = Find(panel + "/Name")->GetComponent<engine::InputField>();
    auto* submit = Find(panel + "/Submit")->GetComponent<engine::Button>();

    name->SetText("Tom 1");
    EXPECT_TRUE(Shown(panel + "/Info"));
    EXPECT_EQ(Label(panel + "/Info"), "Username Shouldn't Contain Spaces");
    name->SetText("Whiskers");
    EXPECT_FALSE(Shown(panel + "/Info"));
    EXPECT_EQ(KvUsernameSelection::UserName(), "Whiskers");

    Press(panel + "/Queen");
    EXPECT_TRUE(Shown(panel + "/Queen/Mark"));
    EXPECT_FALSE(Shown(panel + "/Tom/Mark"));
    EXPECT_TRUE(submit->interactable());
    Press(panel + "/Submit");
    EXPECT_FALSE(Shown(panel));
    const auto stored = KvUserData::GetUserData();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Name, "Whiskers");
    EXPECT_EQ(stored->Gender, Gender::Female);
}

}  // namespace
