/*
 * Steers cameras through broadcast records and checks which of them obey. A record asks for a
 * position, rotation, field of view, effect or target, and listening cameras apply it to their own
 * transform, a rig or a plain camera. Aim camera records also carry the reports of finished
 * changes, which the tests collect in a log and count. The other tests cover a canvas that looks
 * for its camera and an overlay that joins the main camera's stack.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/kits/AimCamera.h"
#include "framework/kits/BulletCamera.h"
#include "framework/kits/CinematicCamera.h"
#include "framework/kits/KvAddToCameraStack.h"
#include "framework/kits/KvCanvasCameraAssigner.h"
#include "tests/framework/RecordLog.h"
#include "tests/support/Sandbox.h"

using engine::Vector3;

namespace {

// Requests and reports share one record type and land in the same log, so tests count a single
// kind instead of the log's size.
size_t CountOf(const kvtest::RecordLog<KvAimCameraEvent>& log, KvAimCameraEvents kind) {
    size_t n = 0;
    for (const auto& r : log.records) n += r.Event == kind ? 1 : 0;
    return n;
}

class AimCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneObject* obj = sandbox.Create("Aim");
        rig = obj->AddComponent<KvRigCamera>();
        aim = obj->AddComponent<AimCamera>();
        // One frame passes before a test sends anything, so the new components have been through
        // their first frame.
        sandbox.Step();
    }

    engine::test::Sandbox sandbox;
    KvRigCamera* rig = nullptr;
    AimCamera* aim = nullptr;
};

TEST_F(AimCameraTest, RecordsForOtherTypesAreIgnoredAndRetypingRedirectsOnlyTheTypedRecords) {
    KvCameraEvent::SetPosition(KvCameraTypes::UICamera, {1, 1, 1});
    EXPECT_EQ(Vector3::zero(), aim->transform()->position());
    KvCameraEvent::SetPosition(KvCameraTypes::AimCamera, {2, 0, 0});
    EXPECT_EQ(Vector3(2, 0, 0), aim->transform()->position());

    // After the change of type, general records for AimCamera pass this camera by and those for
    // CinematicCamera reach it. KvAimCameraEvent names no type, so it still arrives.
    KvCameraEvent::SetType(KvCameraTypes::AimCamera, KvCameraTypes::CinematicCamera);
    KvCameraEvent::SetPosition(KvCameraTypes::AimCamera, {3, 0, 0});
    EXPECT_EQ(Vector3(2, 0, 0), aim->transform()->position());
    KvCameraEvent::SetPosition(KvCameraTypes::CinematicCamera, {4, 0, 0});
    EXPECT_EQ(Vector3(4, 0, 0), aim->transform()->position());
    KvAimCameraEvent::SetPosition({5, 0, 0});
    EXPECT_EQ(Vector3(5, 0, 0), aim->transform()->position());
}

TEST_F(AimCameraTest, EveryCameraOfTheAddressedTypeObeys) {
    auto* second = sandbox.Create("Aim2")->AddComponent<AimCamera>();
    const engine::Quaternion turn = engine::Quaternion::Euler(0, 90, 0);
    KvCameraEvent::SetRotation(KvCameraTypes::AimCamera, turn);
    // The dot product of two equal unit quaternions is 1, which compares the whole rotation with a
    // single number.
    EXPECT_NEAR(1.0f, engine::Quaternion::Dot(turn, aim->transform()->rotation()), 1e-5f);
    EXPECT_NEAR(1.0f, engine::Quaternion::Dot(turn, second->transform()->rotation()), 1e-5f);
}

TEST_F(AimCameraTest, FieldOfViewAtOnceOrTweenedAndAReplacedTweenNeverReports) {
    kvtest::RecordLog<KvAimCameraEvent> log;
    // Without the tween the value and its report are both there when the call returns.
    KvAimCameraEvent::SetFOV(40, false);
    EXPECT_EQ(40.0f, rig->fieldOfView);
    EXPECT_EQ(1u, CountOf(log, KvAimCameraEvents::OnFOVSet));

    // 10 degrees per second by default.
    KvAimCameraEvent::SetFOV(60, true);
    // From 40 towards 60, half a second at 10 degrees per second gives 45.
    sandbox.StepSeconds(0.5f);
    EXPECT_NEAR(45.0f, rig->fieldOfView, 0.5f);
    // Replaces the running tween near 45, so 50 is reached after about half a second, well within
    // the 3 s that follow.
    KvAimCameraEvent::SetFOV(50, true);
    sandbox.StepSeconds(3.0f);
    EXPECT_NEAR(50.0f, rig->fieldOfView, 1e-3f);
    // One report comes from the immediate change and one from the tween to 50; the abandoned tween
    // to 60 adds none.
    EXPECT_EQ(2u, CountOf(log, KvAimCameraEvents::OnFOVSet));
}

TEST_F(AimCameraTest, PlainCameraTakesTheFieldOfViewWhenTheRigIsNotUsed) {
    engine::SceneObject* obj = sandbox.Create("PlainAim");
    auto* camera = obj->AddComponent<engine::Camera>();
    // Inactive while it is set up, so that useRigCamera is already false when the component is
    // first enabled.
    obj->SetActive(false);
    auto* plain = obj->AddComponent<AimCamera>();
    plain->useRigCamera = false;
    obj->SetActive(true);
    sandbox.Step();
    KvAimCameraEvent::SetFOV(33, false);
    EXPECT_EQ(33.0f, camera->fieldOfView);
    // The record has no address, so the fixture's rig camera takes the same value.
    EXPECT_EQ(33.0f, rig->fieldOfView);
}

TEST_F(AimCameraTest, FireKickDuringAKickRestartsFromTheDisplacedPositionAndReportsLater) {
    kvtest::RecordLog<KvAimCameraEvent> log;
    KvAimCameraEvent::PlayCameraEffect(AimCameraEffects::FireEffect);
    sandbox.StepSeconds(0.1f);
    // Caught in mid-kick; the second kick takes this raised position as its base.
    const Vector3 displaced = aim->transform()->position();
    EXPECT_GT(displaced.y, 0.0f);
    KvAimCameraEvent::PlayCameraEffect(AimCameraEffects::FireEffect);
    // The second kick is back at its own base by now, which is the raised height and not the
    // original one, and the report is still to come.
    sandbox.StepSeconds(0.32f);
    EXPECT_NEAR(displaced.y, aim->transform()->position().y, 1e-3f);
    EXPECT_EQ(0u, CountOf(log, KvAimCameraEvents::OnCompleteEffect));
    sandbox.StepSeconds(0.4f);
    // Two kicks were started but only one report arrives, so the replaced kick stays silent.
    ASSERT_EQ(1u, CountOf(log, KvAimCameraEvents::OnCompleteEffect));
}

TEST(KvCanvasCameraAssignerTest, OnlyCamerasEnabledWhenTheAssignerIsEnabledAnswer) {
    engine::test::Sandbox sandbox;
    engine::SceneObject* uiCam = sandbox.Create("UiCam");
    // Camera and canvas both start inactive, so the test decides which is enabled first.
    uiCam->SetActive(false);
    auto* camera = uiCam->AddComponent<engine::Camera>();
    auto* aim = uiCam->AddComponent<AimCamera>();
    engine::SceneObject* canvasObj = sandbox.Create("Canvas");
    canvasObj->SetActive(false);
    auto* canvas = canvasObj->AddComponent<engine::Canvas>();
    auto* assigner = canvasObj->AddComponent<KvCanvasCameraAssigner>();
    assigner->assignToCamera = KvCameraTypes::AimCamera;

    // The canvas looks for its camera while that one is still inactive. Enabling the camera
    // afterwards doesn't fill the gap; only another enable of the assigner does.
    canvasObj->SetActive(true);
    uiCam->SetActive(true);
    EXPECT_FALSE(canvas->worldCamera);
    assigner->SetEnabled(false);
    assigner->SetEnabled(true);
    EXPECT_EQ(camera, canvas->worldCamera.get());
    (void)aim;
}

TEST(KvRigCameraTest, BulletAndCinematicCamerasDriveTheirRig) {
    engine::test::Sandbox sandbox;
    engine::SceneObject* bulletObj = sandbox.Create("Bullet");
    auto* bullet = bulletObj->AddComponent<BulletCamera>();
    auto* bulletRig = bulletObj->AddComponent<KvRigCamera>();
    engine::SceneObject* cineObj = sandbox.Create("Cine");
    auto* cine = cineObj->AddComponent<CinematicCamera>();
    engine::SceneObject* cineRigObj = sandbox.Create("CineRig");
    auto* cineRig = cineRigObj->AddComponent<KvRigCamera>();
    // This rig sits on another object and is assigned by hand, while the bullet camera has to find
    // the one on its own object.
    cine->rigCamera = cineRig;
    engine::Transform* shot = sandbox.Create("Shot")->transform();

    // Not yet resolved: switching does nothing.
    BulletCameraEvent::DisableCamera();
    EXPECT_TRUE(bulletObj->activeSelf());
    BulletCameraEvent::SetFollowAt(shot);
    // No frame has run since creation, yet the rig is filled in once the follow record has been
    // handled.
    EXPECT_EQ(bullet->rigCamera.get(), bulletRig);
    EXPECT_EQ(shot, bulletRig->follow.get());
    BulletCameraEvent::SetLookAt(shot);
    EXPECT_EQ(shot, bulletRig->lookAt.get());

    CinematicCameraEvent::SetPosition({0, 7, 0});
    // Cinematic records move and switch the rig's object. The general position record below moves
    // the cinematic camera's own object instead.
    EXPECT_EQ(Vector3(0, 7, 0), cineRigObj->transform()->position());
    CinematicCameraEvent::DisableCamera();
    EXPECT_FALSE(cineRigObj->activeSelf());
    CinematicCameraEvent::EnableCamera();
    EXPECT_TRUE(cineRigObj->activeSelf());

    kvtest::RecordLog<KvAimCameraEvent> log;
    KvCameraEvent::SetPosition(KvCameraTypes::CinematicCamera, {1, 0, 0});
    EXPECT_EQ(Vector3(1, 0, 0), cineObj->transform()->position());
    // The value goes to the rig, and the report comes out as an aim camera record even though a
    // cinematic camera made the change.
    static_cast<KvCameraBase*>(cine)->SetFOV(20, false);
    EXPECT_EQ(20.0f, cineRig->fieldOfView);
    EXPECT_EQ(1u, CountOf(log, KvAimCameraEvents::OnFOVSet));
}

TEST(KvAddToCameraStackTest, AppendsToTheMainCameraOnEveryEnable) {
    engine::test::Sandbox sandbox;
    engine::SceneObject* mainObj = sandbox.Create("Main");
    mainObj->SetTag("MainCamera");
    auto* main = mainObj->AddComponent<engine::Camera>();
    engine::SceneObject* overlayObj = sandbox.Create("Overlay");
    auto* overlay = overlayObj->AddComponent<engine::Camera>();
    overlayObj->SetActive(false);
    auto* adder = overlayObj->AddComponent<KvAddToCameraStack>();
    overlayObj->SetActive(true);
    ASSERT_EQ(1u, main->stack.size());
    EXPECT_EQ(overlay, main->stack[0].get());
    // Enabling again appends without looking for an existing entry, so the stack grows to two.
    adder->SetEnabled(false);
    adder->SetEnabled(true);
    EXPECT_EQ(2u, main->stack.size());
}

}  // namespace
