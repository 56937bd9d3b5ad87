/*
 * Plays an arcade game's start and claim as events in the guard dog's room and reads the outcome
 * from the zone's collider and the dog's state. A second check compares the shared random stream
 * with and without a dog in the scene.
 */
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "progression/minigames/MiniGameEvent.h"
#include "progression/minigames/MiniGamesEndPanel.h"
#include "support/Sandbox.h"
#include "tests/world/dog/DogScene.h"
#include "world/dog/DogArcadeTruce.h"

namespace {

using dogscene::Room;
using engine::Vector3;

TEST(DogArcadeTruce, NoChaseWhileAnArcadeGameRunsAndTheZoneReturnsOnceTheCatHasLeftIt) {
    engine::test::Sandbox sandbox;
    Room room{sandbox};
    room.Load();
    auto* zone = engine::SceneObject::Find("ChaseZone")->GetComponent<engine::BoxCollider>();
    room.PutCat({0, 0.5f, 5}, 3);
    ASSERT_EQ(room.StateName(), "chase");

    MiniGameEvent::ActiveGame(MiniGameData{});
    sandbox.Step(2);
    EXPECT_FALSE(zone->enabled());
    EXPECT_NE(room.StateName(), "chase") << "a chasing dog goes back to its patrol";
    room.PutCat({10, 0.5f, 10}, 3);
    room.PutCat({0, 0.5f, 3}, 30);
    EXPECT_NE(room.StateName(), "chase");
    EXPECT_NE(room.StateName(), "attack");

    // Claimed while the cat is still inside the zone: the truce holds until it has been out a while.
    auto* claim = sandbox.CreateWith<MiniGamesEndClaimButton>("Claim");
    KvUIButtonEvent::Triggered(claim);
    sandbox.StepSeconds(2.0f);
    EXPECT_FALSE(zone->enabled());
    room.PutCat({10, 0.5f, 10}, 30);
    EXPECT_FALSE(zone->enabled()) << "half a second out";
    // Thirty frames outside were half a second, so this makes about two seconds in all; the wait
    // before the zone returns ends somewhere between those two.
    sandbox.StepSeconds(1.5f);
    EXPECT_TRUE(zone->enabled());
    room.PutCat({0, 0.5f, 5}, 3);
    EXPECT_EQ(room.StateName(), "chase");
}

TEST(DogRandom, TheDogDrawsFromItsOwnStreamSoTheSharedOneIsAsWithoutIt) {
    // Returns the next shared draw after the same four seconds. A single draw by the dog from that
    // stream would shift the value, so equal results mean it took none.
    auto sharedAfter = [](bool withDog) {
        engine::test::Sandbox sandbox;
        sandbox.LoadSceneJson(dogscene::Scene({}, dogscene::kCatOutside, withDog));
        sandbox.StepSeconds(4.0f);  // idle, then patrol points
        return engine::Random::value();
    };
    EXPECT_EQ(sharedAfter(true), sharedAfter(false));
}

}  // namespace
