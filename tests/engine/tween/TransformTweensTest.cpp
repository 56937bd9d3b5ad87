/*
 * Runs the transform tweens inside a sandboxed engine and compares positions, rotations and scales
 * after a known number of frames. The fixture supplies one object, and its Frames helper advances
 * in quarter seconds, so a linear one-second tween is a quarter done after each frame. Later tests
 * cover lifetime: killing by transform, destroying the object between frames or inside a callback,
 * and which clock a tween follows.
 */
#include <gtest/gtest.h>

#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenModule.h"
#include "support/Sandbox.h"

namespace engine {
namespace {

// A quarter is exact in binary, so four frames add up to exactly one second and end values can be
// compared with equality.
constexpr float kQuarter = 0.25f;

class TransformTweensTest : public ::testing::Test {
protected:
    void Frames(int n) { box.Step(n, kQuarter); }

    test::Sandbox box;
    // The order of these members matters: `obj` is created from `box`, and `t` is bound through
    // `obj`.
    SceneObject* obj = box.Create("Mover");
    Transform& t = *obj->transform();
};

TEST_F(TransformTweensTest, TheEngineStepsItsSchedulerInTheTweenPhase) {
    // Makes sure the static Tween calls reach the scheduler that this engine steps; the rest of
    // the tests depend on it.
    ASSERT_EQ(TweenScheduler::Current(), &box.engine().Module<TweenModule>().scheduler());
    Tween::DOMove(t, Vector3{4, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_NEAR(t.position().x, 1.0f, 1e-4f);
    Frames(3);
    EXPECT_EQ(t.position(), (Vector3{4, 0, 0}));
}

TEST_F(TransformTweensTest, PositionAndAxisHelpers) {
    Transform& child = *box.Create("Child", &t)->transform();
    t.SetPosition({10, 0, 0});
    Tween::DOLocalMoveX(child, 2.0f, 1.0f).SetEase(Ease::Linear);
    Tween::DOLocalMoveZ(child, -2.0f, 1.0f).SetEase(Ease::Linear);
    Tween::DOMoveY(t, 3.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(child.localPosition(), (Vector3{1, 0, -1})) << "axis tweens combine";
    EXPECT_NEAR(t.position().y, 1.5f, 1e-4f);
    Frames(2);
    // The parent ends at (10, 3, 0) and the child's local offset at (2, 0, -2), which add up to
    // this world position.
    EXPECT_EQ(child.position(), (Vector3{12, 3, -2}));
}

TEST_F(TransformTweensTest, SnappingWritesWholeUnits) {
    Tween::DOLocalMove(t, Vector3{10, 0, 0}, 1.0f, true).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_EQ(t.localPosition(), (Vector3{3, 0, 0}));  // 2.5 rounds away from zero
}

TEST_F(TransformTweensTest, ScaleWithOvershootEndsExactly) {
    t.SetLocalScale(Vector3::zero());
    float peak = 0.0f;
    Tween::DOScale(t, 1.0f, 1.0f).SetEase(Ease::OutBack).OnUpdate([&] {
        peak = std::fmax(peak, t.localScale().x);
    });
    box.Step(60, 1.0f / 60.0f);
    // Sixty float steps of 1/60 may fall just short of one second, so two spare frames make sure
    // the tween ends.
    box.Step(2, 1.0f / 60.0f);
    EXPECT_GT(peak, 1.05f);
    EXPECT_EQ(t.localScale(), Vector3::one());
    Tween::DOScaleY(t, 3.0f, 0.5f);
    Frames(2);
    EXPECT_EQ(t.localScale(), (Vector3{1, 3, 1}));
}

TEST_F(TransformTweensTest, RotationsTakeTheShortWay) {
    Tween::DOLocalRotate(t, Vector3{90, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(t.localEulerAngles().x, 45.0f, 1e-2f);
    Frames(2);
    EXPECT_EQ(t.localRotation(), Quaternion::Euler(90, 0, 0));
    // 270 degrees about Y is the same orientation as -90, the form used for the comparison below.
    Tween::DORotate(t, Vector3{0, 270, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_EQ(t.rotation(), Quaternion::Euler(0, -90, 0));
}

TEST_F(TransformTweensTest, LookAtAimsWhenItStarts) {
    t.SetPosition({0, 0, 0});
    Tween::DOLookAt(t, Vector3{5, 0, 5}, 1.0f).SetDelay(0.5f);
    t.SetPosition({5, 0, 0});  // moved before the turn starts: it aims from here, straight ahead
    // Six frames are 1.5 s: the 0.5 s delay plus the one-second turn. Aiming from the old position
    // would have given a diagonal direction instead of straight along Z.
    Frames(6);
    EXPECT_EQ(t.forward(), (Vector3{0, 0, 1}));
    Tween::DOLookAt(t, Vector3{0, 0, 0}, 1.0f);
    Frames(4);
    EXPECT_NEAR(Vector3::Distance(t.forward(), Vector3{-1, 0, 0}), 0.0f, 1e-4f);
}

TEST_F(TransformTweensTest, PunchShakeAndJumpEndWhereTheyShould) {
    Transform& icon = *box.Create("Icon")->transform();
    Transform& cam = *box.Create("Cam")->transform();
    cam.SetLocalPosition({1, 2, 3});
    // These record that the values really moved; the checks on the end state alone would also pass
    // if the tweens did nothing.
    bool punched = false, shook = false;
    Tween::DOPunchScale(icon, Vector3{0.2f, 0.2f, 0}, 0.2f, 5, 0.5f).OnUpdate([&] {
        punched = punched || icon.localScale() != Vector3::one();
    });
    Tween::DOShakePosition(cam, 0.5f, 0.3f).OnUpdate([&] {
        shook = shook || cam.localPosition() != Vector3{1, 2, 3};
    });
    Tween::DOPunchRotation(t, Vector3{0, 0, 30}, 0.5f);
    Tween::DOJump(t, Vector3{2, 0, 0}, 1.0f, 2, 0.5f);
    box.Step(40, 1.0f / 60.0f);
    EXPECT_TRUE(punched);
    EXPECT_TRUE(shook);
    EXPECT_EQ(icon.localScale(), Vector3::one());
    EXPECT_EQ(cam.localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(t.localRotation(), Quaternion::identity());
    EXPECT_EQ(t.position(), (Vector3{2, 0, 0}));
}

TEST_F(TransformTweensTest, KillByTransformStopsItsTweensWhereTheyStand) {
    Transform& other = *box.Create("Other")->transform();
    bool completed = false;
    Tween::DOMoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    Tween::DOScale(t, 2.0f, 1.0f);
    TweenHandle keep = Tween::DOMoveX(other, 4.0f, 1.0f);
    Frames(2);
    EXPECT_TRUE(Tween::IsTweening(&t));
    // Counts the move and the scale on `t`; the tween on `other` is not included and runs on to
    // its end.
    EXPECT_EQ(Tween::Kill(&t), 2);
    EXPECT_FALSE(Tween::IsTweening(&t));
    EXPECT_NEAR(t.position().x, 2.0f, 1e-4f);
    Frames(4);
    EXPECT_NEAR(t.position().x, 2.0f, 1e-4f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(other.position().x, 4.0f);
    // This handle is inactive because its tween finished, not because of the Kill.
    EXPECT_FALSE(keep.IsActive());
}

TEST_F(TransformTweensTest, DestroyingTheObjectDropsItsTweensSilently) {
    int callbacks = 0;
    TweenHandle move = Tween::DOMove(t, Vector3{4, 0, 0}, 1.0f).OnComplete([&] { ++callbacks; }).OnKill([&] {
        ++callbacks;
    });
    TweenSequence seq = Tween::Sequence(obj);
    seq.Append(Tween::DOScale(t, 2.0f, 1.0f)).AppendCallback([&] { ++callbacks; });
    Frames(1);
    Destroy(obj);
    Frames(1);  // destroyed at the end of this frame
    Frames(4);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(seq.IsActive());
    // Neither OnComplete, OnKill nor the callback in the sequence may run when the object is
    // destroyed.
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TransformTweensTest, ObjectDestroyedInsideACallbackIsNotTouchedAgain) {
    int updates = 0;
    Tween::DOMove(t, Vector3{4, 0, 0}, 1.0f)
        .SetLoops(4)
        .OnStepComplete([&] { DestroyImmediate(obj); })
        .OnUpdate([&] { ++updates; });
    Frames(8);  // ASan reports any write to the freed transform
    // Frames one to three each report an update. The fourth ends the first loop, and
    // OnStepComplete destroys the object before that frame's OnUpdate, so the count stays at 3.
    EXPECT_EQ(updates, 3);
}

TEST_F(TransformTweensTest, TimeScaleZeroFreezesGameTimeTweensOnly) {
    Transform& ui = *box.Create("Ui")->transform();
    bool realCall = false, gameCall = false;
    Tween::DOMoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear);
    Tween::DOMoveX(ui, 4.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    // By default a delayed call runs on real time; the trailing `false` in the next one selects
    // game time.
    Tween::DelayedCall(obj, 0.5f, [&] { realCall = true; });
    Tween::DelayedCall(
        obj, 0.5f, [&] { gameCall = true; }, false);
    Time::SetTimeScale(0.0f);
    Frames(2);
    EXPECT_EQ(t.position().x, 0.0f);
    EXPECT_NEAR(ui.position().x, 2.0f, 1e-4f);
    EXPECT_TRUE(realCall);
    EXPECT_FALSE(gameCall);
    Time::SetTimeScale(1.0f);
    // Half a second of game time has now passed in total, which is enough for the second call and
    // for half of the move.
    Frames(2);
    EXPECT_TRUE(gameCall);
    EXPECT_NEAR(t.position().x, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
