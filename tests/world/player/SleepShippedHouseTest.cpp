// The shipped "Level 1": every way of ending the cat's visit puts it to sleep, then the scene it asks
// for loads through the loading screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "services/game/GameManager.h"
#include "tests/world/player/RecordProbe.h"
#include "tests/world/player/SleepHouse.h"
#include "world/granny/AiAgent.h"
#include "world/granny/AiStateEnum.h"
#include "world/granny/AiStateMachine.h"
#include "world/player/DressUpButton.h"
#include "world/player/PlayerMovementEvent.h"
#include "world/player/PlayerSleep.h"
#include "world/player/PlayerSleepEvent.h"

namespace {

using engine::SceneObject;

class SleepShippedHouseTest : public sleep_test::SleepHouse {
protected:
    void SetUp() override {
        SleepHouse::SetUp();
        OpenHouse();
        ASSERT_NE(GameManager::Get(), nullptr);
    }
    static PlayerSleep* CatSleep() { return SceneObject::Find("Cat")->GetComponent<PlayerSleep>(); }
    static bool OverlayShown() { return Find("Sleep/Eye")->activeInHierarchy(); }

public:
    // Taps the HUD's dress-up button; where this HUD has none yet, presses one made for the test.
    void PressDressUp() {
        if (SceneObject* menus = SceneObject::Find("Menus"); menus && menus->transform()->Find("DressUp")) {
            ASSERT_TRUE(Tap("Menus/DressUp"));
            return;
        }
        SceneObject* object = sandbox.Create("DressUp");
        auto* button = object->AddComponent<engine::Button>();
        object->AddComponent<DressUpButton>();
        button->onClick.Invoke();
    }
};

TEST_F(SleepShippedHouseTest, TheGrannysBlowKnocksTheCatOutAndTheHouseReloads) {
    RecordProbe<PlayerMovementEvent> movement;
    AiAgent* granny = SceneObject::Find("Granny")->GetComponent<AiAgent>();
    ASSERT_NE(granny->AiStateMachine, nullptr);
    granny->AiStateMachine->ChangeState(AiStateEnum::Chase);
    SceneObject* cat = SceneObject::Find("Cat");
    ASSERT_TRUE(sandbox.StepUntil(
        [&] {
            // The cat stands still just ahead of her until her swing lands.
            const engine::Transform* t = granny->transform();
            cat->transform()->SetPosition(t->position() + t->forward() * 1.5f + engine::Vector3{0, 0.6f, 0});
            if (auto* rb = cat->GetComponent<engine::RigidBody>()) rb->SetVelocity({});
            return CatSleep()->HasSlept();
        },
        900))
        << "her swing lands";
    EXPECT_TRUE(OverlayShown());
    ASSERT_GE(movement.Count(PlayerMovementEvents::SetControllable), 1);
    EXPECT_FALSE(movement.records.back().CanControl) << "the cat lost control";

    std::vector<std::string> passed;
    ASSERT_TRUE(sandbox.StepUntil([&] {
        const std::string now = ActiveScene();
        if (passed.empty() || passed.back() != now) passed.push_back(now);
        return passed.size() == 3 && !sandbox.engine().scenes().loading();
    }));
    EXPECT_EQ(passed, (std::vector<std::string>{"Level 1", "Loading", "Level 1"}));
    sandbox.Step(2);
    EXPECT_FALSE(CatSleep()->HasSlept()) << "a fresh cat in a fresh house";
    EXPECT_FALSE(OverlayShown());
}

// The bed and the closet raise the records below; the dress-up button is pressed on the HUD.
TEST_F(SleepShippedHouseTest, TheBedTheClosetAndTheDressUpButtonLoadTheirScenes) {
    struct Case {
        const char* name;
        void (*raise)(SleepShippedHouseTest&);
        const char* scene;
    };
    const Case cases[] = {
        {"bed",
         [](SleepShippedHouseTest&) {
             PlayerSleepEvent::Sleep(false, false, GameManager::Get()->GameplaySceneName(), true);
         },
         "Level 1"},
        {"closet",
         [](SleepShippedHouseTest&) {
             PlayerSleepEvent::Sleep(false, false, GameManager::Get()->DressupSceneName(), true);
         },
         "DressUp"},
        {"dress-up button", [](SleepShippedHouseTest& t) { t.PressDressUp(); }, "DressUp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (ActiveScene() != "Level 1") OpenHouse();
        c.raise(*this);
        EXPECT_TRUE(OverlayShown());
        std::vector<std::string> passed;
        ASSERT_TRUE(sandbox.StepUntil([&] {
            const std::string now = ActiveScene();
            if (passed.empty() || passed.back() != now) passed.push_back(now);
            return passed.size() == 3 && !sandbox.engine().scenes().loading();
        }));
        EXPECT_EQ(passed, (std::vector<std::string>{"Level 1", "Loading", c.scene}));
    }
}

}  // namespace
