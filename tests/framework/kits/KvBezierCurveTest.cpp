/*
 * Flies an object along a Bezier curve and checks where it goes, how the flight ends and what the
 * collider and rigid body are left with. The fixture puts the collider, its handler, the body and
 * the curve on one flyer, and counts completions and interruptions through callbacks. Flights
 * start by an addressed event or a direct call, then advance in frames of 0.02 s. The last tests
 * send collider records, which act only on the object they name.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/events/KvEventManager.h"
#include "core/utilities/KvUtilities.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "framework/kits/BezierCurveEvent.h"
#include "framework/kits/ColliderHandlerEvent.h"
#include "framework/kits/KvBezierCurve.h"
#include "framework/kits/KvColliderHandler.h"
#include "framework/kits/KvDisableColliders.h"
#include "tests/support/Sandbox.h"

using engine::Vector3;
using Korvane::Tools::Events::KvEventManager;

namespace {

// Compares axis by axis, so a failure shows which coordinate is off.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

class KvBezierCurveTest : public ::testing::Test {
protected:
    void SetUp() override {
        flyer = sandbox.Create("Flyer");
        box = flyer->AddComponent<engine::BoxCollider>();
        handler = flyer->AddComponent<KvColliderHandler>();
        handler->collider = box;
        body = flyer->AddComponent<engine::RigidBody>();
        // The body starts kinematic and without gravity, the opposite of what it has after
        // landing, so the hand-over can be seen.
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        curve = flyer->AddComponent<KvBezierCurve>();
        curve->rigidBody = body;
        curve->AddOnCurveComplete([this] { ++completed; });
        curve->AddOnCurveInterrupted([this] { ++interrupted; });
        // Evenly spaced points on a line make the curve linear, x = 3t, so the expected positions
        // are easy to work out: t = 0.02 gives x = 0.06.
        start = Point("Start", {0, 0, 0});
        end = Point("End", {3, 0, 0});
        controls = {Point("C1", {1, 0, 0}), Point("C2", {2, 0, 0})};
    }

    engine::Transform* Point(const char* name, Vector3 at) {
        engine::SceneObject* obj = sandbox.Create(name);
        obj->transform()->SetPosition(at);
        return obj->transform();
    }

    // Returns the points in flight order, start first and end last, as input for the Bezier
    // calculation that the tests compare against.
    std::vector<Vector3> Positions() const {
        std::vector<Vector3> out{start->position()};
        for (const auto& c : controls) out.push_back(c->position());
        out.push_back(end->position());
        return out;
    }

    engine::test::Sandbox sandbox;
    engine::SceneObject* flyer = nullptr;
    engine::BoxCollider* box = nullptr;
    KvColliderHandler* handler = nullptr;
    engine::RigidBody* body = nullptr;
    KvBezierCurve* curve = nullptr;
    engine::Transform* start = nullptr;
    engine::Transform* end = nullptr;
    std::vector<engine::Ref<engine::Transform>> controls;
    int completed = 0;
    int interrupted = 0;
};

TEST_F(KvBezierCurveTest, FirstFrameAddsOneFrameOfDraggedFallingVelocityToTheCurvePoint) {
    BezierCurveEvent::Setup(flyer, start, end, controls);
    ExpectNear({10, 0, 0}, curve->Velocity());

    sandbox.Step(1, 0.02f);
    // Drag takes 0.02 off the 10 along x, and falling adds 9.8 * 0.02 = 0.196 downwards.
    ExpectNear({9.98f, -0.196f, 0}, curve->Velocity());
    const std::vector<Vector3> positions = Positions();
    const Vector3 onCurve = KvUtilities::CalculateBezierPoint(positions, 0.02f);
    // The offset from the curve is the new velocity times the frame time: 9.98 * 0.02 = 0.1996 and
    // -0.196 * 0.02 = -0.00392.
    ExpectNear(onCurve + Vector3(0.1996f, -0.00392f, 0), flyer->transform()->position());
}

TEST_F(KvBezierCurveTest, FlightEndsOnTheLastPointThenHandsOverToTheBodyAndTheSolidCollider) {
    // With physics off there is no drag or fall offset, so the flight ends on the point itself.
    curve->usePhysics = false;
    // The collider starts as a disabled trigger, so landing has to change both flags.
    box->SetIsTrigger(true);
    box->SetEnabled(false);
    BezierCurveEvent::Setup(flyer, start, end, controls);

    // The curve's velocity is zero once the flight is over, so the last value seen in flight is
    // kept to compare with what the body inherits.
    Vector3 lastVelocity;
    // The limit of 200 frames, or 4 s, turns a flight that never ends into a failure instead of a
    // hang.
    ASSERT_TRUE(sandbox.StepUntil(
        [&] {
            if (curve->IsFlying()) lastVelocity = curve->Velocity();
            return !curve->IsFlying();
        },
        200, 0.02f));
    ExpectNear({3, 0, 0}, flyer->transform()->position());
    EXPECT_EQ(1, completed);
    EXPECT_EQ(0, interrupted);
    EXPECT_TRUE(box->enabled());
    EXPECT_FALSE(box->isTrigger());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    EXPECT_EQ(engine::CollisionDetectionMode::Discrete, body->collisionDetectionMode());
    EXPECT_NEAR(lastVelocity.x, body->velocity().x, 1e-3f);
    ExpectNear(Vector3::zero(), curve->Velocity());
}

TEST_F(KvBezierCurveTest, WithThreeControlPointsTheFlightEndsAtTheThirdAndIgnoresTheEnd) {
    curve->usePhysics = false;
    // Start and three controls already make four points, so the curve closes at (2, 2, 0) and the
    // end at (3, 0, 0) is never reached.
    controls.push_back(Point("C3", {2, 2, 0}));
    curve->SetupBezier(start, end, controls);
    ASSERT_TRUE(sandbox.StepUntil([&] { return !curve->IsFlying(); }, 200, 0.02f));
    ExpectNear({2, 2, 0}, flyer->transform()->position());
}

TEST_F(KvBezierCurveTest, SecondSetupKeepsTheElapsedTimeSoTheNewFlightIsShorter) {
    curve->usePhysics = false;
    curve->SetupBezier(start, end, controls);
    sandbox.Step(25, 0.02f);
    // The first 25 frames use up 0.5 s, and this call doesn't set the clock back. The new flight
    // therefore needs about 25 more frames, not about 50.
    curve->SetupBezier(start, end, controls);
    int frames = 0;
    ASSERT_TRUE(sandbox.StepUntil(
        [&] {
            ++frames;
            return !curve->IsFlying();
        },
        200, 0.02f));
    // The counter counts calls of the condition rather than steps, and the time adds up in floats,
    // so a small range is accepted.
    EXPECT_LE(frames, 28);
    EXPECT_GE(frames, 25);
}

TEST_F(KvBezierCurveTest, StopForAnotherObjectIsIgnoredAndForThisOneReversesAndMakesTheColliderSolid) {
    BezierCurveEvent::Setup(flyer, start, end, controls);
    sandbox.Step(1, 0.02f);
    box->SetIsTrigger(true);
    // A stop addressed to an object without a curve must leave this flight running and raise no
    // interruption.
    engine::SceneObject* other = sandbox.Create("Other");
    BezierCurveEvent::Stop(other);
    EXPECT_TRUE(curve->IsFlying());
    EXPECT_EQ(0, interrupted);

    // Read before the stop, because the body must receive exactly the reverse of the velocity the
    // flyer had in flight.
    const Vector3 flying = curve->Velocity();
    BezierCurveEvent::Stop(flyer);
    EXPECT_FALSE(curve->IsFlying());
    EXPECT_EQ(1, interrupted);
    EXPECT_EQ(0, completed);
    ExpectNear(-flying, body->velocity(), 1e-3f);
    EXPECT_FALSE(box->isTrigger());
}

TEST_F(KvBezierCurveTest, SetupWithoutFourPointsIsRefused) {
    // One control gives only three points with start and end. The second call has enough controls
    // but a null start; both are refused before a flight begins.
    std::vector<engine::Ref<engine::Transform>> one{controls[0]};
    EXPECT_THROW(curve->SetupBezier(start, end, one), std::invalid_argument);
    EXPECT_THROW(curve->SetupBezier(nullptr, end, controls), std::invalid_argument);
    EXPECT_FALSE(curve->IsFlying());
    // Further frames must run normally after a refused setup.
    sandbox.Step(2);
}

TEST_F(KvBezierCurveTest, KindsOutsideTheEnumerationReachTheRaiserAsOutOfRange) {
    // The kinds 2 and 4 match no enumerator. The listener's exception passes through TriggerEvent
    // to the caller, so whoever raises a bad record is the one who sees it.
    BezierCurveEvent badCurve(flyer, static_cast<BezierCurveEventType>(2), start, end, controls);
    EXPECT_THROW(KvEventManager::TriggerEvent(badCurve), std::out_of_range);
    ColliderHandlerEvent badCollider(flyer, static_cast<ColliderHandlerEventType>(4));
    EXPECT_THROW(KvEventManager::TriggerEvent(badCollider), std::out_of_range);

    // The address is checked first: another object's listeners never look at the kind.
    engine::SceneObject* other = sandbox.Create("Other");
    EXPECT_NO_THROW(
        KvEventManager::TriggerEvent(ColliderHandlerEvent(other, static_cast<ColliderHandlerEventType>(9))));
}

TEST_F(KvBezierCurveTest, ColliderRecordsSwitchOnlyTheAddressedCollider) {
    // A bystander with its own collider and handler, which listens to the same records but is
    // never addressed.
    engine::SceneObject* other = sandbox.Create("OtherFlyer");
    auto* otherBox = other->AddComponent<engine::BoxCollider>();
    other->AddComponent<KvColliderHandler>()->collider = otherBox;

    struct Case {
        ColliderHandlerEventType kind;
        bool enabledBefore, triggerBefore, enabledAfter, triggerAfter;
    };
    // Each row changes exactly one flag and keeps the other. DisableTrigger, for instance, goes
    // from enabled trigger to enabled solid, so a switch that touched both flags would fail.
    const Case cases[] = {
        {ColliderHandlerEventType::EnableCollider, false, false, true, false},
        {ColliderHandlerEventType::DisableCollider, true, true, false, true},
        {ColliderHandlerEventType::EnableTrigger, true, false, true, true},
        {ColliderHandlerEventType::DisableTrigger, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Both boxes start from the same state, so the other box still holding its starting flags
        // shows that the record passed it by.
        for (engine::BoxCollider* b : {box, otherBox}) {
            b->SetEnabled(c.enabledBefore);
            b->SetIsTrigger(c.triggerBefore);
        }
        ColliderHandlerEvent::Trigger(flyer, c.kind);
        EXPECT_EQ(c.enabledAfter, box->enabled());
        EXPECT_EQ(c.triggerAfter, box->isTrigger());
        EXPECT_EQ(c.enabledBefore, otherBox->enabled());
        EXPECT_EQ(c.triggerBefore, otherBox->isTrigger());
    }
}

TEST_F(KvBezierCurveTest, DisableCollidersSwitchesEveryListedHandlerOff) {
    engine::SceneObject* other = sandbox.Create("OtherFlyer");
    auto* otherBox = other->AddComponent<engine::BoxCollider>();
    auto* otherHandler = other->AddComponent<KvColliderHandler>();
    otherHandler->collider = otherBox;
    auto* disabler = sandbox.CreateWith<KvDisableColliders>("Disabler");
    // The null entry sits between two real handlers, so the one after it is switched off only if
    // the loop skips the gap and carries on.
    disabler->colliderHandlers = {handler, nullptr, otherHandler};
    disabler->DisableColliders();
    EXPECT_FALSE(box->enabled());
    EXPECT_FALSE(otherBox->enabled());
}

}  // namespace
