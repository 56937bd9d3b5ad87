/*
 * Drives fade events at a panel and reads back the alpha of its cover image and whether the cover
 * is active. The panel component sits on a different object from the cover, so it goes on hearing
 * events while the cover is switched off. The tests raise a static event, step the sandbox clock
 * and check the result; the event's flag picks between an immediate change and an animated one.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "framework/flow/KvFadePanelEvent.h"
#include "framework/ui/KvFadePanel.h"
#include "tests/framework/UiRig.h"

namespace {

class KvFadePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneObject* cover = ui.Widget("Cover");
        image = cover->AddComponent<engine::Image>();
        image->color = engine::Color{0.2f, 0.3f, 0.4f, 1.0f};
        // The cover starts hidden, so a later true from Shown() can only come from a fade event.
        cover->SetActive(false);
        panel = ui.Widget("Fade")->AddComponent<KvFadePanel>();
        panel->panelObject = cover;
        panel->image = image;
    }
    bool Shown() const { return image->gameObject()->activeSelf(); }

    engine::test::Sandbox sandbox;
    kvtest::UiRig ui{sandbox};
    engine::Image* image = nullptr;
    KvFadePanel* panel = nullptr;
};

TEST_F(KvFadePanelTest, ImmediateFadeOutLeavesThePanelShownAndTransparent) {
    KvFadePanelEvent::FadeOut(true);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    // One second outlasts an animated fade, so a hide still pending after the immediate change
    // would show up here.
    sandbox.StepSeconds(1.0f);
    EXPECT_TRUE(Shown());
}

TEST_F(KvFadePanelTest, AnimatedFadeOutHidesThePanelWhenItEnds) {
    KvFadePanelEvent::FadeOut(false);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    // At 0.25 s the fade is still under way; the next 0.3 s bring the total to 0.55 s, which is
    // past its end.
    sandbox.StepSeconds(0.25f);
    EXPECT_GT(image->color.a, 0.0f);
    EXPECT_LT(image->color.a, 1.0f);
    EXPECT_TRUE(Shown());
    sandbox.StepSeconds(0.3f);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    EXPECT_FLOAT_EQ(image->color.r, 0.2f) << "only the alpha moves";
}

TEST_F(KvFadePanelTest, FadeInRestartsFromTransparentEvenWhenAlreadyOpaque) {
    KvFadePanelEvent::FadeIn(false);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    sandbox.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    KvFadePanelEvent::FadeIn(true);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
}

TEST_F(KvFadePanelTest, FadeInDuringAFadeOutIsNotHiddenByTheOldFade) {
    KvFadePanelEvent::FadeOut(false);
    sandbox.StepSeconds(0.2f);
    KvFadePanelEvent::FadeIn(false);
    // This reaches 0.8 s after the fade out began, when a hide left over from it would already
    // have run.
    sandbox.StepSeconds(0.6f);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
}

TEST_F(KvFadePanelTest, StopsListeningWhenDisabled) {
    panel->SetEnabled(false);
    KvFadePanelEvent::FadeIn(true);
    EXPECT_FALSE(Shown());
}

}  // namespace
