/*
 * Steps a sandbox scene by hand to watch two UI effects: a hit label that rises, fades and
 * destroys its own object, and a marker that takes the screen position of a world-space target.
 * The label is checked at fixed times, the marker after each enable.
 */
#include <gtest/gtest.h>

#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "framework/kits/HitText.h"
#include "framework/kits/KvUiToWorldPos.h"
#include "support/Sandbox.h"

namespace {

TEST(HitTextTest, RisesFadesAndRemovesItselfAfterItsDuration) {
    engine::test::Sandbox sandbox;
    engine::SceneObject* obj = sandbox.Create("Hit");
    auto* label = obj->AddComponent<engine::Text>();
    auto* hit = obj->AddComponent<HitText>();
    hit->text = label;
    hit->SetText("+10");
    EXPECT_EQ(label->text(), "+10");
    // The raw pointer can't show whether the object still exists, so this reference is taken
    // beforehand; it turns false once the object is gone.
    engine::Ref<engine::SceneObject> ref(obj);
    hit->PlayEffect();
    // Checks at 0.2, 0.4 and 0.6 s fall before the fade, inside it and past the end.
    sandbox.StepSeconds(0.2f);
    EXPECT_GT(obj->transform()->position().y, 0.0f);
    EXPECT_FLOAT_EQ(label->color.a, 1.0f) << "the fade starts at half the duration";
    sandbox.StepSeconds(0.2f);
    EXPECT_LT(label->color.a, 1.0f);
    sandbox.StepSeconds(0.2f);
    EXPECT_FALSE(ref) << "removed after the duration";
}

TEST(KvUiToWorldPosTest, PlacesTheElementOncePerEnableAndNeedsACamera) {
    engine::test::Sandbox sandbox;
    engine::SceneObject* target = sandbox.Create("Target");
    target->transform()->SetPosition({0, 0, 10});
    engine::SceneObject* ui = sandbox.Create("Marker");
    // Kept inactive until the target is set, because placement happens on enable.
    ui->SetActive(false);
    auto* pin = ui->AddComponent<KvUiToWorldPos>();
    pin->placementPosition = target->transform();
    ui->SetActive(true);
    EXPECT_FLOAT_EQ(ui->transform()->position().z, 0.0f) << "no camera: nothing";

    engine::SceneObject* cam = sandbox.Create("Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    // A camera that appears later isn't noticed until the marker is enabled again.
    ui->SetActive(false);
    ui->SetActive(true);
    const engine::Vector3 expected = camera->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(ui->transform()->position().x, expected.x, 1e-3f);
    EXPECT_NEAR(ui->transform()->position().y, expected.y, 1e-3f);
    target->transform()->SetPosition({3, 0, 10});
    sandbox.Step(3);
    EXPECT_NEAR(ui->transform()->position().x, expected.x, 1e-3f) << "not every frame";
}

}  // namespace
