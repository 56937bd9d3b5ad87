/*
 * Checks how a cat in front of a wall climbs, slides, lets go and jumps off, judged by its
 * velocity, its gravity setting and the IsClimbing flag. Some tests take the movement controller
 * out and let ClimbReport send an exact forward value each frame; the others keep the controller
 * and work through virtual input, which reaches the climb smoothed. Load must run before the
 * shared pointers are used, since it fills them from the scene it has just built.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/input/InputModule.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/TypeBuilder.h"
#include "support/Sandbox.h"
#include "world/player/CatScene.h"
#include "world/player/PlayerMovementEvent.h"
#include "world/player/PlayerWallClimb.h"

using engine::Vector3;

namespace {

// Stands in for the movement controller: reports a fixed forward input every frame.
class ClimbReport : public engine::Behaviour {
public:
    // Tests write this directly. It is sent unsmoothed at the next update, always with no sideways
    // input and not grounded.
    float vertical = 0.0f;
    void OnUpdate() override { PlayerMovementEvent::UpdateMovement(0.0f, vertical, false); }
};

// The states have no transitions, so the flag never changes the state here; the tests read the
// parameter and not the state.
constexpr const char* kController = R"({"parameters": [{"name": "IsClimbing", "type": "bool"}],
  "clips": [{"name": "Idle", "length": 1}, {"name": "Climb", "length": 1}],
  "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "clip": "Idle"},
                                                                  {"name": "Climb", "clip": "Climb"}]}]})";

class PlayerWallClimbTest : public ::testing::Test {
protected:
    // The body faces the wall, 0.6 from its lower body's ray start to the wall's face.
    void Load(const catscene::CatOptions& options) {
        sandbox->LoadSceneJson(catscene::Scene({catscene::Cat("Cat", options)}));
        cat = engine::SceneObject::Find("Cat");
        rb = cat->GetComponent<engine::RigidBody>();
        // Only scenes from LoadReporting contain this component; the other tests must leave the
        // pointer alone and use input().
        report = cat->GetComponent<ClimbReport>();
        std::string error;
        auto controller = engine::AnimatorController::Parse(kController, "climb.controller", error);
        ASSERT_TRUE(controller) << error;
        // The scene text adds an Animator without a controller, so it gets one here. The options
        // passed to Load therefore have to include an Animator.
        cat->GetComponent<engine::Animator>()->SetController(controller);
    }
    void LoadReporting(Vector3 position) {
        // NoMovement keeps the real controller from sending reports of its own beside those of
        // ClimbReport.
        Load(catscene::CatOptions{}.At(position).NoMovement().With(
            R"(, {"type": "Animator"}, {"type": "ClimbReport"})"));
    }
    bool Climbing() { return cat->GetComponent<engine::Animator>()->GetBool(PlayerWallClimb::IsClimbing); }
    engine::InputModule& input() { return sandbox->engine().Module<engine::InputModule>(); }

    // At height 1 the ray, which starts half a unit lower, still begins well above the floor and
    // meets the wall.
    static constexpr Vector3 kFacingWall{0, 1.0f, catscene::kWallFaceZ - 0.6f};

    // Optional so that a test can replace the whole engine midway; in_place builds the first one
    // with the fixture. Replacing it leaves cat, rb and report dangling until the next Load.
    std::optional<engine::test::Sandbox> sandbox{std::in_place};
    engine::SceneObject* cat = nullptr;
    engine::RigidBody* rb = nullptr;
    ClimbReport* report = nullptr;
};

}  // namespace

// The scene text names the component by its type, so the type has to be registered before such a
// scene is loaded.
HC_REGISTER_TYPE(ClimbReport, engine::Behaviour)

TEST_F(PlayerWallClimbTest, ForwardInputAboveTheThresholdClimbsAndBelowItSlides) {
    // Above 0.2 the speed is 3 times the input, so 0.5 gives 1.5. At 0.2 or below the cat slides
    // at -1, however far below the input is. Gravity is off in both cases.
    struct Case {
        float vertical;
        float velocityY;
        bool climbing;
    } cases[] = {
        {1.0f, 3.0f, true},   {0.5f, 1.5f, true},    {0.2f, -1.0f, false},  // the threshold itself slides
        {0.0f, -1.0f, false}, {-1.0f, -1.0f, false},
    };
    for (const Case& c : cases) {
        sandbox.emplace();  // a fresh engine per case
        LoadReporting(kFacingWall);
        report->vertical = c.vertical;
        sandbox->Step(3);
        EXPECT_NEAR(c.velocityY, rb->velocity().y, 1e-4f) << c.vertical;
        EXPECT_FALSE(rb->useGravity()) << c.vertical;
        EXPECT_EQ(c.climbing, Climbing()) << c.vertical;
    }
}

TEST_F(PlayerWallClimbTest, SlidingKeepsTheClimbFlagAndTurningAwayLetsGo) {
    LoadReporting(kFacingWall);
    report->vertical = 1.0f;
    sandbox->Step(5);
    ASSERT_TRUE(Climbing());
    report->vertical = 0.0f;
    sandbox->Step();
    // A slide that follows a climb keeps the flag, whereas a cat that has only slid, as in the
    // table above, never gets it.
    EXPECT_TRUE(Climbing());
    EXPECT_NEAR(-1.0f, rb->velocity().y, 1e-4f);

    // Turned half round, the cat's ray points away from the wall, so gravity comes back and the
    // flag falls.
    cat->transform()->SetEulerAngles({0, 180, 0});
    sandbox->Step();
    EXPECT_TRUE(rb->useGravity());
    EXPECT_FALSE(Climbing());
}

TEST_F(PlayerWallClimbTest, ASurfaceWithNothingHalfAUnitLowerIsNotClimbable) {
    // The shelf is 0.6 ahead at the body's height, but the ray starts under it.
    LoadReporting({10, 0.5f, catscene::kWallFaceZ - 0.6f});
    report->vertical = 1.0f;
    sandbox->StepSeconds(0.5f);
    EXPECT_TRUE(rb->useGravity());
    EXPECT_FALSE(Climbing());
    EXPECT_NEAR(0.0f, rb->velocity().y, 0.05f);
    EXPECT_NEAR(0.5f, rb->position().y, 0.05f);
}

TEST_F(PlayerWallClimbTest, JumpWhileClingingKicksStraightBackFromTheWall) {
    LoadReporting(kFacingWall);
    report->vertical = 1.0f;
    sandbox->Step(5);
    // Read before the tap, because the kick adds to the horizontal speed the cat already has.
    const Vector3 before = rb->velocity();
    input().TapVirtualButton("Jump");
    sandbox->Step();
    const Vector3 v = rb->velocity();
    // The climb was going up at 3; the jump replaces that with 0 instead of adding to it.
    EXPECT_NEAR(0.0f, v.y, 1e-4f);
    EXPECT_NEAR(before.x, v.x, 1e-3f);
    EXPECT_NEAR(before.z - 10.0f, v.z, 1e-3f);  // impulse 10 on a 1 kg body, away from the wall
    EXPECT_FALSE(rb->useGravity());
    EXPECT_TRUE(Climbing());
}

TEST_F(PlayerWallClimbTest, TheCatWalksUpTheWallAndSlidesDownWhenLetGo) {
    // Starts on the floor away from the wall with the real controller, so the cat first has to
    // walk there before it can rise above 2.
    Load(catscene::CatOptions{}.At({0, 0.5f, 6}).With(R"(, {"type": "Animator"})"));
    input().SetVirtualAxis("Vertical", 1.0f);
    ASSERT_TRUE(sandbox->StepUntil([&] { return rb->position().y > 2.0f; }, 600));
    EXPECT_TRUE(Climbing());
    EXPECT_FALSE(rb->useGravity());
    // The product, 0.6, is the climb speed right at the threshold, so any true climb must be
    // faster.
    EXPECT_GT(rb->velocity().y, 3.0f * 0.2f);

    input().SetVirtualAxis("Vertical", 0.0f);
    sandbox->StepSeconds(1.5f);  // the smoothed input falls below the threshold
    EXPECT_NEAR(-1.0f, rb->velocity().y, 1e-4f);
    EXPECT_TRUE(Climbing());

    // Back on the floor the ray still finds the wall, so the cat clings there until it turns.
    ASSERT_TRUE(sandbox->StepUntil([&] { return rb->position().y < 0.6f; }, 600));
}

TEST_F(PlayerWallClimbTest, AGroundJumpFacingTheWallEndsAsAClimbJump) {
    Load(catscene::CatOptions{}.At({0, 0.5f, catscene::kWallFaceZ - 0.6f}).With(R"(, {"type": "Animator"})"));
    sandbox->StepSeconds(0.3f);
    input().TapVirtualButton("Jump");
    sandbox->Step();
    // The plain jump's upward impulse is undone by the climb jump that follows it in the same frame.
    EXPECT_NEAR(0.0f, rb->velocity().y, 1e-4f);
    // The kick alone gives -10 on z; the bound of -9 leaves room for what little speed the cat had
    // before.
    EXPECT_LT(rb->velocity().z, -9.0f);
}
