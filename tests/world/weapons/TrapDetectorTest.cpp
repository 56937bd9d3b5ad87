// The banana peel's and the mouse trap's sensors on the test granny: when they fire, what they do to
// her, when they re-arm, and what picking them up in the middle undoes.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "tests/world/granny/GrannyScene.h"
#include "world/props/ItemPhysics.h"
#include "world/weapons/BananaPeelDetector.h"
#include "world/weapons/MouseTrapDetector.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// Drives the two trap sensors by calling OnTriggerEnter with one of the granny's colliders, so no
// real contact has to be staged. The fixture loads her house, lays a trap at an offset from her
// and, where a foot is needed, gives her two. The tests then step time across each delay and read
// her state, the reaction layer's weight and the trap's parent. Switching off the sensor's object
// stands for picking the trap up.
class TrapDetectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        house.Load();
        sandbox.Step(2);
        hips = SceneObject::Find("Granny/Hips")->GetComponent<engine::BoxCollider>();
        ASSERT_NE(hips, nullptr);
    }

    // A trap lying at `offset` from her feet in her own axes (x right, z forward).
    template <class Detector>
    Detector* Lay(Vector3 offset) {
        // The x and z offsets follow her own right and forward axes, so negative x is her left
        // whichever way she faces; y is simply added upward. The detector sits on a child object,
        // which lets a test switch off the sensor while the trap's body stays active. trapPhysics
        // keeps the body of the trap laid last.
        const engine::Transform* granny = house.agent->transform();
        SceneObject* trap = sandbox.Create("Trap");
        trap->transform()->SetPosition(granny->position() + granny->right() * offset.x +
                                       granny->forward() * offset.z + Vector3{0, offset.y, 0});
        trap->AddComponent<engine::RigidBody>();
        trap->AddComponent<engine::BoxCollider>()->SetSize({0.14f, 0.03f, 0.26f});
        trapPhysics = trap->AddComponent<ItemPhysics>();
        SceneObject* sensor = sandbox.Create("Sensor", trap->transform());
        auto* detector = sensor->AddComponent<Detector>();
        sandbox.Step(1);
        return detector;
    }

    // Feet for her, so a trap has somewhere to snap.
    void GiveFeet() {
        // The feet hang one unit below the hips and 0.1 to either side. They are handed to the
        // ragdoll, so this has to run before the mouse trap is triggered.
        engine::Transform* h = hips->transform();
        leftFoot = sandbox.Create("FootL", h)->transform();
        leftFoot->SetLocalPosition({-0.1f, -1.0f, 0});
        rightFoot = sandbox.Create("FootR", h)->transform();
        rightFoot->SetLocalPosition({0.1f, -1.0f, 0});
        house.ragdoll()->leftFoot = leftFoot;
        house.ragdoll()->rightFoot = rightFoot;
    }

    bool Down() const { return house.state() == AiStateEnum::Falldown; }
    // Weight 1 means her reaction pose shows in full and 0 that it is gone, so tests use it to see
    // whether a reaction was cleared.
    float ReactionWeight() const {
        return house.animator()->GetLayerWeight(GrannyTrapDetector::kReactionLayer);
    }

    engine::test::Sandbox sandbox;
    // Built from the sandbox and therefore declared after it: members are constructed in order and
    // destroyed in reverse, so the house goes first.
    grannyscene::House house{sandbox};
    engine::BoxCollider* hips = nullptr;
    ItemPhysics* trapPhysics = nullptr;
    engine::Transform* leftFoot = nullptr;
    engine::Transform* rightFoot = nullptr;
};

struct ReachCase {
    float distance;
    // Given as a square, so 1.0 reaches one unit from her and 4.0 reaches two.
    float maxDist;
    bool fires;
};

class PeelReach : public TrapDetectorTest, public ::testing::WithParamInterface<ReachCase> {};

// The bound is compared with the squared distance: 0.81 < 1 fires, 1.21 does not, and 4 admits 1.9.
TEST_P(PeelReach, FiresOnlyCloseToHerFeet) {
    const ReachCase& c = GetParam();
    auto* peel = Lay<BananaPeelDetector>({c.distance, 0, 0});
    // Set after the peel is laid but before the trigger, which is when the distance is judged.
    peel->maxDistFromGrannyFeet = c.maxDist;
    peel->OnTriggerEnter(*hips);
    sandbox.Step(1);
    EXPECT_EQ(c.fires, peel->hasSlipped());
    EXPECT_EQ(c.fires, Down());
}

INSTANTIATE_TEST_SUITE_P(Distances, PeelReach,
                         ::testing::Values(ReachCase{0.9f, 1.0f, true}, ReachCase{1.1f, 1.0f, false},
                                           ReachCase{1.9f, 4.0f, true}));

TEST_F(TrapDetectorTest, ThePeelIgnoresOthersAndADownedGrannyAndReArmsAfterItsTimer) {
    auto* peel = Lay<BananaPeelDetector>({0.3f, 0, 0});
    auto* stranger = sandbox.Create("Box")->AddComponent<engine::BoxCollider>();
    peel->OnTriggerEnter(*stranger);
    EXPECT_FALSE(peel->hasSlipped()) << "not one of her colliders";

    house.Knock(hips->transform()->position());
    sandbox.Step(1);
    ASSERT_TRUE(Down());
    peel->OnTriggerEnter(*hips);
    EXPECT_FALSE(peel->hasSlipped()) << "she is already down";

    // Puts her back on her feet by setting the state, which shows that the two refused triggers
    // did not use up the peel.
    house.agent->CurrentState = AiStateEnum::Walk;
    peel->OnTriggerEnter(*hips);
    ASSERT_TRUE(peel->hasSlipped());
    // 4.8 s stays short of the 5 s window and another 0.4 s makes 5.2, so the two checks stand on
    // either side of it.
    sandbox.StepSeconds(4.8f);
    EXPECT_TRUE(peel->hasSlipped()) << "still in its re-arm window";
    sandbox.StepSeconds(0.4f);
    EXPECT_FALSE(peel->hasSlipped()) << "armed again after 5 s";
}

