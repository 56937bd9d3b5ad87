/*
 * Queues toasts and draws them, banners and the full-screen ad through one quad batch in screen
 * pixels. Draw collects the pending toasts, opens the batch with a pixel projection, submits the
 * layers from back to front and flushes. Toasts are kept between frames and timed here, while the
 * ad state is asked of the SDK module afresh on every draw.
 */
#include "engine/render/gl/OverlayDrawer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/render/gl/OverlayLayout.h"
#include "engine/render/gl/QuadBatch.h"
#include "engine/render/gl/TextRenderer.h"
#include "engine/sdk/SdkModule.h"

namespace engine::gl {

namespace {

constexpr float kToastFade = 0.2f;

TextSpan Span(std::string text, float size, Color color = Color::white(), bool bold = false) {
    return {std::move(text), size, color, bold, false};
}

}  // namespace

void OverlayDrawer::Draw(int width, int height, float dt) {
    for (Toast& t : Platform::TakePendingToasts()) toasts_.push_back(std::move(t));
    float scale = OverlayScale(height);
    // One unit is one pixel with the origin at the bottom left, the same space the layout rects
    // use.
    quads_.Begin(glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height)));
    // Ads need the SDK module; toasts are drawn with or without it, and last, so they cover the
    // ads.
    if (Engine::HasCurrent() && Engine::Current().HasModule<SdkModule>()) {
        DrawBanners(width, height, scale);
        DrawFullScreenAd(width, height, scale);
    }
    DrawToast(width, height, dt);
    quads_.Flush();
}

void OverlayDrawer::DrawToast(int width, int height, float dt) {
    if (toasts_.empty()) return;
    const Toast& toast = toasts_.front();
    float life = toast.duration == ToastDuration::Long ? kLongToast : kShortToast;
    // Fades in and out by the distance to the nearer end of life. For a 2 s toast, age 0.1 gives
    // 0.1 / 0.2 = 0.5, age 1 clamps to 1, and age 1.9 is back at 0.5.
    float alpha = std::clamp(std::min(toastAge_, life - toastAge_) / kToastFade, 0.0f, 1.0f);
    float scale = OverlayScale(height);
    float size = 22.0f * scale, pad = 14.0f * scale;
    float maxWidth = static_cast<float>(width) * 0.8f;
    float textWidth = std::min(text_.Measure(toast.text, size), maxWidth);
    // Estimates wrapped lines from the unwrapped width: 1000 px of text in an 800 px limit counts
    // as 2. Empty text measures as no lines, so the box height below uses at least one.
    int lines = static_cast<int>(std::ceil(text_.Measure(toast.text, size) / maxWidth));
    float boxH = static_cast<float>(std::max(1, lines)) * size * 1.2f + pad * 2.0f;
    Rect box{(static_cast<float>(width) - textWidth) * 0.5f - pad, static_cast<float>(height) * 0.1f,
             textWidth + pad * 2.0f, boxH};
    quads_.AddRect(box, Color(0.28f, 0.28f, 0.3f, 0.92f * alpha));
    text_.Draw({Span(toast.text, size, Color(1, 1, 1, alpha))},
               {.rect = {box.x + pad, box.y + pad, box.width - pad * 2.0f, box.height - pad * 2.0f}});
    // Only the front toast ages, so the others wait with their full duration left.
    toastAge_ += dt;
    if (toastAge_ >= life) {
        // The local reference to the front toast dangles after this; life is a copy and stays
        // valid.
        toasts_.pop_front();
        toastAge_ = 0.0f;
    }
}

void OverlayDrawer::DrawBanners(int width, int height, float scale) {
    for (const sdk::VisibleBanner& b : SdkModule::Get().VisibleBanners()) {
        Rect r = BannerStripRect(b, width, height);
        quads_.AddRect(r, Color(0.93f, 0.93f, 0.9f, 1.0f));
        quads_.AddRect({r.x, r.y, r.width, 2.0f * scale}, Color(0.6f, 0.6f, 0.6f, 1.0f));
        // A stand-in shows as an ad a player would see, never the SDK's own names.
        text_.Draw({Span(kAdMark, 18.0f * scale, Color(0.45f, 0.45f, 0.45f, 1), true)},
                   {.rect = r, .wrap = false});
    }
}

void OverlayDrawer::DrawFullScreenAd(int width, int height, float scale) {
    std::optional<sdk::ShowingAd> ad = SdkModule::Get().ShowingFullScreenAd();
    if (!ad) return;
    float W = static_cast<float>(width), H = static_cast<float>(height);
    quads_.AddRect({0, 0, W, H}, Color(0.06f, 0.06f, 0.08f, 0.97f));
    Rect panel{W * 0.2f, H * 0.25f, W * 0.6f, H * 0.5f};
    quads_.AddRect(panel, Color(0.2f, 0.35f, 0.55f, 1.0f));
    // Rounds up so that 4.2 s left reads as 5 and 0 appears only when no time remains; a negative
    // rest counts as 0.
    auto seconds = static_cast<int>(std::ceil(std::max(0.0f, ad->remainingSeconds)));
    // A requested close takes precedence over the reward text.
    std::string countdown = ad->closeRequested ? "Closing..."
                            : ad->rewarded     ? "Reward in " + std::to_string(seconds) + " s"
                                               : "Ends in " + std::to_string(seconds) + " s";
    text_.Draw({Span(std::string(kAdMark) + "\n", 40.0f * scale, Color::white(), true),
                Span(countdown, 26.0f * scale, Color(1.0f, 0.85f, 0.3f, 1))},
               {.rect = panel});
    Rect close = AdCloseButtonRect(width, height);
    quads_.AddRect(close, Color(0.85f, 0.85f, 0.85f, 1.0f));
    text_.Draw({Span("\xC3\x97", close.height * 0.8f, Color(0.1f, 0.1f, 0.1f, 1), true)},
               {.rect = close, .wrap = false});
}

}  // namespace engine::gl
