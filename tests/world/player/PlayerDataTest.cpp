/*
 * Checks which PlayerData component answers the static getters when several exist. Scenes are
 * assembled from JSON pieces, each pairing a cat with a holder that refers to it by name.
 */
#include <gtest/gtest.h>

#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "support/Sandbox.h"
#include "world/player/PlayerData.h"

namespace {

// The suffix ties a holder to its cat: "1" gives Data1, whose references point to Cat1,
// Cat1/Camera and Cat1/Leg.
std::string Holder(const std::string& suffix) {
    return R"({"name": "Data)" + suffix + R"(", "components": [{"type": "PlayerData",
        "playerTransform": {"ref": "Cat)" +
           suffix + R"("},
        "playerCamera": {"ref": "Cat)" +
           suffix + R"(/Camera", "component": "Camera"},
        "playerCatLeg": {"ref": "Cat)" +
           suffix + R"(/Leg"}}]})";
}
std::string Cat(const std::string& suffix) {
    return R"({"name": "Cat)" + suffix +
           R"(", "children": [{"name": "Camera", "components": [{"type": "Camera"}]},
                                                        {"name": "Leg"}]})";
}

}  // namespace

TEST(PlayerDataTest, TheFirstHolderToWakeWinsUntilItIsGone) {
    engine::test::Sandbox sandbox;
    // Data1 is listed before Data2, and the test relies on it waking first.
    sandbox.LoadSceneJson(R"({"objects": [)" + Cat("1") + "," + Cat("2") + "," + Holder("1") + "," +
                          Holder("2") + "]}");
    auto* cat1 = engine::SceneObject::Find("Cat1");
    EXPECT_EQ(cat1->transform(), PlayerData::PlayerTransform());
    EXPECT_EQ(engine::SceneObject::Find("Cat1/Camera")->GetComponent<engine::Camera>(),
              PlayerData::PlayerCamera());
    EXPECT_EQ(engine::SceneObject::Find("Cat1/Leg"), PlayerData::PlayerCatLeg());

    // The second holder never replaces a live first one.
    auto* late = sandbox.Create("Late")->AddComponent<PlayerData>();
    (void)late;
    // Late has no references set, so if it had taken over, the getter would no longer give Cat1.
    EXPECT_EQ(cat1->transform(), PlayerData::PlayerTransform());

    // Once the live holder is destroyed the getters give nothing, and the next holder to wake takes over.
    engine::DestroyImmediate(engine::SceneObject::Find("Data1"));
    // Data2 and Late are still alive here, so a holder that woke while another was in charge is
    // not promoted later.
    EXPECT_EQ(nullptr, PlayerData::PlayerTransform());
    EXPECT_EQ(nullptr, PlayerData::PlayerCamera());
    EXPECT_EQ(nullptr, PlayerData::PlayerCatLeg());
    sandbox.LoadSceneJson(R"({"objects": [)" + Cat("3") + "," + Holder("3") + "]}", "Next");
    EXPECT_EQ(engine::SceneObject::Find("Cat3")->transform(), PlayerData::PlayerTransform());
}
