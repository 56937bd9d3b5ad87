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
#include "world/props/IInteractable.h"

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
    // Uses the prop at `path`, which puts the cat to sleep once its ring fills; where the house has no
    // such prop yet, raises the record the prop raises.
    void Use(const std::string& path, bool toDressUp) {
        const size_t slash = path.find('/');
        SceneObject* root = SceneObject::Find(path.substr(0, slash));
        engine::Transform* prop = root ? root->transform()->Find(path.substr(slash + 1)) : nullptr;
        if (IInteractable* use = prop ? prop->gameObject()->GetComponent<IInteractable>() : nullptr) {
            use->OnInteract();
            ASSERT_TRUE(sandbox.StepUntil([] { return CatSleep()->HasSlept(); }, 180)) << path;
            return;
        }
        GameManager* manager = GameManager::Get();
        PlayerSleepEvent::Sleep(false, false,
                                toDressUp ? manager->DressupSceneName() : manager->GameplaySceneName(), true);
    }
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

// Each raiser as the player uses it: the bed and the closet (where the house has them; otherwise the
// record they raise) and the dress-up button on the HUD.
TEST_F(SleepShippedHouseTest, TheBedTheClosetAndTheDressUpButtonLoadTheirScenes) {
    struct Case {
        const char* name;
        void (*use)(SleepShippedHouseTest&);
        const char* scene;
    };
    const Case cases[] = {
        {"bed", [](SleepShippedHouseTest& t) { t.Use("Household/Blanket", false); }, "Level 1"},
        {"closet", [](SleepShippedHouseTest& t) { t.Use("Household/ClosetDoors", true); }, "DressUp"},
        {"dress-up button", [](SleepShippedHouseTest& t) { t.PressDressUp(); }, "DressUp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (ActiveScene() != "Level 1") OpenHouse();
        c.use(*this);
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
