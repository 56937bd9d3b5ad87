/*
 * Checks the camera's conversions between world and screen, and how an object pool behaves once
 * its copies run out. Both tests share a sandbox holding one tagged camera on an 800 by 600
 * screen. The camera is moved and turned on two axes, so a conversion that ignored its position or
 * rotation would fail.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Template.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {
class CameraTest : public ::testing::Test {
protected:
    test::Sandbox sandbox{{.seed = 1, .assetsDir = std::string(HC_SOURCE_DIR) + "/tests/fixtures/basic"}};
    Camera* cam = nullptr;
    void SetUp() override {
        Screen::SetResolution(800, 600);
        auto* obj = sandbox.Create("Cam");
        obj->SetTag("MainCamera");
        cam = obj->AddComponent<Camera>();
        obj->transform()->SetPosition({1, 2, 3});
        obj->transform()->SetEulerAngles({10, 30, 0});
    }
};
}  // namespace

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    EXPECT_EQ(Camera::main(), cam);
    const Vector3 points[] = {{1, 2, 10}, {-4, 0, 8}, {3, 5, 20}};
    for (Vector3 p : points) {
        Vector3 s = cam->WorldToScreenPoint(p);
        // Screen z must be positive for a point in front of the camera; ScreenToWorldPoint needs
        // that same z to find the way back.
        EXPECT_GT(s.z, 0.0f);
        Vector3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR((back - p).magnitude(), 0.0f, 1e-3f);
    }
    // A point straight ahead lands mid-screen at any distance: 800 / 2 = 400 and 600 / 2 = 300.
    Vector3 centre = cam->WorldToScreenPoint(cam->transform()->position() + cam->transform()->forward() * 5.0f);
    EXPECT_NEAR(centre.x, 400.0f, 0.01f);
    EXPECT_NEAR(centre.y, 300.0f, 0.01f);
    Ray r = cam->ScreenPointToRay({400, 300, 0});
    EXPECT_NEAR(Vector3::Dot(r.direction, cam->transform()->forward()), 1.0f, 1e-4f);
}

TEST_F(CameraTest, ExhaustedPoolReusesTheOldestCopy) {
    auto* t = sandbox.engine().assets().Load<Template>("templates/Pair");
    ObjectPool pool(t, 2);
    EXPECT_EQ(pool.available(), 2);
    SceneObject* a = pool.Spawn({0, 0, 0}, Quaternion::identity());
    SceneObject* b = pool.Spawn({1, 0, 0}, Quaternion::identity());
    // Both copies are out, so the third spawn takes back a, the first one handed out, and moves
    // it.
    SceneObject* c = pool.Spawn({2, 0, 0}, Quaternion::identity());
    EXPECT_NE(a, b);
    EXPECT_EQ(c, a) << "the oldest spawned copy comes back";
    EXPECT_EQ(c->transform()->position(), Vector3(2, 0, 0));
    pool.Recycle(b);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(pool.Spawn({3, 0, 0}, Quaternion::identity()), b);
    EXPECT_EQ(pool.size(), 2);
}
