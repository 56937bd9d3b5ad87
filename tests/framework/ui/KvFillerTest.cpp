/*
 * Checks animated fill amounts, group alpha and object scale against stepped sandbox time. The
 * fillers start on a call or at start, move their value as frames pass and invoke their fill or
 * unfill callback at the end; a probe component counts those callbacks. The scale tests cover the
 * same ground for an object's local scale, which grows in on enable and shrinks out on request.
 * Components are added to inactive objects where their fields or callbacks must be in place before
 * they start.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ui/KvDoScale.h"
#include "framework/ui/KvFillerBase.h"
#include "support/Sandbox.h"

namespace {

// Counts the filler's callbacks through authored calls.
class FillProbe : public engine::Behaviour {
public:
    // The authored calls in the fixture name these methods by string, so both have to be reflected
    // under exactly those names.
    static void Reflect(engine::TypeBuilder<FillProbe>& r) {
        r.Method("Filled", &FillProbe::Filled).Method("Unfilled", &FillProbe::Unfilled);
    }
    void Filled() { ++fills; }
    void Unfilled() { ++unfills; }
    int fills = 0;
    int unfills = 0;
};

class KvFillerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneObject* obj = sandbox.Create("Bar");
        // Keeping the object inactive until the callbacks are wired means the filler starts with
        // everything in place; the step after activation lets its start code run.
        obj->SetActive(false);
        image = obj->AddComponent<engine::Image>();
        filler = obj->AddComponent<KvImageFiller>();
        probe = obj->AddComponent<FillProbe>();
        filler->onFill.AddAuthoredCall(probe, "Filled");
        filler->onUnFill.AddAuthoredCall(probe, "Unfilled");
        obj->SetActive(true);
        sandbox.Step();
    }
    engine::test::Sandbox sandbox;
    engine::Image* image = nullptr;
    KvImageFiller* filler = nullptr;
    FillProbe* probe = nullptr;
};

TEST_F(KvFillerTest, StartShowsTheStartValueOnItsOwnImage) {
    // The fixture assigns no image, so the filler must have found the one on its own object.
    EXPECT_EQ(filler->img.get(), image);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(KvFillerTest, FillRisesLinearlyAndReportsOnceAfterTheFillTime) {
    filler->Fill();
    // 15 steps of 0.01 s are 0.15 s, and 0.15 / 0.5 = 0.3, which gives a fill time of half a
    // second. The third batch reaches 0.55 s, just past the end.
    sandbox.Step(15, 0.01f);
    EXPECT_NEAR(image->fillAmount(), 0.3f, 1e-4f);
    sandbox.Step(15, 0.01f);
    EXPECT_NEAR(image->fillAmount(), 0.6f, 1e-4f);
    sandbox.Step(25, 0.01f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_EQ(probe->fills, 1);
    // Another 0.2 s after the end shows that the callback is not repeated while the bar stays
    // full.
    sandbox.Step(20, 0.01f);
    EXPECT_EQ(probe->fills, 1);
    EXPECT_EQ(probe->unfills, 0);
}

TEST_F(KvFillerTest, UnfillMidFillRestartsFromFullAndReportsOnlyTheUnfill) {
    filler->Fill();
    sandbox.Step(20, 0.01f);
    filler->UnFill();
    sandbox.Step(1, 0.01f);
    // The fill had reached about 0.4, but the unfill starts again from 1: one 0.01 s step out of
    // 0.5 s takes off 0.02 and leaves 0.98.
    EXPECT_NEAR(image->fillAmount(), 0.98f, 1e-4f);
    // A further 0.6 s covers the time in which the interrupted fill would have ended, so zero
    // fills proves it was dropped.
    sandbox.Step(60, 0.01f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    EXPECT_EQ(probe->fills, 0);
    EXPECT_EQ(probe->unfills, 1);
}

TEST_F(KvFillerTest, StoppedGameTimeHoldsTheFill) {
    filler->Fill();
    sandbox.Step(10, 0.01f);
    const float held = image->fillAmount();
    engine::Time::SetTimeScale(0.0f);
    sandbox.Step(100, 0.01f);
    EXPECT_FLOAT_EQ(image->fillAmount(), held);
    EXPECT_EQ(probe->fills, 0);
    // The time scale is static state, so the test sets it back to 1 before it ends.
    engine::Time::SetTimeScale(1.0f);
}

TEST(KvCanvasGroupFillerTest, DrivesTheGroupAlphaFromAFillStartedAtStart) {
    engine::test::Sandbox sandbox;
    engine::SceneObject* obj = sandbox.Create("Group");
    obj->SetActive(false);
    auto* group = obj->AddComponent<engine::CanvasGroup>();
    auto* filler = obj->AddComponent<KvCanvasGroupFiller>();
    filler->valueOnStart = 0.25f;
    filler->fillOnStart = true;
    obj->SetActive(true);
    // One millisecond is short enough for a fill from 0 to stay under 0.01, while one that carried
    // on from valueOnStart would read at least 0.25.
    sandbox.Step(1, 0.001f);
    EXPECT_LT(group->alpha, 0.01f) << "the fill started at start restarts from 0";
    sandbox.Step(60, 0.01f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST(KvDoScaleTest, EveryEnableScalesInFromZeroToTheAuthoredScale) {
    engine::test::Sandbox sandbox;
    engine::SceneObject* panel = sandbox.Create("Panel");
    panel->SetActive(false);
    panel->transform()->SetLocalScale({2, 2, 2});
    panel->AddComponent<KvDoScale>();
    // The second round proves that the authored scale of 2 is remembered, and not replaced by a
    // value left over from the first animation.
    for (int i = 0; i < 2; ++i) {
        panel->SetActive(true);
        // No step runs between activation and this check, so the zero scale has to be set by the
        // enable itself; otherwise the panel would flash at full size.
        EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.0f);
        sandbox.StepSeconds(0.3f);
        EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 2.0f);
        panel->SetActive(false);
    }
}

TEST(KvDoScaleTest, ScaleOutReachesZeroAndThenCallsBack) {
    engine::test::Sandbox sandbox;
    auto* scale = sandbox.CreateWith<KvDoScale>("Panel");
    // Lets the scale-in finish, so that ScaleOut starts from the full size.
    sandbox.StepSeconds(0.3f);
    int done = 0;
    scale->ScaleOut([&] { ++done; });
    // At 0.1 s the object is still shrinking and the callback must wait; by 0.3 s it has run
    // exactly once.
    sandbox.StepSeconds(0.1f);
    EXPECT_EQ(done, 0);
    EXPECT_GT(scale->transform()->localScale().x, 0.0f);
    sandbox.StepSeconds(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(scale->transform()->localScale().x, 0.0f);
}

}  // namespace

HC_REGISTER_TYPE(FillProbe, engine::Behaviour)
