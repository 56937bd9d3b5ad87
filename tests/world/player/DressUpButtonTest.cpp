/*
 * Presses the dress-up button through its click event and checks what reaches the event listeners.
 * MakeButton builds the object, RecordProbe keeps the contents of the sleep records, and Order
 * notes the sequence of sleep and click in one shared list. The last test covers a scene whose
 * manager is the framework's own type.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Button.h"
#include "framework/flow/KvGameManager.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "services/game/GameManager.h"
#include "support/Sandbox.h"
#include "tests/world/player/RecordProbe.h"
#include "world/player/DressUpButton.h"
#include "world/player/PlayerSleepEvent.h"

namespace {

// Tracks which record comes first on a press.
std::vector<std::string> order;

// One listener for both event types, since two separate probes could not tell which record came
// first.
class Order : public Korvane::Tools::Events::IKvEventListener<PlayerSleepEvent>,
              public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    Order() {
        Korvane::Tools::Events::KvEventManager::AddListener<PlayerSleepEvent>(this);
        Korvane::Tools::Events::KvEventManager::AddListener<KvUIButtonEvent>(this);
    }
    ~Order() override {
        // Mirrors the constructor, so events raised by later tests do not reach a destroyed
        // listener.
        Korvane::Tools::Events::KvEventManager::RemoveListener<PlayerSleepEvent>(this);
        Korvane::Tools::Events::KvEventManager::RemoveListener<KvUIButtonEvent>(this);
    }
    void OnKvEvent(PlayerSleepEvent) override { order.push_back("sleep"); }
    void OnKvEvent(KvUIButtonEvent) override { order.push_back("button"); }
};

DressUpButton* MakeButton(engine::test::Sandbox& sandbox) {
    engine::SceneObject* object = sandbox.Create("DressUp");
    // Kept inactive until both components are on it, so that enabling happens once, with the
    // Button present. The Button starts non-interactable to prove that enabling arms it.
    object->SetActive(false);
    object->AddComponent<engine::Button>()->SetInteractable(false);
    auto* button = object->AddComponent<DressUpButton>();
    object->SetActive(true);
    return button;
}

TEST(DressUpButtonTest, APressPutsTheCatToSleepForTheDressUpSceneThenRaisesTheClick) {
    engine::test::Sandbox sandbox;
    sandbox.CreateWith<GameManager>("Manager");
    DressUpButton* button = MakeButton(sandbox);
    EXPECT_TRUE(button->button->interactable()) << "armed when enabled";
    // The list is at file scope and outlives a single test.
    order.clear();
    Order listener;
    RecordProbe<PlayerSleepEvent> sleep;

    button->button->onClick.Invoke();
    EXPECT_FALSE(button->button->interactable());
    ASSERT_EQ(1u, sleep.records.size());
    EXPECT_FALSE(sleep.records[0].PlayGetHitEffect);
    EXPECT_FALSE(sleep.records[0].ShowReviveButton);
    EXPECT_EQ("DressUp", sleep.records[0].SceneToLoad);
    EXPECT_TRUE(sleep.records[0].FromLoading);
    EXPECT_EQ((std::vector<std::string>{"sleep", "button"}), order);

    // Disabled, it drops its own handler.
    button->SetEnabled(false);
    button->SetEnabled(true);
    button->button->onClick.Invoke();
    // One record from each of the two presses; a handler left over from the first enable would
    // make it three.
    EXPECT_EQ(2u, sleep.records.size()) << "one handler per enable, not one per enable ever";
}

TEST(DressUpButtonTest, TheFrameworksManagerFailsTheConversion) {
    engine::test::Sandbox sandbox;
    sandbox.CreateWith<KvGameManager>("Manager");
    EXPECT_THROW(DressUpButton::Manager(), std::logic_error);
}

}  // namespace