TEST_F(TrapDetectorTest, WithItsAnimationThePeelSlipsHerFirstAndFellsHerASecondLater) {
    auto* peel = Lay<BananaPeelDetector>({0.3f, 0, 0});
    peel->useAnimation = true;
    peel->OnTriggerEnter(*hips);
    sandbox.Step(1);
    EXPECT_FALSE(Down());
    EXPECT_EQ(ReactionWeight(), 1.0f);
    // With the one frame above this passes the one-second delay. The fall must also take the
    // reaction weight back to 0, handing her over from the slip pose.
    sandbox.StepSeconds(1.1f);
    EXPECT_TRUE(Down());
    EXPECT_EQ(ReactionWeight(), 0.0f);
}

// Picking the peel up hides its sensor; the pending fall is cancelled, and with it must go the
// reaction layer's weight, or she would be stuck in her slip pose.
TEST_F(TrapDetectorTest, PickingUpThePeelWhileTheFallIsPendingCancelsItAndClearsTheReaction) {
    auto* peel = Lay<BananaPeelDetector>({0.3f, 0, 0});
    peel->useAnimation = true;
    peel->OnTriggerEnter(*hips);
    sandbox.Step(1);
    ASSERT_TRUE(peel->fallPending());
    peel->gameObject()->SetActive(false);
    EXPECT_EQ(ReactionWeight(), 0.0f);
    EXPECT_FALSE(peel->hasSlipped()) << "armed again at once";
    // The fall would have been due after one second; waiting half as long again shows that it was
    // cancelled and not merely late.
    sandbox.StepSeconds(1.5f);
    EXPECT_FALSE(Down());
}

TEST_F(TrapDetectorTest, TheTrapSnapsOntoTheNearerFootThenDropsOffAsSheFallsAndReArmsAfterSixSeconds) {
    GiveFeet();
    // Negative x puts the trap on her left, so the left foot is the nearer one and TrapHitSide
    // should read -1; the right side reads 1.
    auto* trap = Lay<MouseTrapDetector>({-0.3f, 0, 0.1f});
    trap->OnTriggerEnter(*hips);
    sandbox.Step(1);
    engine::Transform* body = trapPhysics->transform();
    EXPECT_EQ(body->parent(), leftFoot) << "on her left";
    // Once worn, the trap sits at a fixed place relative to the foot, whatever spot it was laid
    // at.
    EXPECT_LT(Vector3::Distance(body->localPosition(), {0, 0.32f, 0.14f}), 1e-4f);
    EXPECT_EQ(house.animator()->GetInteger("TrapHitSide"), -1);
    EXPECT_EQ(ReactionWeight(), 1.0f);
    EXPECT_TRUE(house.nav()->isStopped);
    EXPECT_FALSE(Down());

    sandbox.StepSeconds(1.1f);
    EXPECT_TRUE(Down());
    EXPECT_EQ(body->parent(), nullptr) << "dropped off her foot";
    EXPECT_FALSE(trapPhysics->Rb()->isKinematic()) << "a live prop again";
    EXPECT_EQ(ReactionWeight(), 0.0f);
    EXPECT_TRUE(trap->hasTrapHit());
    // One frame, 1.1 s and 5 s add up to about 6.1 s since the snap, just past the re-arm time.
    sandbox.StepSeconds(5.0f);
    EXPECT_FALSE(trap->hasTrapHit()) << "armed again 6 s after the snap";
}

TEST_F(TrapDetectorTest, OnHerRightTheTrapTakesHerRightFoot) {
    GiveFeet();
    auto* trap = Lay<MouseTrapDetector>({0.3f, 0, 0});
    trap->OnTriggerEnter(*hips);
    // No frame is stepped after the trigger, so the choice of foot and the new parent must be
    // settled within OnTriggerEnter itself.
    EXPECT_EQ(trapPhysics->transform()->parent(), rightFoot);
    EXPECT_EQ(house.animator()->GetInteger("TrapHitSide"), 1);
}

// Switched off while she still wears it, the trap lets go of her foot and is a prop again.
TEST_F(TrapDetectorTest, CancellingThePendingFallReleasesTheTrapFromHerFoot) {
    GiveFeet();
    auto* trap = Lay<MouseTrapDetector>({-0.3f, 0, 0});
    trap->OnTriggerEnter(*hips);
    sandbox.Step(1);
    ASSERT_EQ(trapPhysics->transform()->parent(), leftFoot);
    // Only the sensor's object is switched off, and the checks follow without a step: the release
    // has to happen during the deactivation, since the sensor gets no later frame to do it.
    trap->gameObject()->SetActive(false);
    EXPECT_EQ(trapPhysics->transform()->parent(), nullptr);
    EXPECT_FALSE(trapPhysics->Rb()->isKinematic());
    EXPECT_EQ(ReactionWeight(), 0.0f);
    sandbox.StepSeconds(1.5f);
    EXPECT_FALSE(Down());
}

}  // namespace
