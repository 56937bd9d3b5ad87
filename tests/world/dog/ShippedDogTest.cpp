// The shipped "Level 1": the guard dog in the bedroom's north-west corner chases the cat that walks
// into its zone and bites it out; the house starts again through the loading screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManagerImpl.h"
#include "progression/tasks/TaskFirstShow.h"
#include "support/CatControl.h"
#include "support/Sandbox.h"
#include "tests/world/player/RecordProbe.h"
#include "world/dog/DogAiSoundsEvent.h"
#include "world/dog/DogAttacker.h"
#include "world/dog/DogChaseArea.h"
#include "world/dog/DogStatesManager.h"
#include "world/player/PlayerCameraLookEvent.h"
#include "world/player/PlayerSleep.h"
#include "world/player/PlayerSleepEvent.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class ShippedDog : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1920, 1080);
        // The preference is written before StartRun, so it is already in place when the scene's
        // components start.
        engine::Prefs::SetInt(kTaskTutorialKey, 1);
        sandbox.StartRun("Level 1");
        sandbox.Step(3);
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->name(); }

    engine::test::Sandbox sandbox;
};

TEST_F(ShippedDog, LivesInTheBedroomsNorthWestCornerWithItsBodyMouthAndZone) {
    SceneObject* dog = SceneObject::Find("Dog");
    ASSERT_NE(dog, nullptr);
    const Vector3 at = dog->transform()->position();
    // West is -x and north is +z here. Two bounds are checked instead of an exact spot, so the dog
    // may be moved a little within its corner without breaking the test.
    EXPECT_LT(at.x, -7.0f);
    EXPECT_GT(at.z, 4.0f);
    ASSERT_NE(dog->GetComponent<DogStatesManager>(), nullptr);
    for (const char* part : {"Body", "Head/Skull", "Head/Snout", "Head/EarL", "Head/EarR", "Tail/Brush", "LegFL/Leg",
                             "LegBR/Paw", "Collar"})
        EXPECT_NE(dog->transform()->Find(part), nullptr) << part;
    EXPECT_NE(SceneObject::Find("Dog/Mouth")->GetComponent<DogAttacker>(), nullptr);
    EXPECT_NE(SceneObject::Find("DogRoom/ChaseZone")->GetComponent<DogChaseArea>(), nullptr);
}

TEST_F(ShippedDog, TheCatWalkingIntoItsZoneIsChasedAndBittenAndTheHouseStartsAgain) {
    RecordProbe<DogAiSoundsEvent> sounds;
    RecordProbe<PlayerSleepEvent> sleeps;
    SceneObject* cat = SceneObject::Find("Cat");
    DogStatesManager* dog = SceneObject::Find("Dog")->GetComponent<DogStatesManager>();
    DogChaseArea* zone = SceneObject::Find("DogRoom/ChaseZone")->GetComponent<DogChaseArea>();
    // In the bedroom, south of the dog's corner, facing north; then walks in.
    engine::test::PutCat(sandbox, *cat, {-8.4f, 0.6f, 3.3f}, 10);
    // Still outside: the wait below must see the zone switch on, not find it on already.
    EXPECT_FALSE(zone->IsChasing());
    PlayerCameraLookEvent::SetNewRotation(0.0f, 0.0f);
    sandbox.StepSeconds(0.5f);
    auto& input = sandbox.engine().Module<engine::InputModule>();
    input.SetVirtualAxis("Vertical", 1.0f);
    ASSERT_TRUE(sandbox.StepUntil([&] { return zone->IsChasing(); }, 300)) << "the cat walks into the zone";
    // The virtual axis is set once and holds through the wait, so it is put back to 0 by hand;
    // left at 1 the cat would keep walking.
    input.SetVirtualAxis("Vertical", 0.0f);
    // The states are members of the manager, so the current one is recognised by its address.
    EXPECT_EQ(dog->CurrentState(), &dog->ChaseState);
    EXPECT_EQ(sounds.Count(DogAiSoundsEvents::PlayChasingSound), 1);

    // Latched while polling, because by the time the cat has slept the dog is back in IdleState
    // and a check afterwards would miss the attack.
    bool attacked = false;
    PlayerSleep* sleep = cat->GetComponent<PlayerSleep>();
    ASSERT_TRUE(sandbox.StepUntil(
        [&] {
            attacked |= dog->CurrentState() == &dog->AttackState;
            return sleep->HasSlept();
        },
        600))
        << "bitten";
    EXPECT_TRUE(attacked);
    ASSERT_EQ(sleeps.records.size(), 1u);
    EXPECT_EQ(sleeps.records[0].SceneToLoad, "Level 1");
    EXPECT_TRUE(sleeps.records[0].FromLoading);
    EXPECT_EQ(dog->CurrentState(), &dog->IdleState);

    // Names of the active scene, with repeats in a row dropped: the restart gives "Level 1",
    // "Loading", "Level 1". The first entry is already "Level 1", so the wait also asks for more
    // than two entries; that size, held by the ASSERT, makes passed[1] valid below. The objects
    // found above belong to the scene being left and are not touched from here on.
    std::vector<std::string> passed;
    ASSERT_TRUE(sandbox.StepUntil(
        [&] {
            const std::string now = ActiveScene();
            if (passed.empty() || passed.back() != now) passed.push_back(now);
            return passed.size() > 2 && now == "Level 1";
        },
        1800));
    EXPECT_EQ(passed[1], "Loading");
}

}  // namespace
