/*
 * Checks the overlays drawn on top of the game: toasts, a full-screen advertisement and a banner
 * strip. Each test asks for an overlay through the platform or SDK calls, steps the sandbox until
 * it is up, then captures a frame. It is judged by single pixels and by the number of glyphs
 * drawn, which tells whether text is present without reading it.
 */
#include <gtest/gtest.h>

#include "GlFixture.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformState.h"
#include "engine/render/gl/OverlayLayout.h"
#include "engine/render/gl/RenderModule.h"
#include "engine/render/gl/SceneDrawer.h"
#include "engine/sdk/SdkModule.h"

using namespace engine;

namespace {

class OverlayDrawTest : public test::GlFixture {
protected:
    // No scene is loaded here, so with no camera the screen is cleared to this colour, and a pixel
    // that differs from it belongs to an overlay.
    const Color kBackground = gl::SceneDrawer::kNoCamera;
    RenderModule& render() { return sandbox.engine().Module<RenderModule>(); }

    // Initialises the mediation stand-in and shows a loaded interstitial.
    void ShowInterstitial() {
        // Each stage has to finish before the next is asked for: initialise, load, then show. The
        // waits are bounded in frames, so a stage that never completes fails the test instead of
        // hanging it.
        SdkModule& sdk = SdkModule::Get();
        bool ready = false;
        sdk.Mediation().OnInitialized.Add([&](const sdk::MediationInitStatus&) { ready = true; });
        sdk.Mediation().Initialize(sdk.Context().Settings().mediation.sdkKey);
        ASSERT_TRUE(sandbox.StepUntil([&] { return ready; }, 600));
        const std::string unit = sdk.Context().Settings().mediation.adUnits.at("interstitial");
        sdk.Mediation().Load(sdk::AdFormat::Interstitial, unit);
        ASSERT_TRUE(sandbox.StepUntil(
            [&] { return sdk.Mediation().IsReady(sdk::AdFormat::Interstitial, unit); }, 600));
        sdk.Mediation().Show(sdk::AdFormat::Interstitial, unit);
        ASSERT_TRUE(sandbox.StepUntil([&] { return sdk.ShowingFullScreenAd().has_value(); }, 60));
    }
};

}  // namespace

TEST_F(OverlayDrawTest, ToastIsDrawnForItsDurationThenGoes) {
    PlatformState::Current().desktop = true;
    Platform::ShowToast("Saved!");
    sandbox.Step(20);  // past the fade-in
    const CapturedFrame& f = DrawFrame();
    EXPECT_GT(render().lastGlyphs(), 0) << "its text is drawn";
    // Frame rows count from the bottom: 120 * 0.1 + 2 is row 14, in the middle column.
    EXPECT_GT(Distance(f.At(kWidth / 2, static_cast<int>(kHeight * 0.1f) + 2), kBackground), 0.02f)
        << "its box sits near the bottom";
    sandbox.StepSeconds(2.0f);
    DrawFrame();
    EXPECT_EQ(render().lastGlyphs(), 0) << "a short toast is gone after two seconds";
}

TEST_F(OverlayDrawTest, ToastsShowOneAfterAnother) {
    PlatformState::Current().desktop = true;
    Platform::ShowToast("one");
    Platform::ShowToast("two", ToastDuration::Long);
    sandbox.StepSeconds(1.0f);
    DrawFrame();
    int first = render().lastGlyphs();
    EXPECT_EQ(first, 3) << "only the first toast is up";
    // About 2.5 seconds in all, past the first toast's two seconds and into the second's turn.
    sandbox.StepSeconds(1.5f);
    DrawFrame();
    // "one" and "two" have three letters each, so 3 means a single toast is up; both together
    // would give 6, none 0.
    EXPECT_EQ(render().lastGlyphs(), 3) << "then the second";
}

TEST_F(OverlayDrawTest, FullScreenAdCoversTheGameWithItsCloseButton) {
    ShowInterstitial();
    const CapturedFrame& f = DrawFrame();
    Color corner = f.At(1, 1);
    EXPECT_LT(corner.r + corner.g + corner.b, 0.3f) << "the dark backdrop covers the screen";
    Rect close = gl::AdCloseButtonRect(kWidth, kHeight);
    // Two pixels in from the rectangle's corner, to stay off its edge.
    Color button = f.At(static_cast<int>(close.x + 2), static_cast<int>(close.y + 2));
    EXPECT_GT(button.r, 0.7f) << "the close button is drawn where the input looks for it";
    // Spaces are not counted: 2 for "Ad", 8 for "Ends in N s" with a one-digit N, and 1 for the
    // close mark.
    EXPECT_EQ(render().lastGlyphs(), 11) << "\"Ad\", \"Ends in N s\" and the close mark; no SDK names";

    SdkModule::Get().RequestCloseShowingAd();
    // The close is only a request, so frames are stepped until the advertisement is really gone.
    ASSERT_TRUE(sandbox.StepUntil([] { return !SdkModule::Get().ShowingFullScreenAd().has_value(); }, 10));
    const CapturedFrame& after = DrawFrame();
    EXPECT_LT(Distance(after.At(1, 1), kBackground), 0.02f) << "the overlay goes with the advertisement";
}

TEST_F(OverlayDrawTest, ABannerStripShowsOnlyTheAdMark) {
    SdkModule& sdk = SdkModule::Get();
    bool ready = false;
    sdk.Mediation().OnInitialized.Add([&](const sdk::MediationInitStatus&) { ready = true; });
    sdk.Mediation().Initialize(sdk.Context().Settings().mediation.sdkKey);
    ASSERT_TRUE(sandbox.StepUntil([&] { return ready; }, 600));
    sdk.Mediation().CreateView(sdk::AdFormat::Banner, "right", sdk::AdPosition::TopRight);
    sdk.Mediation().ShowView("right");
    ASSERT_TRUE(sandbox.StepUntil([&] { return !sdk.VisibleBanners().empty(); }, 600));
    const CapturedFrame& f = DrawFrame();
    EXPECT_EQ(render().lastGlyphs(), 2) << "\"Ad\", never the stand-in's own names";
    // Column 158 and row 118 of a 160 by 120 frame, the top right since rows count upwards.
    EXPECT_GT(Distance(f.At(kWidth - 2, kHeight - 2), kBackground), 0.02f) << "in the top-right corner";
}
