/*
 * Runs small sandbox scenes through simulated time and checks the granny's animation blends, pan
 * swing, head look, ragdoll callback and limited rotation. The AiAnimator tests use a bare object
 * whose controller has one state, so they can watch nothing but the State and Attack parameters,
 * while the look and ragdoll tests load the full House. An action is started by a call and read
 * back after a stretch of StepSeconds chosen to fall inside or just past its duration.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/CharacterJoint.h"
#include "world/granny/AiItemsHitDetection.h"
#include "world/granny/GrannyScene.h"
#include "world/granny/SmoothLimitedRotation.h"

using engine::Quaternion;
using engine::Vector3;
using grannyscene::House;

namespace {

// `clips` is pasted as it stands between the array brackets, so it must be empty or hold
// comma-separated JSON objects. A parse error fails the test with its text but does not stop it,
// and the null controller is still returned.
std::shared_ptr<const engine::AnimatorController> Controller(const std::string& clips) {
    std::string error;
    auto c = engine::AnimatorController::Parse(
        R"({"parameters": [{"name": "State", "type": "float"}, {"name": "Attack", "type": "trigger"}],
            "clips": [)" +
            clips + R"(], "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})",
        "test.controller", error);
    EXPECT_TRUE(c) << error;
    return c;
}

class AiAnimatorTest : public ::testing::Test {
protected:
    // The controller is set before AiAnimator is added, so it is already there in that component's
    // first frame. The single step lets that frame pass before a test drives the body.
    void Make(const std::string& clips = "") {
        engine::SceneObject* o = sandbox.Create("Granny");
        animator = o->AddComponent<engine::Animator>();
        animator->SetController(Controller(clips));
        body = o->AddComponent<AiAnimator>();
        sandbox.Step(1);
    }
    float State() { return animator->GetFloat("State"); }

    engine::test::Sandbox sandbox;
    engine::Animator* animator = nullptr;
    AiAnimator* body = nullptr;
};

}  // namespace

TEST_F(AiAnimatorTest, TwoBlendsStartedCloseTogetherBothRunAndTheLaterOneDecides) {
    Make();
    struct Case {
        const char* what;
        bool walkFirst;
        float end;
    };
    // Walking heads for 1 and the pan for 2. The second blend starts 0.2 s into the first one's
    // 0.4 s, so they overlap for 0.2 s, and the closing 0.8 s outlasts both. The end value is that
    // of the blend started last: walk then pan gives 2, pan then walk gives 1.
    const Case cases[] = {{"walk then pan", true, 2.0f}, {"pan then walk", false, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings State back to 0, because the second case starts with the 2 left by the first.
        // Without it the midway check above 0 would pass on the old value alone.
        body->IsWalking(false, 0.01f);
        sandbox.StepSeconds(0.1f);
        ASSERT_FLOAT_EQ(0.0f, State());
        if (c.walkFirst) {
            body->IsWalking(true, 0.4f);
        } else {
            body->HoldingFryPan(true, 0.4f);
        }
        sandbox.StepSeconds(0.2f);
        const float midway = State();
        EXPECT_GT(midway, 0.0f);
        if (c.walkFirst) {
            body->HoldingFryPan(true, 0.4f);
        } else {
            body->IsWalking(true, 0.4f);
        }
        sandbox.StepSeconds(0.8f);
        EXPECT_FLOAT_EQ(c.end, State());
    }
    // Letting go of the pan changes nothing; sitting heads for -1.
    body->HoldingFryPan(false, 0.4f);
    // The last case ended at 1. Half a second is longer than the 0.4 s blend time passed in, so
    // still reading 1 shows that no blend to another value took place.
    sandbox.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(1.0f, State());
    body->Sitting(0.5f);
    sandbox.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(-1.0f, State());
}

TEST_F(AiAnimatorTest, ASwingLastsTheAttackClipAndHalfASecondAndCannotBeRestartedMeanwhile) {
    struct Case {
        const char* clips;
        float length;
    };
    // The swing lasts the length of the clip named Attack plus 0.5 s: 1.2 + 0.5 = 1.7. Without a
    // clip of that name 1 s is taken instead, giving 1.5; the 3 s of the other clip do not count.
    const Case cases[] = {{R"({"name": "Attack", "length": 1.2})", 1.7f},
                          {R"({"name": "Other", "length": 3})", 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clips);
        engine::test::Sandbox fresh;
        engine::SceneObject* o = fresh.Create("Granny");
        auto* anim = o->AddComponent<engine::Animator>();
        anim->SetController(Controller(c.clips));
        auto* swing = o->AddComponent<AiAnimator>();
        fresh.Step(1);
        swing->AttackWithPan();
        EXPECT_TRUE(swing->IsInAttackAnimation());
        EXPECT_TRUE(anim->GetBool("Attack"));
        // Stops 0.1 s before the end, at 1.6 s in the first case. Had the second call restarted
        // the swing, it would still be running at 1.8 s, where the checks below expect it to be
        // over.
        fresh.StepSeconds(c.length - 0.1f);
        swing->AttackWithPan();  // ignored: the first swing still runs
        EXPECT_TRUE(swing->IsAttacking);
        fresh.StepSeconds(0.2f);
        EXPECT_FALSE(swing->IsAttacking);
        // No transition in this controller uses up the trigger, so the change from true to false
        // comes from the end of the swing.
        EXPECT_FALSE(anim->GetBool("Attack"));
    }
}

TEST(HumanIKTest, TheHeadTurnsToTheCatOnlyWithIKActiveButTheWeightIsAlwaysComputed) {
    for (const bool active : {false, true}) {
        SCOPED_TRACE(active);
        engine::test::Sandbox sandbox;
        House house{sandbox};
        house.Load();
        // Replaces the true written in the scene text, before the first frame is stepped.
        house.ik()->ikActive = active;
        sandbox.StepSeconds(0.5f);
        house.PutCatAhead(2.5f);
        // Short enough to catch the weight on its way up, hence the bounds 0.3 and 1 instead of an
        // exact value.
        sandbox.StepSeconds(0.25f);
        ASSERT_EQ(AiStateEnum::LookAtPlayer, house.state());
        const float weight = house.ik()->currentLookWeight;
        EXPECT_GT(weight, 0.3f);
        EXPECT_LT(weight, 1.0f);
        const engine::AnimatorLookAt& look = house.animator()->lookAt();
        // With IK off the computed weight stays in HumanIK and the animator keeps 0.
        EXPECT_FLOAT_EQ(active ? weight : 0.0f, look.weight);
        if (active) {
            EXPECT_FLOAT_EQ(weight, look.headWeight);
            EXPECT_TRUE(house.cat->position() == look.position);
        }
        // Losing sight, the weight fades out.
        house.PutCat(grannyscene::kCatAway);
        sandbox.StepSeconds(1.0f);
        EXPECT_FLOAT_EQ(0.0f, house.ik()->currentLookWeight);
    }
}

TEST(AiRagdollManagerTest, OnlyAnEnabledManagerHearsTheKnockDownCallback) {
    engine::test::Sandbox sandbox;
    House house{sandbox};
    house.Load();
    sandbox.StepSeconds(0.5f);
    EXPECT_TRUE(AiRagdollManager::HasCollideSubscribers());
    engine::SceneObject* granny = house.agent->gameObject();
    // Taken while she is still active; both knocks use this same point, so only her active state
    // differs between them.
    const Vector3 hit = house.hips()->position();
    granny->SetActive(false);
    EXPECT_FALSE(AiRagdollManager::HasCollideSubscribers());
    house.Knock(hit);
    // Coming back does not replay the knock she missed: the state must still be something other
    // than Falldown until the next one.
    granny->SetActive(true);
    EXPECT_NE(AiStateEnum::Falldown, house.state());
    house.Knock(hit);
    EXPECT_EQ(AiStateEnum::Falldown, house.state());
}

TEST(AiRagdollManagerTest, AuthoringOperationsFillTheArraysAndPlaceTheSensors) {
    engine::test::Sandbox sandbox;
    House house{sandbox};
    house.Load();
    AiRagdollManager* ragdoll = house.ragdoll();
    // The scene text has already filled these lists. Emptying them makes the counts below the work
    // of the Grab calls: bodies and colliders on hips and head, and the one joint on the head.
    ragdoll->ragdollBodies.clear();
    ragdoll->RagdollJoints.clear();
    ragdoll->Colliders.clear();
    ragdoll->GrabRagdollBodies();
    ragdoll->GrabRagdollJoints();
    ragdoll->GrabColliders();
    EXPECT_EQ(2u, ragdoll->ragdollBodies.size());
    EXPECT_EQ(1u, ragdoll->RagdollJoints.size());
    EXPECT_EQ(2u, ragdoll->Colliders.size());
    ragdoll->EnableCollisionInRagdollJoint();
    EXPECT_TRUE(ragdoll->RagdollJoints.front()->enableCollision);
    ragdoll->DisableCollisionInRagdollJoint();
    EXPECT_FALSE(ragdoll->RagdollJoints.front()->enableCollision);
    ragdoll->DeleteComponentOnColliders();
    EXPECT_EQ(0u, house.agent->GetComponentsInChildren<AiItemsHitDetection>().size());
    ragdoll->SetComponentOnCollider();
    // The second call must find the sensors already there and add none, so the count stays at 2
    // and does not become 4.
    ragdoll->SetComponentOnCollider();
    EXPECT_EQ(2u, house.agent->GetComponentsInChildren<AiItemsHitDetection>().size());
}

TEST(SmoothLimitedRotationTest, TurnsTowardsItsTargetWithinTheLimits) {
    struct Case {
        Vector3 target;
        float pitch;
        float yaw;
    };
    // Angles are in degrees, seen from a head at the origin facing +z. The target (1, 0, -1) lies
    // at yaw 135 and is held at 90; (0, -5, 1) lies about 79 degrees down and is held at 45,
    // downward pitch being positive.
    const Case cases[] = {
        {{1, 0, 1}, 0, 45},     // within limits
        {{1, 0, -1}, 0, 90},    // behind on the right: yaw held at 90
        {{-1, 0, -1}, 0, -90},  // behind on the left
        {{0, -5, 1}, 45, 0},    // steeply below: pitch held at 45
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        engine::test::Sandbox sandbox;
        auto* look = sandbox.CreateWith<SmoothLimitedRotation>("Head");
        look->target = sandbox.Create("Target")->transform();
        look->target->SetPosition(c.target);
        sandbox.StepSeconds(3.0f);
        const Quaternion expected = Quaternion::Euler(c.pitch, c.yaw, 0);
        // The turn is smoothed, so after 3 s it is compared within half a degree and not for
        // equality.
        EXPECT_LT(Quaternion::Angle(expected, look->transform()->localRotation()), 0.5f);
    }
}
